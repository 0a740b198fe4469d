/*
 * Supplies the stateless arithmetic behind blending, turning, easing and keyed curves. Angles come
 * in and go out in degrees and are radians only around the trigonometric calls. The blends share
 * Clamp01, the float-to-int conversions share ToIntClamped, and Wrap360 folds angles. SmoothDamp
 * leaves its state with the caller, in velocity, while a Curve owns its keys and sorts them once,
 * on construction.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Casting a NaN or out-of-range double to int is undefined, so both are dealt with first. Double
// holds both int limits exactly, which float does not: 3e9 becomes 2147483647.
int ToIntClamped(double value) {
    if (std::isnan(value)) return 0;
    constexpr double kMax = std::numeric_limits<int>::max();
    constexpr double kMin = std::numeric_limits<int>::min();
    return static_cast<int>(std::clamp(value, kMin, kMax));
}

float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // A tiny negative remainder plus 360 rounds to exactly 360 in float; this brings it back to 0.
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped;
}

} // namespace

Color Color::FromHex(std::uint32_t rgb, float alpha) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

int RoundToInt(float value) { return ToIntClamped(std::nearbyint(static_cast<double>(value))); }
int FloorToInt(float value) { return ToIntClamped(std::floor(static_cast<double>(value))); }
int CeilToInt(float value) { return ToIntClamped(std::ceil(static_cast<double>(value))); }

// NaN gives 0, so a progress of 0/0 leaves a blend at its start instead of poisoning a position.
float Clamp01(float value) { return value > 0.0f ? std::min(value, 1.0f) : 0.0f; }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
Color Lerp(const Color& a, const Color& b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
float InverseLerp(float a, float b, float value) { return a == b ? 0.0f : Clamp01((value - a) / (b - a)); }

Quat Slerp(Quat a, Quat b, float t) { return glm::slerp(a, b, Clamp01(t)); }

Quat LookRotation(Vec3 forward, Vec3 up) {
    const float length = glm::length(forward);
    // Negated so that a NaN length also ends in the identity.
    if (!(length > 1e-6f)) return Quat(1, 0, 0, 0);
    const Vec3 f = forward / length;
    Vec3 right = glm::cross(up, f);
    // When up is zero or parallel to forward the cross product vanishes and cannot be normalised,
    // so another axis stands in: world up, or right when forward itself is nearly vertical.
    if (glm::length(right) < 1e-6f) right = glm::cross(std::abs(f.y) < 0.99f ? axis::Up : axis::Right, f);
    right = glm::normalize(right);
    const Vec3 u = glm::cross(f, right);
    return glm::quat_cast(glm::mat3(right, u, f));
}

Quat Euler(Vec3 degrees) {
    const Quat x = glm::angleAxis(degrees.x * kDegToRad, axis::Right);
    const Quat y = glm::angleAxis(degrees.y * kDegToRad, axis::Up);
    const Quat z = glm::angleAxis(degrees.z * kDegToRad, axis::Forward);
    return y * x * z;
}

Vec3 EulerAngles(Quat q) {
    // Inverse of y * x * z: read the pitch from the forward axis's height, then yaw and roll around it.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float pitch = std::asin(sinPitch);
    float yaw, roll;
    if (std::abs(sinPitch) < 0.9999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, yaw and roll turn about the same line and only their
        // combination can be read; yaw takes it all and roll is 0.
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0;
    }
    return {Wrap360(pitch * kRadToDeg), Wrap360(yaw * kRadToDeg), Wrap360(roll * kRadToDeg)};
}

Quat AngleAxis(float degrees, Vec3 axisOf) { return glm::angleAxis(degrees * kDegToRad, SafeNormalize(axisOf)); }

float Angle(Vec3 from, Vec3 to) {
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < 1e-15f) return 0;
    return std::acos(std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axisOf) {
    const float angle = Angle(from, to);
    // With axisOf up, turning from forward to right gives a cross product that points up, so +90;
    // right to forward gives -90.
    return glm::dot(axisOf, glm::cross(from, to)) < 0 ? -angle : angle;
}

float DeltaAngle(float current, float target) {
    float delta = Wrap360(target - current);
    // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
    // Exactly 180 stays positive.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const Vec3 delta = target - current;
    const float distance = glm::length(delta);
    if (distance <= maxDistance || distance < 1e-9f) return target;
    return current + delta / distance * maxDistance;
}

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
    // q and -q are the same rotation, so the sign of the dot is dropped to measure the short way;
    // the cap at 1 keeps acos defined.
    const float dot = std::min(std::abs(glm::dot(current, target)), 1.0f);
    const float angle = 2.0f * std::acos(dot) * kRadToDeg;
    if (angle <= maxDegrees || angle < 1e-4f) return target;
    return glm::slerp(current, target, maxDegrees / angle);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Polynomial approximation of exp(-x), staying within 0..1 for a non-negative deltaTime
    // however long.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the gap limits the speed: the spring chases a goal at most maxSpeed * smoothTime
    // away, not the target itself.
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float goal = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = goal + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = deltaTime > 0 ? (result - target) / deltaTime : 0.0f;
    }
    return result;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 change = ClampLength(current - target, maxSpeed * smoothTime);
    const Vec3 goal = current - change;
    const Vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vec3 result = goal + (change + temp) * decay;
    if (glm::dot(target - current, result - target) > 0) {
        result = target;
        velocity = Vec3(0);
    }
    return result;
}

bool PointInSphere(Vec3 point, Vec3 centre, float radius) {
    const Vec3 d = point - centre;
    return glm::dot(d, d) <= radius * radius;
}

float FlatDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

Vec3 ClampLength(Vec3 v, float maxLength) {
    const float length = glm::length(v);
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

Vec3 SafeNormalize(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-9f ? v / length : Vec3(0);
}

Curve::Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    // Evaluate's binary search needs ascending times. The stable sort keeps keys of equal time in
    // the order given, so they form a step from the first one's value to the last one's.
    std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return Curve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

Curve Curve::Constant(float value) { return Curve({{0, value, 0, 0}}); }

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Written so that NaN lands here too: past this line the search needs a time inside the keys.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    const auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const CurveKey& key) { return t < key.time; });
    // With sorted keys, time lies strictly between the first and last here, so next is neither
    // begin nor end, and a.time <= time < b.time keeps span above 0 even with duplicate times.
    // Code that edits times through Keys() must keep them ascending.
    const CurveKey& a = *(next - 1);
    const CurveKey& b = *next;
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    const float t2 = t * t, t3 = t2 * t;
    // Slopes are per unit of time while t runs 0..1, hence the factor span. With values 0 and 10
    // and flat tangents, t = 0.5 gives 5.
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent + (-2 * t3 + 3 * t2) * b.value +
           (t3 - t2) * span * b.inTangent;
}

} // namespace engine
