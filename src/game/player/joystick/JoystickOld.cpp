/*
 * A floating stick whose base stays where the finger went down. WhenPointerDown places the base,
 * WhenDrag measures the finger from the base's centre, and WhenPointerUp returns input and knob to
 * zero. It has no show flag of its own: reading, changing and saving all go through the record of
 * Joystick.
 */
#include "game/player/joystick/JoystickOld.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/save/SaveLoadDataManager.h"

namespace game {

ENGINE_REGISTER(JoystickOld);

void JoystickOld::Describe(engine::Type<JoystickOld>& type) {
    type.Field("handleRange", &JoystickOld::handleRange);
    type.Field("deadZone", &JoystickOld::deadZone);
    type.Field("canvasGroup", &JoystickOld::canvasGroup);
    type.Field("background", &JoystickOld::background).Required();
    type.Field("handle", &JoystickOld::handle).Required();
}

// Both sticks keep one record: two copies under one key would overwrite each other at every save.
bool JoystickOld::JoystickShow() { return Joystick::JoystickShow(); }

void JoystickOld::SetJoystickShow(bool show) { Joystick::SetJoystickShow(show); }

// Builds the record from the shared flag, so it writes the same value under the same key as the
// save in Joystick.
void JoystickOld::Save() { SaveLoadDataManager::SaveValue(Joystick::SaveKey, JoystickSave{Joystick::JoystickShow()}); }

void JoystickOld::WhenCreated() {
    // The handler is static, so removing it first keeps one registration for all sticks of this
    // class.
    ApplicationLoader::SaveEvent.Remove(&JoystickOld::Save);
    ApplicationLoader::SaveEvent.Add(&JoystickOld::Save);
}

void JoystickOld::WhenStarted() {
    // A negative range would draw the knob opposite to the finger.
    handleRange = std::abs(handleRange);
    deadZone = std::abs(deadZone);
    background->pivot = engine::Vec2(0.5f);
    handle->anchorMin = handle->anchorMax = handle->pivot = engine::Vec2(0.5f);
    handle->anchoredPosition = engine::Vec2(0);
    Show(false);
}

void JoystickOld::Show(bool show) {
    // With the flag off the alpha is left alone, while the pointer methods go on steering.
    if (!JoystickShow() || !canvasGroup) return;
    engine::tween::Kill(*canvasGroup);
    engine::tween::Field(*canvasGroup, &engine::CanvasGroup::alpha, show ? 1.0f : 0.0f, Joystick::kFadeSeconds);
}

// The base's anchors are this area's bottom left, so its anchored position is its centre in canvas units.
engine::Vec2 JoystickOld::BaseOnScreen(float scale) const {
    const engine::RectTransform* area = GetObject().Get<engine::RectTransform>();
    const engine::Vec2 origin = area ? area->ScreenRect().min : engine::Vec2(0);
    return origin + background->anchoredPosition * scale;
}

void JoystickOld::WhenPointerDown(const engine::PointerEvent& event) {
    const float scale = event.scaleFactor > 0 ? event.scaleFactor : 1;
    const engine::RectTransform* area = GetObject().Get<engine::RectTransform>();
    const engine::Vec2 origin = area ? area->ScreenRect().min : engine::Vec2(0);
    background->anchorMin = background->anchorMax = engine::Vec2(0);
    // Pixels from the area's corner become canvas units: 300 pixels at a scale of 2 give 150.
    // BaseOnScreen does the reverse.
    background->anchoredPosition = (event.position - origin) / scale;
    Show(true);
}

void JoystickOld::WhenDrag(const engine::PointerEvent& event) {
    const float scale = event.scaleFactor > 0 ? event.scaleFactor : 1;
    const engine::Vec2 radius = background->Size() * 0.5f;
    const engine::Vec2 unit = radius * scale;
    // Guards the division below against a base without size.
    if (unit.x <= 0 || unit.y <= 0) return;
    // Each axis is clamped by itself. With a radius of 100 and a scale of 2, a finger 300 pixels
    // right and 100 up gives (1.5, 0.5), clamped to (1, 0.5).
    input = glm::clamp((event.position - BaseOnScreen(scale)) / unit, engine::Vec2(-1), engine::Vec2(1));
    const float length = glm::length(input);
    // That input is about 1.12 long, so the knob is drawn at roughly (0.89, 0.45) to stay in the
    // circle, while input keeps (1, 0.5).
    const engine::Vec2 shaped = length <= deadZone ? engine::Vec2(0) : length <= 1 ? input : input / length;
    // The range only scales how far the knob is drawn from the centre; the input does not depend
    // on it.
    handle->anchoredPosition = radius * shaped * handleRange;
}

void JoystickOld::WhenPointerUp(const engine::PointerEvent& event) {
    (void)event;
    Show(false);
    input = engine::Vec2(0);
    handle->anchoredPosition = engine::Vec2(0);
}

} // namespace game
