// The floating stick: it appears where the finger goes down and trails the finger beyond its rim.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace game {

/// Whether the stick is drawn; saved under "Joystick".
struct JoystickSave {
    bool Show = true;

    static void Describe(engine::Type<JoystickSave>& type);
};

/// Sits on a screen-wide touch area. The input is in -1..1 per axis, measured from where the finger went down,
/// and answers every finger movement, however small: the dead zone only keeps the knob drawn at the centre.
class Joystick final : public engine::Component,
                       public engine::PointerDownHandler,
                       public engine::PointerUpHandler,
                       public engine::DragHandler {
public:
    static void Describe(engine::Type<Joystick>& type);

    static constexpr std::string_view SaveKey = "Joystick";
    /// Seconds the stick takes to fade in or out.
    static constexpr float kFadeSeconds = 0.15f;

    /// Base radii the finger may go before the base follows it; stored as its size.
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

    /// The saved flag; the record loads on first use.
    static bool JoystickShow();
    /// Written at the next save event. While false the stick keeps its authored transparency but still steers.
    static void SetJoystickShow(bool show);
    /// Forgets the loaded record, as a restart does; for tests.
    static void Reset();

    void WhenPointerDown(const engine::PointerEvent& event) override;
    void WhenDrag(const engine::PointerEvent& event) override;
    void WhenPointerUp(const engine::PointerEvent& event) override;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EveryFrame() override;
    void Follow(engine::Vec2 position, float scaleFactor);
    void Show(bool show);
    static void Save();

    engine::Vec2 input{0};
    engine::Vec2 startTouchPosition{0};
    float scaleFactor = 1;
    int touchId = -1;
    bool isDragging = false;
};

} // namespace game
