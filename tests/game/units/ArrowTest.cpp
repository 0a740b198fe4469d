// The loose arrow: its arc, its hit, and its retirement when it misses.
#include <gtest/gtest.h>

#include <cmath>

#include "UnitsFixture.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/world/CustomGravity.h"
#include "game/units/battle/Arrow.h"

namespace {

using engine::Vec3;

class ArrowTest : public test::UnitsTest {
protected:
    // Creates an arrow with a separate child as its visible part. The view field follows the
    // latest arrow, so check one arrow's view before loosing the next.
    game::Arrow& Loose(Vec3 at) {
        engine::Object& object = engine::Object::Create("Arrow");
        object.GetTransform().SetPosition(at);
        view = &engine::Object::Create("View", &object);
        auto& arrow = object.Add<game::Arrow>();
        arrow.view = *view;
        return arrow;
    }
    engine::Object* view = nullptr;
};

TEST_F(ArrowTest, TheLaunchRisesAtItsAngleAndLandsOnTheAimUnderGravity) {
    const Vec3 v = game::Arrow::LaunchVelocity(Vec3(0), Vec3(0, 0, 10), 25, 1);
    // The shot lies in the yz plane, so these two components give the launch angle.
    EXPECT_NEAR(std::atan2(v.y, v.z), glm::radians(25.0f), 1e-4f);
    const float g = glm::length(engine::Physics::Gravity());
    // Time to rise and fall back to the launch height. Multiplied by the forward speed it must
    // give the 10 units to the aim.
    const float flight = 2 * v.y / g;
    EXPECT_NEAR(v.z * flight, 10, 1e-3f) << "a flat shot comes down on its mark";
    // With start and aim at the same point there is no direction to shoot in, and the result is
    // zero.
    EXPECT_EQ(game::Arrow::LaunchVelocity(Vec3(0), Vec3(0), 25, 1), Vec3(0));
}

TEST_F(ArrowTest, AMissRetiresOnTimeAndANearPassHurtsOnce) {
    test::Fighter far = At(kUnitEntity, game::HealthType::Ally, Vec3(0, 0, 12));
    game::Arrow& missing = Loose(Vec3(0, 1, 0));
    test::Frames(1);
    // The returned time is distance over speed: 12 units along z, with nothing added for the arrow
    // starting 1 unit up.
    EXPECT_NEAR(missing.FlyToTarget(*far.health, 3, nullptr), std::sqrt(144.0f) / game::Arrow::FLIGHT_SPEED, 1e-4f);
    // 19 steps of 0.1 s make 1.9 s, just short of retirement; two more make 2.1 s, just past it.
    test::Frames(19, 0.1f);
    EXPECT_TRUE(view->ActiveSelf());
    test::Frames(2, 0.1f);
    EXPECT_FALSE(view->ActiveSelf()) << "retired after two seconds";
    EXPECT_EQ(far.health->CurrentHealth(), 50) << "a miss hurts no one";

    test::Fighter near = At(kUnitEntity, game::HealthType::Ally, Vec3(5, 0, 0));
    game::Arrow& hitting = Loose(Vec3(5, 0.5f, 0));
    test::Frames(1);
    hitting.FlyToTarget(*near.health, 3, nullptr);
    test::Frames(3);
    // One hit of 3 takes 50 to 47; a second hit within these three frames would leave 44.
    EXPECT_EQ(near.health->CurrentHealth(), 47);
    EXPECT_FALSE(hitting.IsFlyNow());
}

TEST_F(ArrowTest, AnArrowWithItsOwnGravityIsAimedForItsPullAndStillStrikesFarAway) {
    test::Fighter far = At(kUnitEntity, game::HealthType::Ally, Vec3(0, 0, 9));
    game::Arrow& arrow = Loose(Vec3(0, 1, 0));
    engine::Object& object = arrow.GetObject();
    object.Add<engine::SphereCollider>().SetTrigger(true);
    arrow.rb = object.Add<engine::Rigidbody>();
    // Twice the pull needs a faster launch at the same angle, which the comparison with the plain
    // shot checks.
    object.Add<game::CustomGravity>().gravityScale = 2;
    test::Frames(1);
    arrow.FlyToTarget(*far.health, 3, nullptr);
    const Vec3 launch = arrow.rb->Velocity();
    EXPECT_GT(glm::length(launch), 0.0f);
    EXPECT_GT(glm::length(launch), glm::length(game::Arrow::LaunchVelocity(Vec3(0, 1, 0), Vec3(0, 1, 9), 25, 1)))
        << "a stronger pull needs a faster shot";
    // Ends as soon as the arrow stops flying; the cap of 240 frames turns an endless flight into a
    // failed check.
    for (int frame = 0; frame < 240 && arrow.IsFlyNow(); ++frame) test::Frames(1);
    EXPECT_EQ(far.health->CurrentHealth(), 47) << "aimed for the world's pull it would fall short and miss";
}

} // namespace
