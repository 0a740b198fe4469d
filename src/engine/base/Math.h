// Maths as the game sees it: x right, y up, z forward; positive yaw turns +z to +x; angles in degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <vector>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// A linear colour with alpha; content writes it as "#RRGGBB", "#RRGGBBAA" or a list of 3 or 4 numbers.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static Color FromHex(std::uint32_t rgb, float alpha = 1.0f);
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    friend bool operator==(const Color&, const Color&) = default;
};

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

namespace axis {
constexpr Vec3 Right{1, 0, 0};
constexpr Vec3 Up{0, 1, 0};
constexpr Vec3 Forward{0, 0, 1};
} // namespace axis

/// The one way a float becomes a count: half to even; NaN gives 0; beyond the int range clamps to it.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// 0 for NaN.
float Clamp01(float value);
/// Linear blend with `t` clamped to 0..1.
float Lerp(float a, float b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
Color Lerp(const Color& a, const Color& b, float t);
/// Where `value` lies between `a` and `b`, clamped to 0..1; 0 when they are equal.
float InverseLerp(float a, float b, float value);
/// Spherical blend with `t` clamped to 0..1, the short way round.
Quat Slerp(Quat a, Quat b, float t);

/// The rotation whose forward is `forward` and whose up is as close to `up` as it can be; identity for zero.
Quat LookRotation(Vec3 forward, Vec3 up = axis::Up);
/// Rotation from Euler angles in degrees, applied z, then x, then y.
Quat Euler(Vec3 degrees);
/// Euler angles in degrees, each in 0..360, that give back `rotation` when applied z, x, y.
Vec3 EulerAngles(Quat rotation);
/// A rotation of `degrees` about `axis`.
Quat AngleAxis(float degrees, Vec3 axis);
/// The angle from `from` to `to` in degrees, 0..180.
float Angle(Vec3 from, Vec3 to);
/// The angle from `from` to `to` in degrees, -180..180, positive when turning about `axis` counter-clockwise.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// The shortest difference between two angles in degrees, -180..180.
float DeltaAngle(float current, float target);

float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
/// Turns `current` toward `target` by at most `maxDegrees`.
Quat RotateTowards(Quat current, Quat target, float maxDegrees);

/// A critically damped spring toward `target`; `velocity` is carried between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed = 1e30f);

bool PointInSphere(Vec3 point, Vec3 centre, float radius);
/// Distance on the ground plane, ignoring height.
float FlatDistance(Vec3 a, Vec3 b);
/// `v` with its length capped at `maxLength`.
Vec3 ClampLength(Vec3 v, float maxLength);
/// `v` scaled to length 1; zero stays zero.
Vec3 SafeNormalize(Vec3 v);

/// A key of a curve: time, value and the slopes on either side.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A value over time through Hermite keys; before the first key and after the last it holds their values, and a NaN
/// time gives the first key's.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static Curve Linear(float t0, float v0, float t1, float v1);
    /// A constant curve.
    static Curve Constant(float value);

    float Evaluate(float time) const;
    const std::vector<CurveKey>& Keys() const { return keys_; }
    std::vector<CurveKey>& Keys() { return keys_; }

private:
    std::vector<CurveKey> keys_;
};

} // namespace engine
