/*
 * Shoots pooled arrows at a target and checks their arc, the damage they do and their return to
 * the pool. The setup writes a small arrow template, which Shoot instantiates through the prefab
 * manager, places and sends off. The tests then step frames, read the health lost through Lost and
 * the arrow's return through the pool's idle count.
 */
#include <gtest/gtest.h>

#include "../casting/CastingFixture.h"
#include "game/combat/delivery/AutoArrow.h"
#include "game/core/prefabs/PrefabComponent.h"

namespace {

constexpr int kSlow = 5400;

class AutoArrowTest : public test::CastingTest {
protected:
    void SetUp() override {
        CastingTest::SetUp();
        core::WriteContent("Templates/Effects/TestArrow.yaml", R"(name: TestArrow
components:
  PrefabComponent: {CanPool: true}
  AutoArrow: {height: 1}
)");
        // The effect's 2 differs from the 5 the tests give the shot, so a total of 7 shows that
        // both landed, and a total of 5 or 2 would show which one was missing.
        game::SpellData slow = Damage(game::SpellAttackType::Single, 2);
        Spell(kSlow, slow);
    }

    game::AutoArrow& Shoot(test::Caster& archer, test::Fighter& target, float damage) {
        game::PrefabComponent* arrow = game::PrefabsManager::Instantiate("Effects/TestArrow");
        // The start height has to be set before the flight begins, as the arc is measured from a
        // line at 1 m.
        arrow->GetTransform().SetPosition({0, 1, 0});
        auto& flight = *arrow->GetObject().Get<game::AutoArrow>();
        flight.FlyToTarget(*target.health, damage, game::DamageType::None, Source(archer), kSlow);
        return flight;
    }
};

TEST_F(AutoArrowTest, AnArrowArcsToItsTargetAndStrikesWithItsEffect) {
    test::Caster archer = MakeCaster({0, 0, 0});
    test::Fighter zombie = Target({0, 0, 10});
    game::AutoArrow& arrow = Shoot(archer, zombie, 5);
    // Shot from chest height at a chest: the straight line is level at 1 m.
    float highest = 0;
    // Keeps the greatest rise seen over 25 frames. The start value of 0 means a flat or sinking
    // path leaves 0 and fails the check for 1.
    for (int frame = 0; frame < 25; ++frame) {
        test::Frames(1);
        const engine::Vec3 at = arrow.GetTransform().Position();
        highest = std::max(highest, at.y - 1);
    }
    // The arc is sampled once a frame, so the samples can fall on either side of the true peak;
    // the tolerance covers that.
    EXPECT_NEAR(highest, 1, 0.02f) << "peaks its height above the line";
    test::Frames(10);
    EXPECT_EQ(Lost(zombie), 5 + 2) << "the shot and the attack effect";
    Seconds(1.1f);
    EXPECT_EQ(game::PrefabsManager::Pool().IdleCount("Effects/TestArrow"), 1);
}

TEST_F(AutoArrowTest, AnArrowEndsWithoutAHitWhenEitherSideGoes) {
    enum class Gone { TargetDies, ShooterDies, TargetUnloaded };
    for (Gone gone : {Gone::TargetDies, Gone::ShooterDies, Gone::TargetUnloaded}) {
        test::Caster archer = MakeCaster({0, 0, 0});
        test::Fighter zombie = Target({0, 0, 10});
        game::AutoArrow& arrow = Shoot(archer, zombie, 5);
        test::Frames(5);
        if (gone == Gone::TargetDies) zombie.health->ChangeHealth(-1000, nullptr);
        if (gone == Gone::ShooterDies) archer.fighter.health->ChangeHealth(-1000, nullptr);
        if (gone == Gone::TargetUnloaded) engine::Object::Destroy(*zombie.object);
        test::Frames(2);
        EXPECT_FALSE(arrow.IsWork()) << static_cast<int>(gone);
        // The count is 1 in each of the three passes, not 1, 2 and 3, because a later shot takes
        // the idle arrow out of the pool and it comes back again.
        EXPECT_EQ(game::PrefabsManager::Pool().IdleCount("Effects/TestArrow"), 1) << static_cast<int>(gone);
        // Damage is checked just where it can be read: in the other cases the zombie was killed by
        // the test's own 1000 points or its object is already destroyed.
        if (gone == Gone::ShooterDies) EXPECT_EQ(Lost(zombie), 0);
        engine::Object::Destroy(*archer.fighter.object);
        // The unloaded zombie was destroyed above and must not be destroyed a second time.
        if (gone != Gone::TargetUnloaded) engine::Object::Destroy(*zombie.object);
        test::Frames(1);
    }
}

} // namespace
