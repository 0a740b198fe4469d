// The first stick the game shipped with: its base stays where the finger went down and never follows it.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"
#include "game/player/joystick/Joystick.h"

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace game {

/// Kept for scenes built around it; nothing looks it up and the hero is steered by `Joystick`. The input is the
/// finger's offset from the base's centre in base radii, clamped to -1..1 per axis, and a drag is read even
/// without a pointer down before it.
class JoystickOld final : public engine::Component,
                          public engine::PointerDownHandler,
                          public engine::PointerUpHandler,
                          public engine::DragHandler {
public:
    static void Describe(engine::Type<JoystickOld>& type);

    /// Base radii the knob may be drawn away from the centre; stored as its size.
    float handleRange = 1;
    /// Input length below which the knob is drawn at the centre.
    float deadZone = 0;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    /// The base, a child of this element; its pivot is put at its centre.
    engine::Ref<engine::RectTransform> background;
    /// The knob, a child of the base.
    engine::Ref<engine::RectTransform> handle;

    float Horizontal() const { return input.x; }
    float Vertical() const { return input.y; }
    engine::Vec2 Direction() const { return input; }

    /// The stick's one saved record, shared with `Joystick`; loads on first use.
    static bool JoystickShow();
    /// Written at the next save event.
    static void SetJoystickShow(bool show);

    void WhenPointerDown(const engine::PointerEvent& event) override;
    void WhenDrag(const engine::PointerEvent& event) override;
    void WhenPointerUp(const engine::PointerEvent& event) override;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void Show(bool show);
    engine::Vec2 BaseOnScreen(float scale) const;
    static void Save();

    engine::Vec2 input{0};
};

} // namespace game
