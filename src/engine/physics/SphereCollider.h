// A sphere collider.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A sphere; an unevenly scaled object gets the sphere of its largest scale, as a sphere cannot stretch.
class SphereCollider final : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float metres);

protected:
    std::unique_ptr<btConvexShape> MakeShape(Vec3 scale) const override;
    float Thickness(Vec3 scale) const override;
    Vec3 LocalClosestPoint(Vec3 local, Vec3 scale) const override;

private:
    float radius = 0.5f;
};

} // namespace engine
