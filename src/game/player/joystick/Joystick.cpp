/*
 * Turns one finger into a direction and draws the stick under it. WhenPointerDown places the base
 * and remembers the touch, WhenDrag and EveryFrame both feed Follow, and WhenPointerUp clears the
 * input. The show flag lives apart from the sticks in one lazily loaded record, which is written
 * on ApplicationLoader::SaveEvent.
 */
#include "game/player/joystick/Joystick.h"

#include <cmath>

#include "engine/platform/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/save/SaveLoadDataManager.h"

namespace game {

namespace {

struct State {
    JoystickSave save;
    bool loaded = false;
};
// Made on first use by S and deleted by Reset, after which the next use loads the record afresh.
State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

// Loads once: the flag is set first, so a save raised meanwhile writes the record being loaded.
JoystickSave& Record() {
    State& s = S();
    if (!s.loaded) {
        s.loaded = true;
        // Without a saved record the default stays, so the stick is shown.
        if (SaveLoadDataManager::Contains(Joystick::SaveKey))
            s.save = SaveLoadDataManager::LoadValue<JoystickSave>(Joystick::SaveKey);
    }
    return s.save;
}

} // namespace

ENGINE_REGISTER(JoystickSave);
ENGINE_REGISTER(Joystick);

void JoystickSave::Describe(engine::Type<JoystickSave>& type) { type.Field("Show", &JoystickSave::Show); }

void Joystick::Describe(engine::Type<Joystick>& type) {
    type.Field("handleRange", &Joystick::handleRange);
    type.Field("deadZone", &Joystick::deadZone);
    type.Field("canvasGroup", &Joystick::canvasGroup);
    type.Field("background", &Joystick::background).Required();
    type.Field("handle", &Joystick::handle).Required();
}

bool Joystick::JoystickShow() { return Record().Show; }

// Also from the settings before any stick exists, so the change must reach the next save by itself.
void Joystick::SetJoystickShow(bool show) {
    Record().Show = show;
    // Removing before adding keeps Save registered once, however many sticks or settings changes
    // come by.
    ApplicationLoader::SaveEvent.Remove(&Joystick::Save);
    ApplicationLoader::SaveEvent.Add(&Joystick::Save);
}

void Joystick::Reset() {
    // Unhooked first: a save after the reset would otherwise load the record again through Record.
    ApplicationLoader::SaveEvent.Remove(&Joystick::Save);
    delete state;
    state = nullptr;
}

void Joystick::Save() { SaveLoadDataManager::SaveValue(SaveKey, Record()); }

void Joystick::WhenCreated() {
    Record();
    ApplicationLoader::SaveEvent.Remove(&Joystick::Save);
    ApplicationLoader::SaveEvent.Add(&Joystick::Save);
}

void Joystick::WhenStarted() {
    handleRange = std::abs(handleRange);
    deadZone = std::abs(deadZone);
    background->pivot = engine::Vec2(0.5f);
    // With anchors and pivot at the centre, an anchored position of zero puts the knob in the
    // middle of the base.
    handle->anchorMin = handle->anchorMax = handle->pivot = engine::Vec2(0.5f);
    handle->anchoredPosition = engine::Vec2(0);
    Show(false);
}

void Joystick::Show(bool show) {
    if (!JoystickShow() || !canvasGroup) return;
    // A fade still running would go on writing the same alpha against the new one.
    engine::tween::Kill(*canvasGroup);
    engine::tween::Field(*canvasGroup, &engine::CanvasGroup::alpha, show ? 1.0f : 0.0f, kFadeSeconds);
}

void Joystick::WhenPointerDown(const engine::PointerEvent& event) {
    // A second finger going down takes the stick over; drags and the lift of the first no longer
    // match and are ignored.
    touchId = event.touchId;
    // The scale is a divisor below, so zero or less becomes 1.
    scaleFactor = event.scaleFactor > 0 ? event.scaleFactor : 1;
    startTouchPosition = event.position;
    // The base's anchors are taken as this area's bottom left, so its position is the finger's in canvas units.
    const engine::RectTransform* area = GetObject().Get<engine::RectTransform>();
    const engine::Vec2 origin = area ? area->ScreenRect().min : engine::Vec2(0);
    background->anchorMin = background->anchorMax = engine::Vec2(0);
    background->anchoredPosition = (event.position - origin) / scaleFactor;
    input = engine::Vec2(0);
    handle->anchoredPosition = engine::Vec2(0);
    Show(true);
    isDragging = true;
}

void Joystick::WhenDrag(const engine::PointerEvent& event) {
    if (isDragging && event.touchId == touchId) Follow(event.position, scaleFactor);
}

// Movements below the drag threshold raise no drag event; the finger is read here too so the hero answers them.
void Joystick::EveryFrame() {
    if (!isDragging) return;
    if (const engine::Touch* touch = engine::Input::FindTouch(touchId)) Follow(touch->position, scaleFactor);
}

// Measures the finger in base radii from the start point and pulls start and base along once it
// passes handleRange. With a radius of 100, a scale of 2 and a range of 1, a finger 300 pixels to
// the right is at 1.5. The start moves by 100 pixels and the base by 50 canvas units, which brings
// the finger back to 1.
void Joystick::Follow(engine::Vec2 position, float scale) {
    const engine::Vec2 radius = background->Size() * 0.5f;
    const engine::Vec2 unit = radius * scale;
    // A base without size or a zero range would divide by zero below.
    if (unit.x <= 0 || unit.y <= 0 || handleRange <= 0) return;
    engine::Vec2 v = (position - startTouchPosition) / unit;
    const float m = glm::length(v);
    if (m > handleRange) {
        const engine::Vec2 n = m > 0.00001f ? v / m : engine::Vec2(0);
        const engine::Vec2 shift = unit * n * (m - handleRange);
        startTouchPosition += shift;
        background->anchoredPosition += shift / scale;
        v = (position - startTouchPosition) / unit;
    }
    // Dividing by the range makes the input reach 1 at the rim whatever the range is.
    input = glm::clamp(v / handleRange, engine::Vec2(-1), engine::Vec2(1));
    const float length = glm::length(input);
    // Only the knob uses the shaped value; input keeps the small movements inside the dead zone.
    const engine::Vec2 shaped = length <= deadZone ? engine::Vec2(0) : length <= 1 ? input : input / length;
    handle->anchoredPosition = radius * shaped * handleRange;
}

void Joystick::WhenPointerUp(const engine::PointerEvent& event) {
    // Another finger's lift must not release the stick.
    if (event.touchId != touchId) return;
    Show(false);
    // Horizontal, Vertical and Direction read this directly, so the hero would keep walking if it
    // stayed set.
    input = engine::Vec2(0);
    handle->anchoredPosition = engine::Vec2(0);
    isDragging = false;
    touchId = -1;
}

} // namespace game
