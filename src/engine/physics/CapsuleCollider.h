// A capsule collider.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

ENGINE_ENUM(CapsuleAxis, int, X = 0, Y = 1, Z = 2);

/// A capsule along one local axis; `height` is end to end, caps included, and never less than the diameter.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float metres);
    float Height() const { return height; }
    void SetHeight(float metres);
    CapsuleAxis Direction() const { return direction; }
    void SetDirection(CapsuleAxis axisOf);

protected:
    std::unique_ptr<btConvexShape> MakeShape(Vec3 scale) const override;
    float Thickness(Vec3 scale) const override;
    Vec3 LocalClosestPoint(Vec3 local, Vec3 scale) const override;

private:
    float radius = 0.5f;
    float height = 2.0f;
    CapsuleAxis direction = CapsuleAxis::Y;
};

} // namespace engine
