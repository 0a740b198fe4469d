/*
 * Turns pointer clicks into events: a click enters at WhenPointerClick, must pass IsInteractable,
 * and ends in OnClick or in a flipped toggle. SetOn does not ask IsInteractable, so code can still
 * set a greyed-out toggle.
 */
#include "engine/ui/Button.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"

namespace engine {

ENGINE_REGISTER(Button);
ENGINE_REGISTER(Toggle);

void Button::Describe(Type<Button>& type) {
    type.Base<Selectable>();
    type.Field("onClick", &Button::OnClick);
    type.Action("Click", &Button::Click);
}

void Button::Click() {
    if (IsInteractable()) OnClick.Raise();
}

void Button::WhenPointerClick(const PointerEvent&) { Click(); }

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Selectable>();
    type.Field("isOn", &Toggle::isOn_);
    type.Field("checkmark", &Toggle::checkmark);
    type.Field("onValueChanged", &Toggle::OnValueChanged);
}

void Toggle::WhenCreated() {
    if (checkmark) checkmark->SetActive(isOn_);
}

void Toggle::SetOn(bool on, bool notify) {
    // Done before the early return, so a checkmark assigned late is corrected even when the state
    // stays the same.
    if (checkmark) checkmark->SetActive(on);
    if (on == isOn_) return;
    // Stored before raising, so a listener that reads IsOn sees the new state.
    isOn_ = on;
    if (notify) OnValueChanged.Raise(on);
}

void Toggle::WhenPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetOn(!isOn_);
}

} // namespace engine
