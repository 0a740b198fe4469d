/*
 * Keeps a box or cylinder registered with the navigation service while the component is enabled,
 * and works out the world bounds it covers. Both setters end by removing and adding the obstacle
 * again, so the service meets the new shape.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/Transform.h"

namespace engine {

ENGINE_REGISTER(NavObstacle);

void NavObstacle::Describe(Type<NavObstacle>& type) {
    type.Field("shape", &NavObstacle::shape);
    type.Field("center", &NavObstacle::center);
    type.Field("size", &NavObstacle::size);
    type.Field("radius", &NavObstacle::radius);
    type.Field("height", &NavObstacle::height);
}

void NavObstacle::SetBox(Vec3 boxCenter, Vec3 boxSize) {
    shape = NavShape::Box;
    center = boxCenter;
    size = boxSize;
    Changed();
}

void NavObstacle::SetCylinder(Vec3 baseCenter, float cylinderRadius, float cylinderHeight) {
    shape = NavShape::Cylinder;
    center = baseCenter;
    radius = cylinderRadius;
    height = cylinderHeight;
    Changed();
}

NavBounds NavObstacle::WorldBounds() const {
    const Transform& transform = GetTransform();
    // The cylinder stays upright however the object is turned. Radius 0.5 and height 2 under scale
    // (2,3,1) become radius 1 and height 6.
    if (shape == NavShape::Cylinder) {
        const Vec3 scale = glm::abs(transform.LossyScale());
        const float worldRadius = radius * std::max(scale.x, scale.z);
        const Vec3 base = transform.TransformPoint(center);
        return {base - Vec3(worldRadius, 0, worldRadius), base + Vec3(worldRadius, height * scale.y, worldRadius)};
    }
    const Vec3 half = glm::abs(size) * 0.5f;
    NavBounds bounds{Vec3(1e30f), Vec3(-1e30f)};
    // The bits of i pick the signs: 5 is +x, -y, +z. All eight corners count, since rotation can
    // make any of them the outermost.
    for (int i = 0; i < 8; ++i)
        bounds.Include(transform.TransformPoint(
            center + Vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z)));
    return bounds;
}

void NavObstacle::WhenEnabled() { Navigation::AddObstacle(*this); }

void NavObstacle::WhenDisabled() { Navigation::RemoveObstacle(*this); }

void NavObstacle::Changed() {
    // While inactive nothing is registered; enabling later adds the obstacle with the current
    // fields.
    if (!IsActiveAndEnabled()) return;
    WhenDisabled();
    WhenEnabled();
}

} // namespace engine
