/*
 * Turns touches into down, up, click, hover and drag calls on UI components, keeping one record
 * per finger between frames. Update brings the layout up to date, then routes each touch by its
 * phase. Press looks up the down, click and drag handlers, and later phases keep using them
 * wherever the finger goes, while hover is looked up afresh as it moves. Send checks a target
 * again before calling it, since an earlier call may have disabled it.
 */
#include "engine/ui/Pointers.h"

#include "engine/base/Guarded.h"
#include "engine/base/OrderedMap.h"
#include "engine/platform/Input.h"
#include "engine/render/Draw2D.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

constexpr float kDragThresholdShare = 0.012f;

struct Finger {
    Vec2 pressPosition{0};
    Vec2 position{0};
    float scaleFactor = 1;
    Ref<Object> pressedObject;
    Ref<Component> down;
    Ref<Component> click;
    Ref<Component> drag;
    Ref<Component> hover;
    bool dragging = false;
    /// It went down on an element that takes no pointer event at all.
    bool swallowed = false;
};

struct State {
    OrderedMap<int, Finger> fingers;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

/// The nearest active, enabled component implementing `Handler` on `from` or above it.
template <class Handler>
Component* FindHandler(Object* from) {
    for (Object* at = from; at; at = at->Parent()) {
        // Components are checked before the canvas test below, so a handler on the canvas object
        // itself is still found, but nothing above it is.
        for (const auto& component : at->Components())
            if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled()) return component.get();
        if (at->Get<Canvas>()) break;
    }
    return nullptr;
}

template <class Handler, class Call>
void Send(const Ref<Component>& target, const char* where, Call&& call) {
    Component* component = target.Get();
    if (!component || !component->IsActiveAndEnabled()) return;
    // The cast is dereferenced unchecked, so a target must have been found with the same Handler
    // type.
    Guarded(where, component, [&] { call(*dynamic_cast<Handler*>(component)); });
}

PointerEvent MakeEvent(const Touch& touch, const Finger& finger) {
    return {
        touch.id, touch.position, touch.delta, finger.pressPosition, finger.scaleFactor, finger.pressedObject.Get()};
}

void Hover(Finger& finger, Object* hit, const PointerEvent& event) {
    const Ref<Component> now(FindHandler<PointerEnterHandler>(hit));
    if (now == finger.hover) return;
    // The old element hears the exit before the new one hears the enter. A null hit sends only the
    // exit.
    Send<PointerEnterHandler>(finger.hover, "pointer exit", [&](auto& h) { h.WhenPointerExit(event); });
    finger.hover = now;
    Send<PointerEnterHandler>(finger.hover, "pointer enter", [&](auto& h) { h.WhenPointerEnter(event); });
}

void Press(Finger& finger, const Touch& touch) {
    Object* hit = Ui::HitTest(touch.position);
    finger.pressPosition = touch.position;
    finger.pressedObject = hit;
    if (hit)
        if (const auto* rect = hit->Get<RectTransform>())
            if (const Canvas* canvas = rect->GetCanvas()) finger.scaleFactor = canvas->ScaleFactor();
    // Each kind is searched for separately, so a button inside a scrolling list can take the click
    // while the list takes the drag.
    finger.down = FindHandler<PointerDownHandler>(hit);
    finger.click = FindHandler<PointerClickHandler>(hit);
    finger.drag = FindHandler<DragHandler>(hit);
    // A press on empty space does not count as swallowed and is not handed on later.
    finger.swallowed = hit && !finger.down && !finger.click && !finger.drag;
    const PointerEvent event = MakeEvent(touch, finger);
    Hover(finger, hit, event);
    Send<PointerDownHandler>(finger.down, "pointer down", [&](auto& h) { h.WhenPointerDown(event); });
}

void Move(Finger& finger, const Touch& touch) {
    const PointerEvent event = MakeEvent(touch, finger);
    Hover(finger, Ui::HitTest(touch.position), event);
    // Distance is taken from the press point, so slow movement adds up over many frames. The first
    // drag call follows the begin call with the same event.
    if (!finger.dragging && finger.drag &&
        glm::length(touch.position - finger.pressPosition) >= Pointers::DragThreshold()) {
        finger.dragging = true;
        // Dragging a list away from a button under the finger must not press the button.
        if (!finger.click.SameAs(finger.drag.Get())) finger.click.Reset();
        Send<DragHandler>(finger.drag, "drag begin", [&](auto& h) { h.WhenBeginDrag(event); });
    }
    if (finger.dragging) Send<DragHandler>(finger.drag, "drag", [&](auto& h) { h.WhenDrag(event); });
}

/// A finger that went down on something that takes no pointer (a blackout that swallows taps) is handed, still held,
/// to whatever takes it once that something has gone from under it: a thumb kept on the screen through a fade steers
/// the moment the fade lifts. It counts from where it went down, so a thumb already pushed keeps pushing; and being no
/// tap, it clicks nothing.
bool TakeHeld(Finger& finger, const Touch& touch) {
    if (!finger.swallowed) return false;
    Object* under = Ui::HitTest(finger.pressPosition);
    // The same element still covers the press point, so the finger goes on waiting.
    if (under && under == finger.pressedObject.Get()) return false;
    if (!FindHandler<PointerDownHandler>(under) && !FindHandler<DragHandler>(under)) return false;
    Touch down = touch;
    down.position = finger.pressPosition;
    down.delta = Vec2(0);
    // Pressing at the original point finds a handler this time, which clears `swallowed`, so the
    // hand-over happens once.
    Press(finger, down);
    // Must follow Press, which has just filled in a click handler.
    finger.click.Reset();
    // Moves on to the real position, so a finger already past the threshold starts dragging at
    // once.
    Move(finger, touch);
    return true;
}

void Release(Finger& finger, const Touch& touch, bool cancelled) {
    const PointerEvent event = MakeEvent(touch, finger);
    Send<PointerUpHandler>(finger.down, "pointer up", [&](auto& h) { h.WhenPointerUp(event); });
    // A drag that began may have cleared the click. Otherwise the lift must resolve to the same
    // click handler as the press.
    if (!cancelled && finger.click) {
        const Ref<Component> under(FindHandler<PointerClickHandler>(Ui::HitTest(touch.position)));
        if (under == finger.click)
            Send<PointerClickHandler>(finger.click, "pointer click", [&](auto& h) { h.WhenPointerClick(event); });
    }
    if (finger.dragging) Send<DragHandler>(finger.drag, "drag end", [&](auto& h) { h.WhenEndDrag(event); });
    Hover(finger, nullptr, event);
}

} // namespace

float Pointers::DragThreshold() {
    // A screen 1000 pixels high gives 12 pixels; one 300 high would give 3.6 and gets the minimum
    // of 4.
    return std::max(4.0f, static_cast<float>(Draw2D::ScreenSize().y) * kDragThresholdShare);
}

void Pointers::Update() {
    State& s = S();
    // Only a finger asks where things are on screen.
    if (Input::Touches().empty()) return;
    Ui::UpdateLayout();
    for (const Touch& touch : Input::Touches()) {
        switch (touch.phase) {
        case TouchPhase::Began:
            // Press does not clear `dragging`, so a reused touch id needs a fresh record.
            s.fingers.Erase(touch.id);
            Press(s.fingers[touch.id], touch);
            break;
        case TouchPhase::Moved:
            if (Finger* finger = s.fingers.Find(touch.id))
                if (!TakeHeld(*finger, touch)) Move(*finger, touch);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            if (Finger* finger = s.fingers.Find(touch.id)) {
                // The last movement is delivered before the release, so it can still start a drag
                // and cancel the click.
                if (touch.delta != Vec2(0)) Move(*finger, touch);
                Release(*finger, touch, touch.phase == TouchPhase::Cancelled);
                s.fingers.Erase(touch.id);
            }
            break;
        case TouchPhase::Stationary:
            // What covered the press point can vanish while the finger rests, so a still finger is
            // checked too.
            if (Finger* finger = s.fingers.Find(touch.id)) TakeHeld(*finger, touch);
            break;
        }
    }
}

bool Pointers::IsHeld(const Object& object) {
    for (const auto& [id, finger] : S().fingers) {
        const Object* pressed = finger.pressedObject.Get();
        // Pressing a descendant counts as holding the object.
        if (pressed && (pressed == &object || pressed->IsChildOf(object))) return true;
    }
    return false;
}

// Forgets the fingers without sending up, exit or drag end. Their later touches find no record and
// are ignored until a new Began.
void Pointers::Reset() { S().fingers = {}; }

} // namespace engine
