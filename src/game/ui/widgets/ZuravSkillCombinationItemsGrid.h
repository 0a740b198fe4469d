// Places the active pieces of a skill combination round a circle, clockwise from the top.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
template <class T>
class Type;
} // namespace engine

namespace game {

/// Inactive children keep their places and are left out of the count, so the circle always closes evenly.
class ZuravSkillCombinationItemsGrid final : public engine::Component {
public:
    static void Describe(engine::Type<ZuravSkillCombinationItemsGrid>& type);

    /// With `smooth` the children glide there over 0.7 s; else they jump.
    void PlaceObjectsInCircle(bool smooth = false);
    /// Kept for content that wires it; the grid has no line form.
    void PlaceObjectsInLine() {}

    /// The object whose children are placed; this object when not set.
    engine::Ref<engine::Object> parentContainer;
    /// Local units.
    float radius = 200;
};

} // namespace game
