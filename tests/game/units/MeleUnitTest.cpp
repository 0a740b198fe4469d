/*
 * Checks when a melee unit chases or attacks, when its clip events hurt, and how it gives its body
 * up to a cast. Each test places a biter and a hero, lists the hero as an available target, sets
 * the unit to Idle and runs frames so that it finds him by itself. Blows arrive as named events
 * sent through the relay on the model, and a cast is the span between OnStartActionAnimation and
 * OnStopActionAnimation. The target list is shared, so every hero is taken off it at the end.
 */
#include <gtest/gtest.h>

#include "UnitsFixture.h"
#include "engine/animation/Animations.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "game/units/battle/AutoAttackDamageComponent.h"
#include "game/units/battle/MeleUnit.h"
#include "game/units/battle/MeleeUnitNavMeshPriority.h"
#include "game/units/visuals/AnimationEventsHandler.h"
#include "game/units/visuals/AnimatorHolder.h"

namespace {

using engine::Vec3;
using game::HealthType;
using game::MeleUnit;
using State = game::MeleUnit::MeleUnitState;

constexpr int kBiter = 5120;
constexpr int kBlow = 2;

class MeleUnitTest : public test::UnitsTest {
protected:
    // Registers the biter with 20 health and a blow of kBlow. This has to come before MakeBiter,
    // which creates the fighter from the entity's id.
    void SetUp() override {
        UnitsTest::SetUp();
        game::EntityData entity;
        entity.Id = kBiter;
        entity.Type = game::EntityType::Enemy;
        auto stats = std::make_unique<game::CharacteristicBoostList>();
        stats->Boosts = {{kHealthId, 20, 0}};
        auto blow = std::make_unique<game::AutoAttackDamageComponent>();
        blow->Damage = kBlow;
        entity.Components.emplace_back(std::move(stats));
        entity.Components.emplace_back(std::move(blow));
        game::EntitiesDataManager::AddEntity(std::move(entity));
    }

    struct Biter {
        test::Fighter fighter;
        MeleUnit* unit = nullptr;
        game::AnimationEventsHandler* relay = nullptr;
        engine::NavAgent* agent = nullptr;
    };

    // A biter hunting allies, with a model whose clip events reach it through the relay.
    static Biter MakeBiter(bool onlyStayAttack = false) {
        Biter b;
        b.fighter = At(kBiter, HealthType::Enemy, Vec3(0), "Biter");
        engine::Object& model = engine::Object::Create("Model", b.fighter.object);
        // The animator and the relay sit together on the model, a child of the body, while the
        // unit and the other components are on the body itself.
        model.Add<engine::Animator>();
        b.relay = &model.Add<game::AnimationEventsHandler>();
        b.fighter.object->Add<game::AnimatorHolder>();
        ScanningSearch(b.fighter, 100).targets = {HealthType::Ally};
        b.unit = &b.fighter.object->Add<MeleUnit>();
        // Set before any frame has run, so the unit never acts under the other rule.
        b.unit->onlyStayAttack = onlyStayAttack;
        b.agent = &b.fighter.object->Add<engine::NavAgent>();
        b.fighter.object->Add<game::MeleeUnitNavMeshPriority>();
        return b;
    }
};

TEST_F(MeleUnitTest, StrikesOnTheRunWithinAGapOfOneAndStandingWithinHalf) {
    struct Case {
        float centreDistance;
        bool onlyStayAttack;
        State expected;
    };
    // Both bodies are 1 wide, so the gap is the centre distance less 1.
    const Case cases[] = {
        {1.9f, false, State::Attack}, {1.4f, false, State::Attack}, {2.1f, false, State::Chase},
        {1.7f, true, State::Chase},   {1.4f, true, State::Attack},
    };
    // The gaps are 0.9, 0.4 and 1.1 for a unit that may strike on the run, so only the last one
    // chases; for one that must stand, 0.7 is too far and 0.4 is near enough.
    for (const Case& c : cases) {
        Biter b = MakeBiter(c.onlyStayAttack);
        test::Fighter hero = At(kHeroEntity, HealthType::Ally, Vec3(c.centreDistance, 0, 0), "Hero");
        game::SearchTarget::AddTargetToAvailable(*hero.health);
        b.unit->SetState(game::BattleUnitState::Idle);
        test::Frames(12);
        EXPECT_EQ(b.unit->CurrentMeleeState(), c.expected)
            << "distance " << c.centreDistance << (c.onlyStayAttack ? ", only standing" : "");
        // The priority follows the state: 49 while attacking, and 50 otherwise.
        EXPECT_EQ(b.agent->AvoidancePriority(), c.expected == State::Attack ? 49 : 50) << "attackers hold their place";
        // Taken off the list while the hero still exists, since the call needs his health
        // component; the next case then finds only its own hero.
        game::SearchTarget::RemoveTargetFromAvailable(*hero.health);
        engine::Object::DestroyImmediate(*b.fighter.object);
        engine::Object::DestroyImmediate(*hero.object);
        test::Frames(1);
    }
}

TEST_F(MeleUnitTest, TheHitEventStrikesUnlessAnActionAnimationRuns) {
    Biter b = MakeBiter();
    test::Fighter hero = At(kHeroEntity, HealthType::Ally, Vec3(1.2f, 0, 0), "Hero");
    game::SearchTarget::AddTargetToAvailable(*hero.health);
    b.unit->SetState(game::BattleUnitState::Idle);
    test::Frames(12);
    ASSERT_EQ(b.unit->CurrentMeleeState(), State::Attack);

    // StartHit only opens the swing and costs nothing; it is the Hit event that takes kBlow, from
    // 5 down to 3.
    b.relay->SendAnimationEvent("StartHit");
    EXPECT_FLOAT_EQ(hero.health->CurrentHealth(), 5);
    b.relay->SendAnimationEvent("Hit");
    EXPECT_FLOAT_EQ(hero.health->CurrentHealth(), 5 - kBlow);

    // The unit is still in its Attack state with the hero in reach, so the running action is the
    // only thing that can keep this Hit from landing.
    b.unit->OnStartActionAnimation();
    b.relay->SendAnimationEvent("Hit");
    b.unit->OnStopActionAnimation();
    EXPECT_FLOAT_EQ(hero.health->CurrentHealth(), 5 - kBlow) << "a cast's clip must not strike";
    game::SearchTarget::RemoveTargetFromAvailable(*hero.health);
}

// A leap waits for the standing pose; the zombies' controller leaves its swing only once the unit lets it go, so a
// cast that took the body in mid-swing would wait for ever.
TEST_F(MeleUnitTest, ACastThatTakesTheBodyLetsTheSwingGoAndGivesItBack) {
    Biter b = MakeBiter();
    engine::Animator& animator = *b.fighter.object->GetInChildren<engine::Animator>(true);
    animator.SetController(engine::Animations::Controller("Zombie"));
    test::Fighter hero = At(kHeroEntity, HealthType::Ally, Vec3(1.2f, 0, 0), "Hero");
    game::SearchTarget::AddTargetToAvailable(*hero.health);
    b.unit->SetState(game::BattleUnitState::Idle);
    // More frames than in the tests above, because here the animator must also have reached its
    // Attack state, not just the unit.
    test::Frames(40);
    ASSERT_EQ(b.unit->CurrentMeleeState(), State::Attack);
    EXPECT_TRUE(animator.IsInState("Attack", 0));

    // The foe steps out of reach in the middle of the cast: the unit neither swings nor runs after him.
    b.unit->OnStartActionAnimation();
    // The gap becomes 5 - 1 = 4, far beyond reach, so without the cast the unit would turn to
    // chasing.
    hero.object->GetTransform().SetPosition(Vec3(5, 0, 0));
    test::Frames(40);
    EXPECT_TRUE(animator.IsInState("Idle", 0)) << "the cast is handed the standing pose";
    // The unit's state and the animator's pose part here: the pose is Idle, yet the unit stays in
    // Attack until the cast ends.
    EXPECT_EQ(b.unit->CurrentMeleeState(), State::Attack) << "no chase while the cast has the body";

    // The hero is back within a gap of 0.2 before the cast ends, so the unit finds him in reach
    // and has no cause to chase.
    hero.object->GetTransform().SetPosition(Vec3(1.2f, 0, 0));
    b.unit->OnStopActionAnimation();
    test::Frames(40);
    EXPECT_TRUE(animator.IsInState("Attack", 0)) << "after the cast it swings again";
    game::SearchTarget::RemoveTargetFromAvailable(*hero.health);
}

} // namespace
