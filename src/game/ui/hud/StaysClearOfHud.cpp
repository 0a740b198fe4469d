#include "game/ui/hud/StaysClearOfHud.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/reflect/Type.h"
#include "engine/render/LabelKeepOut.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

std::optional<float> HeightClearOf(const engine::PixelRect& box, std::span<const engine::PixelRect> keepOff,
                                   float screenHeight, float gap) {
    const float half = (box.max.y - box.min.y) * 0.5f;
    const float rest = box.min.y + half;
    if (half * 2 > screenHeight) return std::nullopt;
    // Only what lies across the box's width is in its way, grown by the gap.
    std::vector<engine::PixelRect> across;
    for (const engine::PixelRect& other : keepOff)
        if (other.min.x < box.max.x + gap && box.min.x - gap < other.max.x && other.min.y < other.max.y)
            across.push_back({other.min - engine::Vec2(gap), other.max + engine::Vec2(gap)});
    const auto clear = [&](float middle) {
        if (middle - half < -0.5f || middle + half > screenHeight + 0.5f) return false;
        for (const engine::PixelRect& other : across)
            if (middle - half < other.max.y - 0.01f && other.min.y + 0.01f < middle + half) return false;
        return true;
    };
    // The free heights run between the edges of what is in the way and the screen's, so the nearest one is its own
    // height or stands against one of those edges.
    std::vector<float> places{rest, half, screenHeight - half};
    for (const engine::PixelRect& other : across) {
        places.push_back(other.max.y + half);
        places.push_back(other.min.y - half);
    }
    std::optional<float> best;
    for (const float middle : places)
        if (clear(middle) && (!best || std::abs(middle - rest) < std::abs(*best - rest))) best = middle;
    return best;
}

ENGINE_REGISTER(StaysClearOfHud);

void StaysClearOfHud::Describe(engine::Type<StaysClearOfHud>& type) {
    type.Field("gap", &StaysClearOfHud::gap);
    type.Field("speed", &StaysClearOfHud::speed);
}

void StaysClearOfHud::WhenEnabled() { Place(true); }

void StaysClearOfHud::EveryFrame() { Place(false); }

void StaysClearOfHud::Place(bool snap) {
    auto* rect = GetObject().Get<engine::RectTransform>();
    const engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    if (!rect || !canvas || canvas->ScaleFactor() <= 0) return;
    const float perUnit = canvas->ScaleFactor();
    if (!restY) restY = rect->anchoredPosition.y;
    const float fromRest = (*restY - rect->anchoredPosition.y) * perUnit;
    engine::PixelRect box = rect->ScreenRect();
    box.min.y += fromRest;
    box.max.y += fromRest;
    const std::vector<engine::PixelRect> panels = engine::LabelKeepOut::LastingAreas();
    std::vector<engine::PixelRect> keepOff = panels;
    const std::vector<engine::PixelRect> figures = engine::LabelKeepOut::FigureAreas();
    keepOff.insert(keepOff.end(), figures.begin(), figures.end());
    const float screenHeight = static_cast<float>(engine::Draw2D::ScreenSize().y);
    // Where no height is clear of him too (a short screen), over him rather than over the HUD's timers.
    std::optional<float> middle = HeightClearOf(box, keepOff, screenHeight, gap * perUnit);
    if (!middle) middle = HeightClearOf(box, panels, screenHeight, gap * perUnit);
    const float wanted = *restY + (middle ? *middle - (box.min.y + box.max.y) * 0.5f : 0.0f) / perUnit;
    const float step = wanted - rect->anchoredPosition.y;
    const float most = snap ? std::abs(step) : speed * engine::Time::UnscaledDelta();
    rect->anchoredPosition.y += std::clamp(step, -most, most);
}

} // namespace game
