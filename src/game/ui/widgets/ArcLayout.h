// Lays children out along an arc: the fan of skill slots and reward cards.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
}

namespace game {

/// Arranges the object's children, active or not, in child order, once when it starts and again whenever content
/// calls for it (after adding to the fan). Interface children move by their Transform's offset; the turn shows only
/// on world objects.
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

protected:
    void WhenStarted() override;
};

} // namespace game
