/*
 * Checks how the hero's close-range actions and his shooting hand him to each other. A zombie is
 * put into the action zone by hand; while he faces it the actions are busy and shooting is off,
 * and once it is no longer faced or is dead, shooting comes back. Damage follows the clip's Hit
 * event, which the tests raise themselves.
 */
#include <gtest/gtest.h>

#include "../combat/CombatFixture.h"
#include "engine/animation/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Transform.h"
#include "game/player/actions/PlayerActionKinds.h"
#include "game/player/actions/PlayerActions.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/shooting/PlayerShooting.h"

namespace {

constexpr int kZombie = 5000;
constexpr int kHealth = 1;

// The hero at the origin facing +z with a sword-like attack of 2, and a zombie of 10 health.
class ContactActionsTest : public test::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        Entity(kZombie, {{kHealth, 10, 0}});
        engine::Object& hero = engine::Object::Create("Player");
        hero.Add<game::PlayerBackPack>();
        animator = &hero.Add<engine::Animator>();
        game::PlayerActionAttack& attack = hero.Add<game::PlayerActionAttack>();
        attack.actionType = game::ActionType::Attack;
        attack.power = 2;
        actions = &hero.Add<game::PlayerActions>();
        shooting = &hero.Add<game::PlayerShooting>();
        test::Frames(1);
    }
    // The tag is set before the collider is passed to ZoneEntered, which stands in for the physics
    // trigger. Being in the zone is not enough to be attacked: the hero must also face the zombie.
    test::Fighter Zombie(engine::Vec3 at) {
        test::Fighter zombie = Make(kZombie);
        zombie.object->GetTransform().SetPosition(at);
        zombie.object->SetTag("Enemy");
        actions->ZoneEntered(zombie.object->Add<engine::SphereCollider>());
        return zombie;
    }
    engine::Animator* animator = nullptr;
    game::PlayerActions* actions = nullptr;
    game::PlayerShooting* shooting = nullptr;
};

TEST_F(ContactActionsTest, AFacedEnemyTakesTheHeroFromShootingAndIsStruckAtEachHit) {
    ASSERT_TRUE(shooting->IsShootingEnabled());
    test::Fighter zombie = Zombie({0, 0, 1.5f});
    test::Frames(3);
    EXPECT_TRUE(actions->Busy());
    EXPECT_TRUE(actions->ActionNow());
    EXPECT_FALSE(shooting->IsShootingEnabled()) << "only one of the two owns the hero";
    // The strike lands on this event and not when the action starts: 10 health less a power of 2
    // leaves 8.
    animator->ClipEvents().Raise("Hit");
    test::Frames(1);
    EXPECT_EQ(zombie.health->CurrentHealth(), 8);

    actions->GetTransform().SetEulerAngles(engine::Vec3(0, 180, 0));
    test::Frames(2);
    EXPECT_FALSE(actions->Busy()) << "turned away, nothing is faced";
    EXPECT_TRUE(shooting->IsShootingEnabled());
    // A Hit that comes after the hero has turned away finds no target, so health stays at 8.
    animator->ClipEvents().Raise("Hit");
    test::Frames(1);
    EXPECT_EQ(zombie.health->CurrentHealth(), 8);
}

TEST_F(ContactActionsTest, AnEnemyBehindStartsNothingAndADeadOneIsForgotten) {
    Zombie({0, 0, -1.5f});
    test::Frames(3);
    EXPECT_FALSE(actions->Busy());
    // 0.2 to the side over 1.2 ahead is about 9 degrees off, which still counts as faced.
    test::Fighter ahead = Zombie({0.2f, 0, 1.2f});
    test::Frames(3);
    ASSERT_TRUE(actions->Busy());
    // The first zombie is still in the zone behind him, so this also shows that the actions do not
    // turn to an enemy he is not facing.
    ahead.health->Death();
    test::Frames(2);
    EXPECT_FALSE(actions->Busy());
    EXPECT_TRUE(shooting->IsShootingEnabled());
}

} // namespace
