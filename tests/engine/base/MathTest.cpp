/*
 * Pins down the edge behaviour of the math helpers, the curve and the random generator: ties, NaN,
 * infinities, zero vectors, empty ranges and clamped weights. Most tests run a table or a loop of
 * inputs through one helper. Rotations are compared by where they send an axis, or by the absolute
 * dot product of the quaternions, because a quaternion and its negative are the same rotation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/base/Math.h"
#include "engine/base/Random.h"

namespace {

using namespace engine;

// Compares by distance, so the tolerance bounds the whole error vector and not each component. A
// NaN on either side fails too, since no comparison with it holds.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(MathTest, RoundToIntIsHalfToEvenAndSafe) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // Ties go to the even neighbour, so 1.5 and 2.5 both round to 2. NaN gives 0, and values
    // beyond the range of int stop at its nearest limit; a plain cast of those would be undefined
    // behaviour.
    const struct {
        float value;
        int round, floor, ceil;
    } cases[] = {
        {0.5f, 0, 0, 1},
        {1.5f, 2, 1, 2},
        {2.5f, 2, 2, 3},
        {-0.5f, 0, -1, 0},
        {-1.5f, -2, -2, -1},
        {2.4999998f, 2, 2, 3},
        {kNaN, 0, 0, 0},
        {1e20f, kMax, kMax, kMax},
        {-1e20f, kMin, kMin, kMin},
        {kInfinity, kMax, kMax, kMax},
        {-kInfinity, kMin, kMin, kMin},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundToInt(c.value), c.round) << c.value;
        EXPECT_EQ(FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(CeilToInt(c.value), c.ceil) << c.value;
    }
    // The reason game arithmetic stays in float: 10 x 1.1f is 11 there.
    EXPECT_EQ(CeilToInt(10 * 1.1f), 11);
}

TEST(MathTest, EulerAnglesFollowTheAxesAndComeBackIn0To360) {
    // Fixes the sign of each axis: a yaw of 90 turns forward to the right, a pitch of 90 points it
    // down, and a roll of 90 lifts the right side up.
    ExpectNear(Euler({0, 90, 0}) * axis::Forward, axis::Right);
    ExpectNear(Euler({90, 0, 0}) * axis::Forward, -axis::Up);
    ExpectNear(Euler({0, 0, 90}) * axis::Right, axis::Up);
    const Vec3 cases[] = {{0, 0, 0},    {10, 20, 30},    {80, 350, 5}, {300, 100, 200},
                          {45, 180, 0}, {359, 359, 359}, {0, -90, 0},  {370, 725, -30}};
    for (const Vec3& degrees : cases) {
        // The angles need not come back as they went in: 370 and -30 lie outside the range, and
        // different triples can describe one rotation. The range and the rotation are therefore
        // checked separately.
        const Vec3 back = EulerAngles(Euler(degrees));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            // The upper end is exclusive. A tiny negative angle plus 360 can round to exactly 360
            // in float, and that must not come back.
            EXPECT_LT(back[i], 360.0f);
        }
        const Quat a = Euler(degrees), b = Euler(back);
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f) << degrees.x << " " << degrees.y << " " << degrees.z;
    }
    ExpectNear(EulerAngles(Euler({0, -90, 0})), {0, 270, 0});
    // Straight down, where yaw and roll turn about the same axis.
    const Vec3 down = EulerAngles(Euler({90, 40, 0}));
    EXPECT_NEAR(down.x, 90, 1e-2f);
    // At this pitch only the combination of yaw and roll is determined, so the test compares where
    // the right axis ends up instead of the two angles.
    ExpectNear(Euler(down) * axis::Right, Euler({90, 40, 0}) * axis::Right, 1e-3f);
}

TEST(MathTest, LookRotationIsSafeForZeroAndUpright) {
    const Quat identity{1, 0, 0, 0};
    EXPECT_EQ(LookRotation(Vec3(0)), identity);
    EXPECT_EQ(LookRotation(Vec3(std::nanf(""))), identity);
    // Up, down and nearly down are the hard cases: they are parallel, or almost, to the up axis,
    // so a cross product with it vanishes or nearly does.
    const Vec3 directions[] = {axis::Right, -axis::Forward, {1, 1, 1}, axis::Up, -axis::Up, {0, -3, 0.001f}};
    for (const Vec3& direction : directions) {
        const Quat rotation = LookRotation(direction);
        ExpectNear(rotation * axis::Forward, glm::normalize(direction));
        EXPECT_NEAR(glm::length(rotation), 1.0f, 1e-5f);
        // This reads the raw y and not the normalized one, so {1, 1, 1} is left out as well, and
        // only Right and -Forward are held to keep their up side up.
        if (std::abs(direction.y) < 0.5f) EXPECT_GT((rotation * axis::Up).y, 0.5f);
    }
}

TEST(MathTest, AnglesHaveTheirSign) {
    // The sign depends on the axis turned about: forward to {1, 0, 1} is 45 around up, hence -45
    // around down. A zero vector has no direction and gives 0.
    const struct {
        Vec3 from, to, around;
        float expected;
    } cases[] = {
        {axis::Forward, axis::Right, axis::Up, 90},     {axis::Right, axis::Forward, axis::Up, -90},
        {axis::Forward, -axis::Forward, axis::Up, 180}, {axis::Forward, axis::Forward, axis::Up, 0},
        {axis::Forward, Vec3(0), axis::Up, 0},          {axis::Forward, {1, 0, 1}, -axis::Up, -45},
    };
    for (const auto& c : cases) EXPECT_NEAR(SignedAngle(c.from, c.to, c.around), c.expected, 1e-3f) << c.expected;
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
    // 540 wraps to half a turn, which is reported as 180 and not as -180.
    EXPECT_FLOAT_EQ(DeltaAngle(0, 540), 180);
}

TEST(MathTest, BlendsClampAndMovesDoNotOvershoot) {
    EXPECT_EQ(Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(Lerp(Color{0, 0, 0, 0}, Color{1, 1, 1, 1}, 2.0f), (Color{1, 1, 1, 1}));
    // A NaN weight counts as 0 and returns the start. Clamping by comparisons alone would let it
    // through, as each comparison with NaN is false.
    EXPECT_EQ(Lerp(2.0f, 4.0f, std::nanf("")), 2.0f);
    // The range from 3 to 3 is empty, so dividing by its width would be a division by zero; the
    // result is 0 instead.
    EXPECT_EQ(InverseLerp(3, 3, 5), 0.0f);
    EXPECT_EQ(InverseLerp(0, 10, 15), 1.0f);
    const Quat turned = AngleAxis(90, axis::Up);
    EXPECT_NEAR(std::abs(glm::dot(Slerp(Quat(1, 0, 0, 0), turned, 3.0f), turned)), 1.0f, 1e-6f);
    // The short way round even when the quaternions lie in opposite hemispheres.
    ExpectNear(Slerp(Quat(1, 0, 0, 0), -turned, 0.5f) * axis::Forward, AngleAxis(45, axis::Up) * axis::Forward);

    EXPECT_EQ(MoveTowards(0.0f, 1.0f, 5.0f), 1.0f);
    EXPECT_EQ(MoveTowards(0.0f, -1.0f, 0.25f), -0.25f);
    ExpectNear(MoveTowards(Vec3(0), {3, 4, 0}, 10), {3, 4, 0});
    // The target is 5 away, so a step of 2.5 ends halfway, at {1.5, 2, 0}, while the step of 10
    // above stops at the target.
    ExpectNear(MoveTowards(Vec3(0), {3, 4, 0}, 2.5f), {1.5f, 2, 0});
    const Quat toward = RotateTowards(Quat(1, 0, 0, 0), AngleAxis(90, axis::Up), 30);
    EXPECT_NEAR(Angle(toward * axis::Forward, axis::Forward), 30, 1e-3f);

    // A point exactly on the surface counts as inside.
    EXPECT_TRUE(PointInSphere({0, 2, 0}, Vec3(0), 2));
    EXPECT_FALSE(PointInSphere({0, 2.001f, 0}, Vec3(0), 2));
    // Height is ignored: the offsets 3 and 4 give 5, whatever the two y values are.
    EXPECT_EQ(FlatDistance({0, 5, 0}, {3, -9, 4}), 5.0f);
    EXPECT_EQ(SafeNormalize(Vec3(0)), Vec3(0));
    EXPECT_EQ(ClampLength({0, 10, 0}, 2), Vec3(0, 2, 0));
}

TEST(MathTest, SmoothDampArrivesWithoutOvershoot) {
    for (const float target : {10.0f, -10.0f}) {
        // The velocities are state that SmoothDamp updates and reads again on the next call, so
        // each moving value needs its own, kept across frames.
        float value = 0, velocity = 0;
        Vec3 point{0}, pointVelocity{0};
        for (int frame = 0; frame < 300; ++frame) {
            value = SmoothDamp(value, target, velocity, 0.3f, 1.0f / 60);
            point = SmoothDamp(point, Vec3(target, 0, 0), pointVelocity, 0.3f, 1.0f / 60);
            // Multiplying by the sign of the target lets one check catch overshoot in both
            // directions.
            EXPECT_LE(value * (target > 0 ? 1 : -1), std::abs(target));
            EXPECT_LE(point.x * (target > 0 ? 1 : -1), std::abs(target));
        }
        EXPECT_NEAR(value, target, 1e-3f);
        EXPECT_NEAR(point.x, target, 1e-3f);
    }
    float value = 0, velocity = 0;
    value = SmoothDamp(value, 100, velocity, 1, 0.1f, 5);
    // The last argument caps the speed: 5 per second over a step of 0.1 allows a move of at most
    // 0.5.
    EXPECT_LE(value, 0.5f + 1e-4f);
    // The assignment yields velocity itself, so it is reset and passed by reference in one
    // expression. A time step of 0 must leave the value as it is.
    EXPECT_EQ(SmoothDamp(3.0f, 3.0f, velocity = 0, 0.3f, 0.0f), 3.0f);
}

TEST(MathTest, CurvesHoldAtTheirEndsAndFollowTheirTangents) {
    EXPECT_EQ(Curve().Evaluate(3), 0.0f);
    EXPECT_EQ(Curve::Constant(2).Evaluate(-5), 2.0f);
    // From 10 at time 1 to 20 at time 3 the slope is 5, so time 1.5 gives 12.5. Times outside 1 to
    // 3 hold the nearer end, and NaN reads as the start.
    const Curve line = Curve::Linear(1, 10, 3, 20);
    const struct {
        float time, value;
    } cases[] = {{-1, 10}, {1, 10}, {1.5f, 12.5f}, {2, 15}, {3, 20}, {9, 20}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(line.Evaluate(c.time), c.value) << c.time;
    EXPECT_EQ(line.Evaluate(std::nanf("")), 10.0f);
    // Keys come sorted whatever order they were given in; flat tangents ease in and out.
    const Curve hill({{1, 0, 0, 0}, {0, 0, 0, 0}, {0.5f, 1, 0, 0}});
    EXPECT_FLOAT_EQ(hill.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(hill.Evaluate(0.25f), 0.5f);
    // Time 0.1 is a fifth of the way to the key at 0.5. With flat tangents the value is 3 * 0.2^2
    // - 2 * 0.2^3 = 0.12 - 0.016 = 0.104, where a straight line would give 0.2.
    EXPECT_NEAR(hill.Evaluate(0.1f), 0.104f, 1e-5f);
}

TEST(RandomTest, SeedsRepeatAndRangesKeepTheirBounds) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const std::uint32_t next = a.Next();
        EXPECT_EQ(next, b.Next());
        // Two seeds may agree on a single draw, so one difference among the hundred is enough.
        differs |= next != c.Next();
    }
    EXPECT_TRUE(differs);

    Random random(1);
    bool sawBottom = false, sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        // The upper bound of an int range is exclusive, so the rolls are -2 to 2 and both ends
        // must turn up. The float range below may return its upper bound.
        const int roll = random.Range(-2, 3);
        EXPECT_GE(roll, -2);
        EXPECT_LT(roll, 3);
        sawBottom |= roll == -2;
        sawTop |= roll == 2;
        const float value = random.Range(1.0f, 2.0f);
        EXPECT_GE(value, 1.0f);
        EXPECT_LE(value, 2.0f);
        EXPECT_LE(glm::length(random.InsideUnitSphere()), 1.0f);
    }
    EXPECT_TRUE(sawBottom && sawTop);
    EXPECT_EQ(random.Range(5, 5), 5);
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(random.Range(5, 1), 5);
    // The width of this range is 4294967295, too large for an int, so computing it in int would
    // overflow.
    const int wide = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());

    Random::Global().Seed(9);
    const std::uint32_t first = Random::Global().Next();
    Random::Global().Seed(9);
    EXPECT_EQ(Random::Global().Next(), first);
    EXPECT_EQ(Random(9).Next(), first);
}

} // namespace
