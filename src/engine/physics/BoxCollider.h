// A box collider.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// An axis-aligned box in the object's own frame; `size` is the full edge length in the object's units.
class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec3 Size() const { return size; }
    void SetSize(Vec3 edges);

protected:
    std::unique_ptr<btConvexShape> MakeShape(Vec3 scale) const override;
    float Thickness(Vec3 scale) const override;
    Vec3 LocalClosestPoint(Vec3 local, Vec3 scale) const override;

private:
    Vec3 size{1};
};

} // namespace engine
