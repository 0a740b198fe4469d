/*
 * Gives a hero a speed characteristic of 6 and checks that the controller reads it, moves by it
 * and follows later boosts. The one test carries its state along, so each check starts from the
 * speed and position that the steps before it left.
 */
#include <gtest/gtest.h>

#include "../combat/CombatFixture.h"
#include "engine/navigation/NavSurface.h"
#include "engine/scene/Transform.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/movement/PlayerController.h"

namespace {

constexpr int kHero = 5001;

// The hero's characteristics replace the authored speed, and their changes count at once.
class HeroStatsTest : public test::CombatTest {};

TEST_F(HeroStatsTest, TheSpeedFollowsTheHerosCharacteristic) {
    constexpr int kSpeed = game::PlayerController::CHARACTERISTIC_ID;
    Entity(kHero, {{kSpeed, 6, 0}});
    engine::Object::Create("Ground").Add<engine::NavSurface>();
    engine::Object& hero = engine::Object::Create("Player");
    hero.Add<game::PlayerBackPack>();
    hero.Add<game::IDComponent>().ID = kHero;
    game::Characteristics& stats = hero.Add<game::Characteristics>();
    game::PlayerController& controller = hero.Add<game::PlayerController>();
    test::Frames(1, 0.1f);
    EXPECT_EQ(controller.Speed(), 6);
    controller.StartMove(engine::Vec3(1, 0, 0));
    // Speed 6 over the 0.1 s frame gives 0.6. No frame runs after StartMove, so the call itself
    // moves the hero.
    EXPECT_NEAR(hero.GetTransform().Position().x, 0.6f, 1e-4f);

    stats.AddBoost("Mount", {{kSpeed, 2, 0}});
    EXPECT_EQ(controller.Speed(), 8) << "a boost counts from the next step";
    // The same key replaces the +2 instead of adding to it: 6 - 6 = 0, where a sum would leave 2.
    stats.UpdateBoost("Mount", {{kSpeed, -6, 0}});
    ASSERT_EQ(controller.Speed(), 0);
    const engine::Vec3 before = hero.GetTransform().Position();
    controller.StartMove(engine::Vec3(1, 0, 0));
    EXPECT_EQ(hero.GetTransform().Position(), before) << "no speed, no step, however far the stick is pushed";
}

} // namespace
