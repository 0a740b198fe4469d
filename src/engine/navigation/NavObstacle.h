// A box or a cylinder that cuts its footprint out of the navigation mesh while it is enabled.
#pragma once

#include "engine/navigation/NavTypes.h"
#include "engine/scene/Component.h"

namespace engine {

/// Carves while enabled on an active object; moving it carves again where it stands. The tiles under it are
/// baked again at the end of the frame, or at once by the next query.
class NavObstacle final : public Component {
public:
    static void Describe(Type<NavObstacle>& type);

    NavShape Shape() const { return shape; }
    /// The box in the object's space; meaningful for the box shape.
    NavBox Box() const { return {center, size}; }
    /// A box of full extent `size` around `center`, in the object's space; it turns with the object.
    void SetBox(Vec3 center, Vec3 size);
    /// An upright cylinder of `radius` and `height` whose base centre is `center`, metres.
    void SetCylinder(Vec3 center, float radius, float height);
    /// The carved volume in world space.
    NavBounds WorldBounds() const;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    friend class Navigation;
    void Changed();

    NavShape shape = NavShape::Box;
    Vec3 center{0, 0.5f, 0};
    Vec3 size{1};
    float radius = 0.5f;
    float height = 2;
};

} // namespace engine
