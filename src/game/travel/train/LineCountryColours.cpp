#include "game/travel/train/LineCountryColours.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "game/core/boot/LevelsManager.h"

namespace game {

ENGINE_REGISTER(LineCountryColours);

void LineCountryColours::Describe(engine::Type<LineCountryColours>& type) {
    type.Field("tints", &LineCountryColours::tints);
    type.Field("glows", &LineCountryColours::glows);
}

// The level counter moves on as the train departs, so the station it names is the one ahead.
void LineCountryColours::AfterFrame() {
    const int levelId = LevelsManager::GetLevelId();
    if (levelId != shown) Paint(levelId);
}

void LineCountryColours::Paint(int levelId) {
    shown = levelId;
    auto pick = [levelId](const std::vector<engine::Color>& list, engine::Color fallback) {
        if (list.empty()) return fallback;
        return list[std::size_t(std::clamp(levelId, 0, int(list.size()) - 1))];
    };
    const engine::Color tint = pick(tints, engine::Color{});
    const engine::Color glow = pick(glows, engine::Color{0, 0, 0, 0});
    for (engine::MeshRenderer* renderer : GetObject().GetAllInChildren<engine::MeshRenderer>(true)) {
        renderer->color = tint;
        renderer->emissionColor = glow;
    }
}

} // namespace game
