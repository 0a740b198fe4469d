// Lays children out along an arc: the fan of skill slots and reward cards.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
}

namespace game {

/// Arranges the object's children, active or not, in child order; a content action, run when the fan changes.
class ArcLayout final : public engine::Component {
public:
    static void Describe(engine::Type<ArcLayout>& type);

    /// One child sits at the centre; more spread evenly from the start angle over the arc, each turned to face out.
    void ArrangeChildren2D();

    /// Local units.
    float radius = 5;
    /// Degrees from the first child to the last.
    float arcAngle = 180;
    /// Degrees, counter-clockwise from the right, of the first child.
    float startOffsetAngle = 0;
};

} // namespace game
