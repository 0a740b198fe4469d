#include "game/ui/hud/WorldLabelKeepOut.h"

#include <cstdint>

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

// A panel whose parts are all switched off (the train's level off the train, the offers' row with no offer in it)
// draws nothing, and keeps nothing out either.
bool DrawsSomething(const engine::Object& object) {
    if (const auto* graphic = object.Get<engine::Graphic>(); graphic && graphic->Enabled() && graphic->color.a > 0)
        return true;
    for (const engine::Object* child : object.Children())
        if (child->ActiveSelf() && DrawsSomething(*child)) return true;
    return false;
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
        if (!area || !area->GetObject().ActiveInHierarchy() || !Seen(area->GetObject()) ||
            !DrawsSomething(area->GetObject()))
            continue;
        engine::PixelRect rect = area->ScreenRect();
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
