/*
 * Turns edge lengths into the half edges that the Bullet shape, the thickness and the nearest
 * point all share, so the three agree at any scale.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/World.h"

namespace engine {
namespace {

// Bullet cannot take a flat box; a sheet of paper is this thick.
constexpr float kThinnestHalfEdge = 0.005f;

// An edge of 2 at scale 3 gives 3; an edge of 0 gives 0.005. The sign is dropped from size only,
// so scale must come in non-negative.
Vec3 HalfEdges(Vec3 size, Vec3 scale) { return glm::max(glm::abs(size) * scale * 0.5f, Vec3(kThinnestHalfEdge)); }

} // namespace

ENGINE_REGISTER(BoxCollider);

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>();
    type.Field("size", &BoxCollider::size);
}

void BoxCollider::SetSize(Vec3 edges) {
    if (size == edges) return;
    size = edges;
    ShapeChanged();
}

std::unique_ptr<btConvexShape> BoxCollider::MakeShape(Vec3 scale) const {
    return std::make_unique<btBoxShape>(ToBullet(HalfEdges(size, scale)));
}

float BoxCollider::Thickness(Vec3 scale) const {
    const Vec3 half = HalfEdges(size, scale);
    return std::min({half.x, half.y, half.z});
}

Vec3 BoxCollider::LocalClosestPoint(Vec3 local, Vec3 scale) const {
    const Vec3 half = HalfEdges(size, scale);
    // The clamp leaves a point inside the box unchanged, as ClosestPoint promises.
    return glm::clamp(local, -half, half);
}

} // namespace engine
