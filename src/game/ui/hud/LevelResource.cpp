/*
 * Hands a station's list of resource ids to the HUD's resource panel at start and answers
 * questions about that list. The optional keeps an absent list apart from an empty one: the
 * fallback applies only to the first, so with an empty list IsAvailablePanelResource is false for
 * every id.
 */
#include "game/ui/hud/LevelResource.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "game/core/data/StaticIds.h"
#include "game/ui/hud/ResourcesPanel.h"

namespace game {

ENGINE_REGISTER(LevelResource);

void LevelResource::Describe(engine::Type<LevelResource>& type) {
    type.Field("AvailableWorldPanelResources", &LevelResource::AvailableWorldPanelResources);
}

std::vector<int> LevelResource::GetAvailableWorldPanelResources() const {
    return AvailableWorldPanelResources.value_or(std::vector<int>{StaticIds::Gold});
}

bool LevelResource::IsAvailablePanelResource(int resourceId) const {
    const std::vector<int> ids = GetAvailableWorldPanelResources();
    return std::find(ids.begin(), ids.end(), resourceId) != ids.end();
}

void LevelResource::WhenStarted() {
    // Filled before the panel call, which dereferences the optional.
    if (!AvailableWorldPanelResources) AvailableWorldPanelResources = std::vector<int>{StaticIds::Gold};
    if (ResourcesPanel* panel = ResourcesPanel::Instance())
        panel->UpdateResourceLevelPanel(*AvailableWorldPanelResources);
}

} // namespace game
