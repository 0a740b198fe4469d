#include "game/ui/hud/WorldLabelKeepOut.h"

#include <cstdint>
#include <optional>

#include "engine/reflect/Type.h"
#include "engine/render/LabelKeepOut.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

constexpr float kUnseenAlpha = 0.01f;

// A panel faded out to nothing (the quest card during the intro or a cut-scene) keeps nothing out.
bool Seen(const engine::Object& object) {
    float alpha = 1;
    for (const engine::Object* at = &object; at; at = at->Parent())
        if (const auto* group = at->Get<engine::CanvasGroup>(); group && group->Enabled()) {
            alpha *= group->alpha;
            if (group->ignoreParentGroups) break;
        }
    return alpha > kUnseenAlpha;
}

// The box round what a panel draws: a panel whose parts are all switched off (the train's level off the train, the
// offers' row with no offer in it) keeps nothing out, and one laid out wider than what it shows (the spell buttons'
// row with a slot still to come, the offers' row with one offer) keeps out only round what shows.
std::optional<engine::PixelRect> DrawnBox(const engine::Object& object) {
    std::optional<engine::PixelRect> box;
    if (const auto* graphic = object.Get<engine::Graphic>(); graphic && graphic->Enabled() && graphic->color.a > 0)
        if (const auto* rect = object.Get<engine::RectTransform>()) box = rect->ScreenRect();
    for (const engine::Object* child : object.Children()) {
        if (!child->ActiveSelf()) continue;
        // A part faded out by its own group (the weapons' strip while it is shut) shows nothing.
        if (const auto* group = child->Get<engine::CanvasGroup>();
            group && group->Enabled() && group->alpha <= kUnseenAlpha)
            continue;
        if (const std::optional<engine::PixelRect> inner = DrawnBox(*child))
            box = box ? engine::PixelRect{glm::min(box->min, inner->min), glm::max(box->max, inner->max)} : *inner;
    }
    return box;
}

} // namespace

ENGINE_REGISTER(WorldLabelKeepOut);

void WorldLabelKeepOut::Describe(engine::Type<WorldLabelKeepOut>& type) {
    type.Field("areas", &WorldLabelKeepOut::areas);
    type.Field("margin", &WorldLabelKeepOut::margin);
    type.Field("passing", &WorldLabelKeepOut::passing);
}

void WorldLabelKeepOut::AfterFrame() {
    std::vector<engine::PixelRect> shown;
    for (const engine::Ref<engine::RectTransform>& area : areas) {
        if (!area || !area->GetObject().ActiveInHierarchy() || !Seen(area->GetObject())) continue;
        const std::optional<engine::PixelRect> drawn = DrawnBox(area->GetObject());
        if (!drawn) continue;
        engine::PixelRect rect = *drawn;
        const engine::Canvas* canvas = area->GetCanvas();
        const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
        rect.min -= engine::Vec2(margin * scale);
        rect.max += engine::Vec2(margin * scale);
        shown.push_back(rect);
    }
    engine::LabelKeepOut::Set(reinterpret_cast<std::uintptr_t>(this), std::move(shown),
                              passing ? engine::KeepOutStay::Passing : engine::KeepOutStay::Lasting);
}

void WorldLabelKeepOut::WhenDisabled() { engine::LabelKeepOut::Clear(reinterpret_cast<std::uintptr_t>(this)); }

} // namespace game
