/*
 * Runs tweens of position, rotation and scale on a real transform and checks the pose at chosen
 * moments. Rotations are compared by where forward points, since different angles can describe the
 * same rotation. Most cases use linear easing so that the pose halfway can be worked out by hand;
 * those without it are mainly checked at their end.
 */
#include "TweenFixture.h"
#include "engine/base/Random.h"

namespace {

using namespace engine;
using test::Quarters;
using TransformTweenTest = test::TweenTest;

// Compares by distance, so one tolerance covers all three axes, and prints the actual vector when
// it fails.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
}

// Where forward points, which says more about a rotation than its angles do.
Vec3 ForwardOf(Quat rotation) { return rotation * axis::Forward; }

TEST_F(TransformTweenTest, RotateModesTakeTheirOwnWay) {
    struct Case {
        tween::RotateMode mode;
        float startYaw;
        float endYaw;
        float yawAtHalf;
        float yawAtEnd;
    };
    // Shortest goes from 0 to 270 backward, through -45 to -90, and from 350 to 10 across 0.
    // Beyond360 takes the angles as written, so 270 is reached through 135. Relative adds to the
    // start: 45 plus 90 ends at 135.
    const Case cases[] = {
        {tween::RotateMode::Shortest, 0, 270, -45, -90},  {tween::RotateMode::Shortest, 350, 10, 0, 10},
        {tween::RotateMode::Beyond360, 0, 270, 135, 270}, {tween::RotateMode::Beyond360, 0, 720, 360, 720},
        {tween::RotateMode::Relative, 45, 90, 90, 135},
    };
    for (const Case& c : cases) {
        Transform().SetEulerAngles({0, c.startYaw, 0});
        tween::Rotate(Transform(), {0, c.endYaw, 0}, 1, c.mode).Ease(Easing::Linear);
        Quarters(2);
        ExpectNear(Transform().Forward(), ForwardOf(Euler({0, c.yawAtHalf, 0})));
        Quarters(2);
        ExpectNear(Transform().Forward(), ForwardOf(Euler({0, c.yawAtEnd, 0})));
        // Lets the finished tween pass its end before the next case sets a new starting angle.
        Quarters(1);
    }
}

TEST_F(TransformTweenTest, BeyondOneTurnPassesEveryQuarter) {
    std::vector<Vec3> forwards;
    // Two turns in 2 seconds make 90 degrees a quarter. Looking at each quarter shows the turning
    // itself, which a check at half or at the end would miss, as forward is then back where it
    // began.
    tween::Rotate(Transform(), {0, 720, 0}, 2, tween::RotateMode::Beyond360).Ease(Easing::Linear);
    for (int i = 0; i < 4; ++i) {
        Quarters(1);
        forwards.push_back(Transform().Forward());
    }
    ExpectNear(forwards[0], axis::Right);
    ExpectNear(forwards[1], -axis::Forward);
    ExpectNear(forwards[2], -axis::Right);
    ExpectNear(forwards[3], axis::Forward);
}

TEST_F(TransformTweenTest, LookAtFacesThePointItHadWhenItStarted) {
    Transform().SetPosition({1, 0, 1});
    tween::LookAt(Transform(), {1, 0, -5}, 1);
    Quarters(4);
    ExpectNear(Transform().Forward(), -axis::Forward);
    // The target is the object's own position and gives no direction, so the facing from before
    // has to stay.
    tween::LookAt(Transform(), {1, 0, 1}, 1);
    Quarters(4);
    ExpectNear(Transform().Forward(), -axis::Forward);
}

TEST_F(TransformTweenTest, LocalMovesFollowTheParent) {
    Object& parent = Object::Create("parent");
    parent.GetTransform().SetPosition({100, 0, 0});
    // With false the local position is kept, so the object now sits at the parent's origin.
    object->SetParent(&parent, false);
    tween::Move(Transform(), {0, 0, 4}, 1, tween::Space::Local).Ease(Easing::Linear);
    tween::MoveY(Transform(), 2, 1, tween::Space::World).Ease(Easing::Linear);
    Quarters(2);
    // The parent moves while both tweens run. The world tween must write y alone: if it also wrote
    // the x it started with, the object would be pulled back to 100.
    parent.GetTransform().SetPosition({200, 0, 0});
    Quarters(2);
    ExpectNear(Transform().LocalPosition(), {0, 2, 4});
    ExpectNear(Transform().Position(), {200, 2, 4});
}

TEST_F(TransformTweenTest, PunchesAndShakesEndWhereTheyBegan) {
    // None of the starting values is zero or one across the board, so a wobble that ends at a
    // default pose instead of the starting one would fail.
    const Vec3 start{1, 2, 3};
    const struct {
        tween::Wobble what;
        bool shake;
    } cases[] = {
        {tween::Wobble::Position, false}, {tween::Wobble::Rotation, false}, {tween::Wobble::Scale, false},
        {tween::Wobble::Position, true},  {tween::Wobble::Rotation, true},  {tween::Wobble::Scale, true},
    };
    for (const auto& c : cases) {
        Transform().SetLocalPosition(start);
        Transform().SetLocalEulerAngles({0, 30, 0});
        Transform().SetLocalScale(Vec3(2));
        if (c.shake)
            tween::Shake(Transform(), c.what, 0.5f, 1);
        else
            tween::Punch(Transform(), c.what, Vec3(0.5f), 1);
        float largest = 0;
        // 70 frames run a little past the one-second length, so the last pose is the one left
        // behind.
        for (int frame = 0; frame < 70; ++frame) {
            test::Frames(1);
            const Vec3 moved{glm::distance(Transform().LocalPosition(), start),
                             Angle(Transform().Forward(), ForwardOf(Euler({0, 30, 0}))),
                             glm::distance(Transform().LocalScale(), Vec3(2))};
            // Adds up the change in all three parts of the pose, so the same check shows for every
            // case that something moved at all.
            largest = std::max(largest, moved.x + moved.y + moved.z);
        }
        EXPECT_GT(largest, 0.1f) << static_cast<int>(c.what) << c.shake;
        ExpectNear(Transform().LocalPosition(), start);
        ExpectNear(Transform().Forward(), ForwardOf(Euler({0, 30, 0})));
        ExpectNear(Transform().LocalScale(), Vec3(2));
    }
}

TEST_F(TransformTweenTest, ASeededShakeShakesTheSameWay) {
    std::vector<Vec3> runs[2];
    for (auto& run : runs) {
        // The shake lasts 0.5 seconds but only 10 frames are recorded, so the first run's tween is
        // still alive and would mix into the second.
        tween::Kill(Transform());
        // Seeded before the shake is made, so both runs draw the same numbers whether it draws
        // them at creation or later.
        Random::Global().Seed(7);
        Transform().SetPosition({0, 0, 0});
        tween::Shake(Transform(), tween::Wobble::Position, Vec3(1, 1, 0), 0.5f, 20);
        for (int frame = 0; frame < 10; ++frame) {
            test::Frames(1);
            run.push_back(Transform().Position());
            // The strength along z is zero, so that axis must not move at all.
            EXPECT_EQ(run.back().z, 0.0f);
        }
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(TransformTweenTest, PathsPassEveryPointAtAnEvenSpeed) {
    const Vec3 points[] = {{10, 0, 0}, {10, 0, 10}};
    Transform().SetPosition({0, 0, 0});
    // The path begins where the object stands and goes on through the listed points.
    tween::Path(Transform(), points, 2, {.lookAhead = 0.01f}).Ease(Easing::Linear);
    Quarters(4);
    ExpectNear(Transform().Position(), {10, 0, 0}, 0.2f);
    // The path bends smoothly through the corner, so halfway the object faces between the two
    // legs.
    ExpectNear(Transform().Forward(), glm::normalize(Vec3(1, 0, 1)), 0.2f);
    Quarters(2);
    EXPECT_GT(Transform().Position().z, 3.0f);
    ExpectNear(Transform().Forward(), axis::Forward, 0.2f);
    Quarters(2);
    ExpectNear(Transform().Position(), {10, 0, 10});
    // Nothing lies ahead at the end of the path, so the last direction has to be held.
    ExpectNear(Transform().Forward(), axis::Forward, 0.05f);
}

TEST_F(TransformTweenTest, IncrementalPathsCarryOnFromTheirEnd) {
    const Vec3 points[] = {{0, 0, 2}};
    Object& parent = Object::Create("parent");
    parent.GetTransform().SetPosition({5, 0, 0});
    object->SetParent(&parent, false);
    tween::Path(Transform(), points, 1, {.space = tween::Space::Local})
        .Ease(Easing::Linear)
        .Loops(3, tween::LoopType::Incremental);
    // After 1.5 loops, z is 2 from the first loop and 1 from half of the second. Each loop starts
    // where the one before ended, so three loops end at 6.
    Quarters(6);
    ExpectNear(Transform().LocalPosition(), {0, 0, 3});
    Quarters(8);
    // The path is local, so the parent's x of 5 enters once through the hierarchy and does not
    // pile up with the loops.
    ExpectNear(Transform().Position(), {5, 0, 6});
}

} // namespace
