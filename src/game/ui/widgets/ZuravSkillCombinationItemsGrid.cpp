/*
 * Spreads the active children of a container evenly round a circle in the container's local plane.
 * It first collects the active ones, because their number sets the angle between neighbours, then
 * moves each to its place at once or by a tween. The component does not lay out on its own;
 * content or code has to ask for each layout.
 */
#include "game/ui/widgets/ZuravSkillCombinationItemsGrid.h"

#include <cmath>
#include <vector>

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

ENGINE_REGISTER(ZuravSkillCombinationItemsGrid);

namespace {
constexpr float kGlideSeconds = 0.7f;
}

void ZuravSkillCombinationItemsGrid::Describe(engine::Type<ZuravSkillCombinationItemsGrid>& type) {
    type.Field("parentContainer", &ZuravSkillCombinationItemsGrid::parentContainer);
    type.Field("radius", &ZuravSkillCombinationItemsGrid::radius);
    type.Action("PlaceObjectsInCircle", &ZuravSkillCombinationItemsGrid::PlaceObjectsInCircle);
    type.Action("PlaceObjectsInLine", &ZuravSkillCombinationItemsGrid::PlaceObjectsInLine);
}

void ZuravSkillCombinationItemsGrid::PlaceObjectsInCircle(bool smooth) {
    engine::Object& container = parentContainer ? *parentContainer : GetObject();
    std::vector<engine::Object*> shown;
    for (engine::Object* child : container.Children())
        if (child->ActiveSelf()) shown.push_back(child);
    // Also keeps the division below from a count of zero.
    if (shown.empty()) return;
    const float step = 360.0f / static_cast<float>(shown.size());
    for (std::size_t k = 0; k < shown.size(); ++k) {
        // Starts at 90 degrees and goes down: four children stand at 90, 0, -90 and -180, so top,
        // right, bottom and left.
        const float radians = (90.0f - step * static_cast<float>(k)) * engine::kDegToRad;
        const engine::Vec3 place{radius * std::cos(radians), radius * std::sin(radians), 0};
        engine::Transform& transform = shown[k]->GetTransform();
        if (smooth)
            engine::tween::Move(transform, place, kGlideSeconds, engine::tween::Space::Local);
        else
            transform.SetLocalPosition(place);
    }
}

} // namespace game
