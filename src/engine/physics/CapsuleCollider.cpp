/*
 * Reduces radius, height and axis at a given scale to a cap radius and a straight middle, and
 * derives the Bullet shape, the thickness and the nearest point from that pair. Setters flag the
 * shape only when a value really changes.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/World.h"

namespace engine {
namespace {

constexpr float kSmallestRadius = 0.005f;

struct Proportions {
    float radius;
    float straight; // the length between the two caps' centres
};

Proportions Scaled(float radius, float height, CapsuleAxis direction, Vec3 scale) {
    const int along = static_cast<int>(direction);
    // The enum's values double as vector indices; for Z (2) the modulo picks 0 and 1.
    const float across = std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    const float r = std::max(std::abs(radius) * across, kSmallestRadius);
    const float h = std::abs(height) * scale[along];
    return {r, std::max(h - 2 * r, 0.0f)};
}

} // namespace

ENGINE_REGISTER(CapsuleCollider);

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &CapsuleCollider::radius);
    type.Field("height", &CapsuleCollider::height);
    type.Field("direction", &CapsuleCollider::direction);
}

void CapsuleCollider::SetRadius(float metres) {
    if (radius == metres) return;
    radius = metres;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float metres) {
    if (height == metres) return;
    height = metres;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleAxis axisOf) {
    if (direction == axisOf) return;
    direction = axisOf;
    ShapeChanged();
}

std::unique_ptr<btConvexShape> CapsuleCollider::MakeShape(Vec3 scale) const {
    const Proportions p = Scaled(radius, height, direction, scale);
    switch (direction) {
    case CapsuleAxis::X:
        return std::make_unique<btCapsuleShapeX>(p.radius, p.straight);
    case CapsuleAxis::Z:
        return std::make_unique<btCapsuleShapeZ>(p.radius, p.straight);
    case CapsuleAxis::Y:
        break;
    }
    // Bullet's plain capsule stands along Y, so that case breaks out to here.
    return std::make_unique<btCapsuleShape>(p.radius, p.straight);
}

float CapsuleCollider::Thickness(Vec3 scale) const { return Scaled(radius, height, direction, scale).radius; }

Vec3 CapsuleCollider::LocalClosestPoint(Vec3 local, Vec3 scale) const {
    const Proportions p = Scaled(radius, height, direction, scale);
    const int along = static_cast<int>(direction);
    // The nearest point of the capsule's spine, then out to its skin.
    Vec3 spine(0);
    spine[along] = std::clamp(local[along], -p.straight / 2, p.straight / 2);
    const Vec3 out = local - spine;
    const float distance = glm::length(out);
    // A point on the spine has distance 0 and returns early, since the radius is at least 0.005;
    // the division never meets zero.
    return distance <= p.radius ? local : spine + out * (p.radius / distance);
}

} // namespace engine
