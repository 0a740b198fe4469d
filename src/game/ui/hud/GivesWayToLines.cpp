/*
 * Compares, each frame, the screen boxes of what the panel shows with the areas of the spoken
 * lines, and moves the canvas group's alpha one step down or up by the result. Touches switch at
 * once, while the fade takes its time. Disabling makes the group fully visible and touchable
 * again, since no further frame would do it.
 */
#include "game/ui/hud/GivesWayToLines.h"

#include <algorithm>
#include <vector>

#include "engine/reflect/Type.h"
#include "engine/render/LabelKeepOut.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

ENGINE_REGISTER(GivesWayToLines);

void GivesWayToLines::Describe(engine::Type<GivesWayToLines>& type) {
    type.Field("fadeSeconds", &GivesWayToLines::fadeSeconds);
}

engine::CanvasGroup* GivesWayToLines::Group() {
    if (!group) group = GetObject().Get<engine::CanvasGroup>();
    return group.Get();
}

void GivesWayToLines::EveryFrame() {
    engine::CanvasGroup* fade = Group();
    const auto* rect = GetObject().Get<engine::RectTransform>();
    if (!fade || !rect) return;
    // What it shows: its shown children (an empty slot of a row covers nothing), or itself.
    std::vector<engine::PixelRect> shown;
    for (const engine::Object* child : GetObject().Children())
        if (const auto* part = child->Get<engine::RectTransform>(); part && child->ActiveSelf())
            shown.push_back(part->ScreenRect());
    if (shown.empty()) shown.push_back(rect->ScreenRect());
    const std::vector<engine::PixelRect> lines = engine::LabelKeepOut::SpokenAreas();
    const bool under = std::any_of(lines.begin(), lines.end(), [&shown](const engine::PixelRect& line) {
        return std::any_of(shown.begin(), shown.end(), [&line](const engine::PixelRect& own) {
            // The comparisons are strict: boxes that only share an edge do not overlap.
            return own.min.x < line.max.x && line.min.x < own.max.x && own.min.y < line.max.y && line.min.y < own.max.y;
        });
    });
    // With fadeSeconds at 0.2 and a frame of 0.05 s the step is 0.25, so four frames clear the
    // panel. Zero or less gives a step of 1, a switch within one frame.
    const float step = fadeSeconds > 0 ? engine::Time::UnscaledDelta() / fadeSeconds : 1.0f;
    fade->alpha = std::clamp(fade->alpha + (under ? -step : step), 0.0f, 1.0f);
    fade->interactable = !under;
    fade->blocksTouches = !under;
}

void GivesWayToLines::WhenDisabled() {
    if (engine::CanvasGroup* fade = Group()) {
        fade->alpha = 1;
        fade->interactable = true;
        fade->blocksTouches = true;
    }
}

} // namespace game
