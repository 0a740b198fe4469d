/*
 * Builds the melee zombies from their real templates and plays them in small scenes, to check that
 * template, definition and behaviour fit together. One test inspects each zombie as it comes from
 * the template; the others lay ground, offer a prey to the search, set the unit to Idle and let
 * frames run until the outcome can be read from its position, state and animator. The registers of
 * definitions, effects, targets and sounds are shared by the whole process. That is why the
 * fixture resets some of them before each test, and why a test that offers a target must withdraw
 * it again.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UnitsFixture.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavSurface.h"
#include "engine/scene/Templates.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/ui/sound/SoundManager.h"
#include "game/units/battle/AutoAttackDamageComponent.h"
#include "game/units/battle/MeleUnit.h"
#include "game/units/movement/HeightMoveMechanic.h"
#include "game/units/movement/NavMeshMove.h"
#include "game/units/visuals/AnimatorHolder.h"
#include "game/units/visuals/UnitDeathAnimation.h"

namespace {

using engine::Vec3;

class UnitTemplatesTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        game::EntitiesDataManager::Reset();
        game::EffectsManager::Reset();
        game::SourceIdManager::Reset();
        engine::Time::SetMaxDelta(1);
    }
};

// The checks go through the id on the object to the definition behind it, so a template with a
// wrong id fails as surely as one that lacks a component. A missing id or definition ends the
// test, because the later lines dereference it.
TEST_F(UnitTemplatesTest, EveryZombieIsAWholeFighterWithADefinition) {
    for (const char* name : {"Units/Zombie", "Units/ZombieRunner", "Units/ZombieBrute"}) {
        engine::Object& unit = engine::Templates::Instantiate(name);
        const auto* id = unit.Get<game::IDComponent>();
        ASSERT_NE(id, nullptr) << name;
        const auto* list = game::EntitiesDataManager::FindComponent<game::CharacteristicBoostList>(id->ID);
        ASSERT_NE(list, nullptr) << name;
        for (int stat : {1, 3, 11, 72, 73, game::MoveBase::CHARACTERISTIC_ID})
            EXPECT_TRUE(
                std::any_of(list->Boosts.begin(), list->Boosts.end(),
                            [stat](const game::CharacteristicBoostValue& b) { return b.CharacteristicID == stat; }))
                << name << " lacks stat " << stat;
        // Read from the live unit before any frame has run: the stat has to be in place as soon as
        // the template is instantiated.
        EXPECT_GT(unit.Get<game::Characteristics>()->GetCharacteristic(game::BattleUnitBase::ATTACK_SPEED_ID), 0);
        EXPECT_GT(game::EntitiesDataManager::GetComponent<game::AutoAttackDamageComponent>(id->ID).Damage, 0) << name;
        EXPECT_NE(unit.Get<game::AnimatorHolder>()->Animator(), nullptr) << name;
        EXPECT_NE(unit.Get<game::AnimatorHolder>()->AnimationEventHandler(), nullptr) << name;
        EXPECT_NE(unit.Get<game::MeleUnit>(), nullptr) << name;
        EXPECT_NE(unit.Get<game::UnitDeathAnimation>(), nullptr) << name;
        engine::Object::DestroyImmediate(unit);
        test::Frames(1);
    }
}

// The whole loop in the running game's parts: it spots the hero's side, walks up, and its lunge clip lands blows
// until the target falls, each lunge heard as it starts; then it goes back to searching.
TEST_F(UnitTemplatesTest, AZombieWalksUpToItsPreyAndStrikesItDownWithItsClip) {
    game::SaveLoadDataManager::Reset();
    game::SoundManager::Initialization();
    auto& ground = engine::Object::Create("Ground").Add<engine::NavSurface>();
    // The slab is half a unit thick and centred a quarter below zero, so its top lies at height 0,
    // where the zombie and its prey stand 6 units apart.
    ground.SetSlab(Vec3(0, -0.25f, 0), Vec3(30, 0.5f, 30));
    engine::Object& zombie = engine::Templates::Instantiate("Units/Zombie", Vec3(0, 0, -5), engine::Quat(1, 0, 0, 0));

    engine::Object& prey = engine::Object::Create("Prey");
    prey.GetTransform().SetPosition(Vec3(0, 0, 1));
    prey.Add<game::Characteristics>();
    prey.Add<engine::AudioListener>();
    auto& health = prey.Add<game::Health>();
    health.SetHealthType(game::HealthType::Ally);
    // The search finds its prey in this shared list. The entry is taken out again at the end, as
    // it would otherwise outlive the test and its objects.
    game::SearchTarget::AddTargetToAvailable(health);

    auto& unit = *zombie.Get<game::MeleUnit>();
    // The unit looks for targets from Idle, so this sets the whole chain going; from here on the
    // test only runs frames and watches.
    unit.SetState(game::BattleUnitState::Idle);
    test::Frames(60 * 3);
    EXPECT_LT(glm::distance(zombie.GetTransform().Position(), prey.GetTransform().Position()), 2.0f);
    EXPECT_EQ(unit.CurrentMeleeState(), game::MeleUnit::MeleUnitState::Attack);
    bool swingHeard = false;
    // The swing is a short sound, so it is looked for after each single frame, for at most 120
    // frames, and the loop ends once it is heard. All sources are searched, so the test doesn't
    // depend on which object plays the clip.
    for (int frame = 0; frame < 60 * 2 && !swingHeard; ++frame) {
        test::Frames(1);
        for (const engine::AudioSource* source : engine::FindAll<engine::AudioSource>())
            swingHeard |= source->clip.Name() == "ZombieSwing" && source->IsPlaying();
    }
    EXPECT_TRUE(swingHeard);
    test::Frames(60 * 30);
    EXPECT_TRUE(health.IsDeath());
    EXPECT_EQ(unit.CurrentUnitState(), game::BattleUnitState::Idle);
    game::SearchTarget::RemoveTargetFromAvailable(health);
    game::SoundManager::Reset();
}

// Every melee zombie carries the ledge mechanic: with its prey on a cliff top that no ramp reaches, it walks to
// the foot of the cliff and howls up there instead of pressing into the rock, and never climbs.
TEST_F(UnitTemplatesTest, AZombieBelowAnUnreachableLedgeWaitsAtItsFootAndHowls) {
    auto& low = engine::Object::Create("Low ground").Add<engine::NavSurface>();
    low.SetSlab(Vec3(0, -0.25f, 0), Vec3(20, 0.5f, 10));
    engine::Object& top = engine::Object::Create("Cliff top");
    top.GetTransform().SetPosition(Vec3(0, 3, 9));
    // The slab is placed relative to its object, so it spans z 5 to 13 with its top at height 3.
    // It meets the low ground's edge at z 5 as a sheer step of 3 units, and the prey stands 2
    // units behind that edge.
    top.Add<engine::NavSurface>().SetSlab(Vec3(0, -0.25f, 0), Vec3(20, 0.5f, 8));
    engine::Object& prey = engine::Object::Create("Prey");
    prey.GetTransform().SetPosition(Vec3(0, 3, 7));
    prey.Add<game::Characteristics>();
    auto& health = prey.Add<game::Health>();
    health.SetHealthType(game::HealthType::Ally);
    game::SearchTarget::AddTargetToAvailable(health);

    // All three face the same prey in turn, so it has to survive each round. Each zombie is
    // destroyed before the next one is made, which leaves one at a time at the cliff.
    for (const char* name : {"Units/Zombie", "Units/ZombieRunner", "Units/ZombieBrute"}) {
        engine::Object& zombie = engine::Templates::Instantiate(name, Vec3(0, 0, 1), engine::Quat(1, 0, 0, 0));
        auto& unit = *zombie.Get<game::MeleUnit>();
        ASSERT_NE(zombie.Get<game::HeightMoveMechanic>(), nullptr) << name;
        unit.SetState(game::BattleUnitState::Idle);
        // Time enough to walk to the edge and settle there; the checks below are of where it has
        // come to rest.
        test::Frames(60 * 15);
        const Vec3 at = zombie.GetTransform().Position();
        // The low ground ends at z 5: it stands a metre or two short of the edge, on the low ground.
        EXPECT_GT(at.z, 2.5f) << name;
        EXPECT_LT(at.z, 5.0f) << name;
        EXPECT_LT(at.y, 0.5f) << name;
        EXPECT_TRUE(unit.Get<game::AnimatorHolder>()->Animator()->IsInState("Scream")) << name;
        EXPECT_FALSE(health.IsDeath()) << name;
        engine::Object::DestroyImmediate(zombie);
        test::Frames(1);
    }
    game::SearchTarget::RemoveTargetFromAvailable(health);
}

} // namespace
