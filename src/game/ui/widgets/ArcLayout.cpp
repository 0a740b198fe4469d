/*
 * Places the children of its object on an arc by polar coordinates. WhenStarted runs the layout
 * once, and Describe also exposes it as an action, so it can be run again after the children
 * change.
 */
#include "game/ui/widgets/ArcLayout.h"

#include <cmath>

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace game {

ENGINE_REGISTER(ArcLayout);

void ArcLayout::Describe(engine::Type<ArcLayout>& type) {
    type.Field("radius", &ArcLayout::radius);
    type.Field("arcAngle", &ArcLayout::arcAngle);
    type.Field("startOffsetAngle", &ArcLayout::startOffsetAngle);
    type.Action("ArrangeChildren2D", &ArcLayout::ArrangeChildren2D);
}

void ArcLayout::WhenStarted() { ArrangeChildren2D(); }

void ArcLayout::ArrangeChildren2D() {
    const auto children = GetObject().Children();
    if (children.empty()) return;
    // Handled apart because the step below divides by the count less one; the child's rotation is
    // left as it is.
    if (children.size() == 1) {
        children[0]->GetTransform().SetLocalPosition(engine::Vec3(0));
        return;
    }
    // Both ends are occupied: five children over 180 degrees stand 45 apart.
    const float step = arcAngle / static_cast<float>(children.size() - 1);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float degrees = step * static_cast<float>(i) + startOffsetAngle;
        const float radians = degrees * engine::kDegToRad;
        engine::Transform& transform = children[i]->GetTransform();
        transform.SetLocalPosition({radius * std::cos(radians), radius * std::sin(radians), 0});
        transform.SetLocalEulerAngles({0, 0, degrees + 90});
    }
}

} // namespace game
