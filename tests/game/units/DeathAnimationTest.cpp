/*
 * Follows a dead unit through its hop, its landing, its sinking and the hiding of its view, and
 * then through a respawn. The first test starts the animation from the death event, with and
 * without a killer; the second starts it directly and interrupts it. Checks are placed by frame
 * count at 60 frames a second.
 */
#include <gtest/gtest.h>

#include "UnitsFixture.h"
#include "game/units/visuals/UnitDeathAnimation.h"

namespace {

using engine::Vec3;
using game::HealthType;
using game::UnitDeathAnimation;

class DeathAnimationTest : public test::UnitsTest {};

TEST_F(DeathAnimationTest, TheBodyIsThrownFromItsKillerSinksVanishesAndComesBackOnRespawn) {
    struct Case {
        const char* what;
        bool killer;
        // With the killer at x = -4 and the unit at 0, the throw points along +x, so it lands at x
        // = 3.
        Vec3 landing;
    };
    const Case cases[] = {
        {"thrown 3 m away from the killer on its -x side", true, Vec3(3, -0.75f, 0)},
        {"no killer recorded: straight down", false, Vec3(0, -0.75f, 0)},
    };
    for (const Case& c : cases) {
        test::Fighter unit = At(kUnitEntity, HealthType::Enemy, Vec3(0), "Zombie");
        test::Fighter killer = At(kHeroEntity, HealthType::Ally, Vec3(-4, 0, 0), "Killer");
        engine::Object& view = engine::Object::Create("View", unit.object);
        auto& death = unit.object->Add<UnitDeathAnimation>();
        death.viewGO = view;
        unit.health->OnDeath.Add({&death, [&death](game::Health&) { death.StartAnimation(); }});

        unit.health->ChangeHealth(-1000, c.killer ? killer.object : nullptr);
        // Half a second is still mid-hop; the 40 frames after it bring the total to about 1.17 s,
        // after the landing.
        test::Frames(30);
        EXPECT_TRUE(death.IsHopping()) << c.what;
        EXPECT_GT(unit.object->GetTransform().Position().y, c.landing.y) << c.what << ": mid-hop it is in the air";
        test::Frames(40);
        EXPECT_FALSE(death.IsHopping()) << c.what;
        const Vec3 landed = unit.object->GetTransform().Position();
        EXPECT_NEAR(landed.x, c.landing.x, 0.1f) << c.what;
        EXPECT_NEAR(landed.y, c.landing.y, 0.1f) << c.what;
        EXPECT_TRUE(view.ActiveSelf()) << c.what;
        test::Frames(60 * 3);
        EXPECT_FALSE(view.ActiveSelf()) << c.what << ": gone after three seconds";
        // The sinking starts from the landing height: -0.75 - 1 = -1.75.
        EXPECT_NEAR(unit.object->GetTransform().Position().y, c.landing.y - 1, 0.05f) << c.what << ": sunk 1 m";

        death.OnRespawn();
        EXPECT_TRUE(view.ActiveSelf()) << c.what;
        // Both go at once, so the next case has neither the old body nor the old killer.
        engine::Object::DestroyImmediate(*unit.object);
        engine::Object::DestroyImmediate(*killer.object);
        test::Frames(1);
    }
}

// A unit brought back while it is still falling must not vanish when the old fall would have ended.
TEST_F(DeathAnimationTest, ARespawnMidFallCancelsTheRestOfIt) {
    test::Fighter unit = At(kUnitEntity, HealthType::Enemy, Vec3(0), "Zombie");
    engine::Object& view = engine::Object::Create("View", unit.object);
    auto& death = unit.object->Add<UnitDeathAnimation>();
    death.viewGO = view;
    // Started without a death, so no killer is recorded.
    death.StartAnimation();
    test::Frames(60);
    death.OnRespawn();
    unit.object->GetTransform().SetPosition(Vec3(5, 0, 5));
    // Four more seconds outlast the rest of the old fall. A leftover step would hide the view or
    // pull y below 0, and the exact position check would catch even a slight drift.
    test::Frames(60 * 4);
    EXPECT_TRUE(view.ActiveSelf());
    EXPECT_EQ(unit.object->GetTransform().Position(), Vec3(5, 0, 5));
}

} // namespace
