/*
 * Builds Bullet's sphere and answers thickness and closest-point queries from one scaled radius,
 * so all three agree on the size.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/World.h"

namespace engine {
namespace {

constexpr float kSmallestRadius = 0.005f;

// Scale (1, 3, 2) on radius 0.5 gives 1.5; a radius of 0 gives the floor of 0.005, so the shape
// never shrinks to a point.
float ScaledRadius(float radius, Vec3 scale) {
    return std::max(std::abs(radius) * std::max({scale.x, scale.y, scale.z}), kSmallestRadius);
}

} // namespace

ENGINE_REGISTER(SphereCollider);

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &SphereCollider::radius);
}

void SphereCollider::SetRadius(float metres) {
    if (radius == metres) return;
    radius = metres;
    ShapeChanged();
}

std::unique_ptr<btConvexShape> SphereCollider::MakeShape(Vec3 scale) const {
    return std::make_unique<btSphereShape>(ScaledRadius(radius, scale));
}

float SphereCollider::Thickness(Vec3 scale) const { return ScaledRadius(radius, scale); }

Vec3 SphereCollider::LocalClosestPoint(Vec3 local, Vec3 scale) const {
    const float r = ScaledRadius(radius, scale);
    const float distance = glm::length(local);
    // The division is reached only when distance exceeds r, so not at zero; with r 1.5, (3, 0, 0)
    // is pulled in to (1.5, 0, 0).
    return distance <= r ? local : local * (r / distance);
}

} // namespace engine
