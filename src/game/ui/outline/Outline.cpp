/*
 * Writes its colour and width over the rims of the renderers found in its object and children, and
 * keeps the earlier values in `saved`. Apply can run many times while enabled, from WhenEnabled
 * and the setters; Restore puts the kept values back once on disabling.
 */
#include "game/ui/outline/Outline.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER(Outline);

void Outline::Describe(engine::Type<Outline>& type) {
    type.Field("color", &Outline::color);
    type.Field("width", &Outline::width);
}

void Outline::SetColor(const engine::Color& value) {
    color = value;
    if (Enabled()) Apply();
}

void Outline::SetWidth(float value) {
    width = value;
    if (Enabled()) Apply();
}

void Outline::WhenEnabled() { Apply(); }

void Outline::WhenDisabled() { Restore(); }

void Outline::Apply() {
    for (engine::MeshRenderer* renderer : GetObject().GetAllInChildren<engine::MeshRenderer>(true)) {
        // A rim is saved on first meeting only. Saved again after a SetColor, this component's own
        // rim would pass for the original.
        const bool known = std::any_of(saved.begin(), saved.end(),
                                       [renderer](const Saved& entry) { return entry.renderer.Get() == renderer; });
        if (!known)
            saved.push_back(
                {engine::Ref<engine::MeshRenderer>(renderer), renderer->outlineColor, renderer->outlineWidth});
        renderer->outlineColor = color;
        // The default width of 2 gives 0.03 metres.
        renderer->outlineWidth = width * kMetresPerWidth;
    }
}

void Outline::Restore() {
    for (const Saved& entry : saved) {
        // A renderer destroyed in the meantime is skipped.
        if (engine::MeshRenderer* renderer = entry.renderer.Get()) {
            renderer->outlineColor = entry.color;
            renderer->outlineWidth = entry.width;
        }
    }
    saved.clear();
}

} // namespace game
