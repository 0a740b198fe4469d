/*
 * Keeps the pressed state and, after each frame, writes the tinted colour into the Graphic on the
 * same object. Since that overwrites the graphic's own colour, the untinted one is kept in
 * baseColor_, and applied_ remembers the last write so that a colour set from outside can be told
 * apart.
 */
#include "engine/ui/Selectable.h"

#include "engine/reflect/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Describe(Type<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable);
    type.Field("pressedTint", &Selectable::pressedTint);
    type.Field("disabledTint", &Selectable::disabledTint);
}

bool Selectable::IsInteractable() const { return interactable && GroupsAllowInteraction(GetObject()); }

// A press that begins while use is not allowed never counts as pressed, even if use is allowed
// before the finger lifts.
void Selectable::WhenPointerDown(const PointerEvent&) { pressed_ = IsInteractable(); }
void Selectable::WhenPointerUp(const PointerEvent&) { pressed_ = false; }

void Selectable::AfterFrame() {
    auto* graphic = Get<Graphic>();
    if (!graphic) return;
    // Game code may recolour the graphic at any time; the tint then applies to its new colour.
    if (graphic->color != applied_) baseColor_ = graphic->color;
    const Color tint = !IsInteractable() ? disabledTint : pressed_ ? pressedTint : Color{};
    // Multiplied from the base colour rather than the current one, or the graphic would darken
    // further each frame.
    applied_ = {baseColor_.r * tint.r, baseColor_.g * tint.g, baseColor_.b * tint.b, baseColor_.a * tint.a};
    graphic->color = applied_;
}

} // namespace engine
