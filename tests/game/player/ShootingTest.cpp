#include <gtest/gtest.h>

#include "../combat/casting/CastingFixture.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/equipment/inventory/InventoryEquipmentManager.h"
#include "game/player/checkpoints/PlayerTeleport.h"
#include "game/player/movement/PlayerController.h"
#include "game/player/shooting/PlayerShooting.h"
#include "game/units/battle/BattleUnitBase.h"

namespace {

using game::PlayerShooting;

constexpr int kBolt = 173;
constexpr int kWandBolt = 4900;
constexpr int kWand = 3900;
constexpr float kBoltDamage = 5;

// A unit that only holds its state, to stand for a zombie that is fighting.
class FightingUnit final : public game::BattleUnitBase {
    void OnAnimationEvent(const std::string&) override {}
    void OnFindTarget(game::Health*) override {}
    void StopWork() override {}
};

// The hero at the origin facing +z, casting through a real caster at zombies with real hit colliders; no camera,
// so all counts as on screen.
class ShootingTest : public test::CastingTest {
protected:
    void SetUp() override {
        CastingTest::SetUp();
        Spell(kBolt, Damage(game::SpellAttackType::Single, kBoltDamage));
        Spell(kWandBolt, Damage(game::SpellAttackType::Single, 2 * kBoltDamage));
        hero = MakeCaster({0, 0, 0}, PlayerShooting::ANIMATION_SHOOT_TIME);
        hero.fighter.stats->AddBoost("Hero", {{PlayerShooting::ATTACK_SPEED_ID, 1, 0}});
        animator = &hero.fighter.object->Add<engine::Animator>();
        shooting = &hero.fighter.object->Add<PlayerShooting>();
        hero.caster->OnCastSpell.Add({hero.caster, [this](int spell) { casts.push_back(spell); }});
    }
    static test::Fighter Enemy(engine::Vec3 at, bool fighting = false) {
        test::Fighter zombie = Target(at);
        if (fighting) zombie.object->Add<FightingUnit>().SetState(game::BattleUnitState::Battle);
        return zombie;
    }
    static void Kill(const test::Fighter& f) { f.health->ChangeHealth(-1000, nullptr); }
    void Hit() { animator->ClipEvents().Raise("Hit"); }

    test::Caster hero;
    engine::Animator* animator = nullptr;
    PlayerShooting* shooting = nullptr;
    std::vector<int> casts;
};

TEST_F(ShootingTest, FightingEnemiesComeFirstThenTheNearest) {
    test::Fighter idleNear = Enemy({0, 0, 3});
    test::Fighter fightingFar = Enemy({0, 0, 5}, true);
    test::Frames(2);
    EXPECT_EQ(shooting->CurrentTarget(), fightingFar.health);
    Kill(fightingFar);
    EXPECT_EQ(shooting->CurrentTarget(), idleNear.health) << "a target's death selects the next one at once";
}

TEST_F(ShootingTest, TheRangeIsMeasuredToTheTargetsCentre) {
    struct Case {
        float distance;
        bool fighting, chosen;
    };
    shooting->attackRange = 6;
    for (const Case& c :
         {Case{5.9f, false, true}, Case{6.1f, false, false}, Case{7.5f, true, true}, Case{7.6f, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.distance << (c.fighting ? " fighting" : " idle"));
        test::Fighter enemy = Enemy({0, 0, c.distance}, c.fighting);
        test::Frames(1);
        shooting->SelectTarget();
        EXPECT_EQ(shooting->CurrentTarget() == enemy.health, c.chosen);
        EXPECT_TRUE(shooting->SomeoneInAttackRadius());
        engine::Object::Destroy(*enemy.object);
        test::Frames(1);
    }
}

// The bolt flies from the caster and hurts the zombie's own collider; a second Hit within the cycle is ignored.
TEST_F(ShootingTest, EachHitCastsThroughTheCasterAndLandsOnTheZombie) {
    test::Fighter zombie = Enemy({0, 0, 4});
    test::Frames(2);
    ASSERT_TRUE(shooting->IsAttackTargetNow());
    Hit();
    Hit();
    EXPECT_EQ(casts, std::vector<int>{kBolt});
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Lost(zombie), kBoltDamage);
    Hit();
    EXPECT_EQ(casts.size(), 2u);
    Kill(zombie);
    test::Frames(1, 0.1f);
    EXPECT_FALSE(shooting->IsAttackTargetNow());
    EXPECT_TRUE(shooting->IsAttackTarget());
    test::Frames(15, 0.1f);
    EXPECT_FALSE(shooting->IsAttackTarget()) << "combat ends 1.5 s after the attack stops";
}

TEST_F(ShootingTest, ATargetBehindTheHeroIsTurnedToBeforeItIsShot) {
    Enemy({0, 0, -4});
    test::Frames(2, 0.01f);
    EXPECT_FALSE(shooting->IsAttackTargetNow());
    test::Frames(60, 1.0f / 60);
    EXPECT_TRUE(shooting->IsAttackTargetNow());
    EXPECT_LT(shooting->GetTransform().Forward().z, -0.9f);
}

// Backing away from a zombie: the shooting keeps the hero facing it, so the walk must not turn him round.
TEST_F(ShootingTest, WalkingAwayFromATargetKeepsTheHeroFacingAndShootingIt) {
    hero.fighter.stats->AddBoost("Legs", {{game::PlayerController::CHARACTERISTIC_ID, 4, 0}});
    auto& controller = hero.fighter.object->Add<game::PlayerController>();
    test::Fighter zombie = Enemy({0, 0, 4});
    test::Frames(2);
    ASSERT_EQ(shooting->CurrentTarget(), zombie.health);
    for (int frame = 0; frame < 30; ++frame) {
        controller.StartMove({0, 0, -1});
        test::Frames(1);
    }
    EXPECT_GT(shooting->GetTransform().Forward().z, 0.9f) << "still facing the zombie";
    EXPECT_TRUE(shooting->IsAttackTargetNow());
    Kill(zombie);
    test::Frames(1);
    for (int frame = 0; frame < 60; ++frame) {
        controller.StartMove({0, 0, -1});
        test::Frames(1);
    }
    EXPECT_LT(shooting->GetTransform().Forward().z, -0.9f) << "with nothing to shoot he turns to his walk";
}

// With shooting off (dead, aboard the train) a dying target must not pull the hero round to the next one.
TEST_F(ShootingTest, LosingATargetWithShootingOffSelectsNothing) {
    shooting->SetTwoHandShootingState(true);
    test::Fighter first = Enemy({0, 0, 3});
    test::Fighter second = Enemy({0, 0, 5});
    Enemy({0, 0, 6});
    test::Frames(2);
    ASSERT_EQ(shooting->SecondTarget(), second.health);
    shooting->DisableShooting();
    EXPECT_EQ(shooting->CurrentTarget(), nullptr);
    Kill(second);
    Kill(first);
    test::Frames(5);
    EXPECT_EQ(shooting->CurrentTarget(), nullptr);
    EXPECT_FALSE(shooting->IsAttackTargetNow());
    shooting->EnableShooting();
    EXPECT_NE(shooting->CurrentTarget(), nullptr);
}

// Two pistols: each hand its own zombie; with one zombie both hands take it. Two-hand mode coming on between
// two selections leaves no second target yet, and the next Hit must neither misfire nor index past the list.
TEST_F(ShootingTest, TwoHandsShootTwoZombiesOrBothTheOnlyOne) {
    test::Fighter zombie = Enemy({0, 0, 4});
    test::Frames(2);
    shooting->SetTwoHandShootingState(true);
    ASSERT_EQ(shooting->SecondTarget(), nullptr);
    Hit();
    EXPECT_EQ(casts.size(), 1u) << "the second hand waits for a target of its own";
    EXPECT_EQ(shooting->SecondTarget(), zombie.health) << "the shot selected again";
    Seconds(0.6f);
    casts.clear();
    Hit();
    EXPECT_EQ(casts.size(), 2u);

    test::Fighter other = Enemy({3, 0, 4.5f});
    Seconds(0.6f);
    shooting->SelectTarget();
    ASSERT_EQ(shooting->SecondTarget(), other.health);
    Hit();
    Seconds(0.6f);
    EXPECT_GT(Lost(other), 0) << "the second hand's bolt went to the second zombie";

    shooting->SetTwoHandShootingState(false);
    EXPECT_EQ(shooting->SecondTarget(), nullptr);
    casts.clear();
    Hit();
    EXPECT_EQ(casts.size(), 1u) << "one hand again";
}

// Only what the player can see is shot, though anything in reach counts as someone near.
TEST_F(ShootingTest, AnEnemyOffScreenIsNeverChosenButCountsAsNear) {
    engine::Object& view = engine::Object::Create("Camera");
    view.GetTransform().SetPosition({0, 10, -8});
    view.GetTransform().LookAt({0, 0, 2});
    view.Add<engine::Camera>();
    Enemy({0, 0, -6});
    test::Frames(1);
    shooting->SelectTarget();
    EXPECT_EQ(shooting->CurrentTarget(), nullptr) << "below the bottom edge of the screen";
    EXPECT_TRUE(shooting->SomeoneInAttackRadius());
    test::Fighter ahead = Enemy({0, 0, 4});
    test::Frames(1);
    shooting->SelectTarget();
    EXPECT_EQ(shooting->CurrentTarget(), ahead.health);
}

// The worn weapon's attack replaces the default one; taking it off goes back to it without touching the look.
TEST_F(ShootingTest, AWornWeaponChangesTheAttack) {
    game::EntityData wand;
    wand.Id = kWand;
    wand.Type = game::EntityType::Equipment;
    auto attack = std::make_unique<game::AutoAttackSpellComponent>();
    attack->SpellId = kWandBolt;
    wand.Components.emplace_back(std::move(attack));
    game::EntitiesDataManager::AddEntity(std::move(wand));
    int changes = 0;
    shooting->OnChangeWeapon.Add({shooting, [&changes] { ++changes; }});
    test::Fighter zombie = Enemy({0, 0, 4});
    test::Frames(2);

    game::InventoryEquipmentManager::OnEquipedItem.Raise(7, kWand);
    test::Frames(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(shooting->CurrentWeaponId(), kWand);
    Hit();
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Lost(zombie), 2 * kBoltDamage);

    game::InventoryEquipmentManager::OnEquipedItem.Raise(8, 189);
    EXPECT_EQ(shooting->SpellId(), kWandBolt) << "an item without an attack of its own is no weapon";
    game::InventoryEquipmentManager::OnDequipedItem.Raise(7, kWand);
    EXPECT_EQ(shooting->SpellId(), kBolt);
    EXPECT_EQ(shooting->CurrentWeaponId(), 0);
    EXPECT_EQ(changes, 1);
}

// A trip home begun before a zombie came near still takes the hero home: his hands turn to it by themselves.
TEST_F(ShootingTest, AZombieThatComesNearDoesNotCallOffATripAlreadyUnderWay) {
    auto& teleport = hero.fighter.object->Add<game::PlayerTeleport>();
    ASSERT_TRUE(teleport.CanTeleport());
    const engine::Vec3 home(40, 0, 0);
    teleport.TeleportTo(home, 0, {}, 1.0f);
    const test::Fighter zombie = Enemy({0, 0, 3});
    test::Frames(3, 0.1f);
    ASSERT_EQ(shooting->CurrentTarget(), zombie.health);
    ASSERT_TRUE(shooting->IsAttackTargetNow());
    EXPECT_FALSE(teleport.CanTeleport()) << "no new trip is offered mid-fight";
    test::Frames(10, 0.1f);
    EXPECT_FALSE(teleport.IsTeleportNow());
    EXPECT_EQ(hero.fighter.object->GetTransform().Position(), home);
}

} // namespace
