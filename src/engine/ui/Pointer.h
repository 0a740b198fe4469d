// What a widget implements to hear fingers. Each finger is its own pointer; several may act in one frame.
#pragma once

#include "engine/base/Math.h"

namespace engine {

class Object;

/// One finger's event; positions in screen pixels, origin bottom left.
struct PointerEvent {
    int touchId = 0;
    Vec2 position{0};
    /// Movement since the last event of this finger.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// Screen pixels per canvas unit of the canvas that was hit, to turn deltas into canvas units.
    float scaleFactor = 1;
    /// The object the finger went down on, or null.
    Object* pressed = nullptr;
};

/// The finger went down on this element (or a child without its own handler).
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void WhenPointerDown(const PointerEvent& event) = 0;
};

/// The finger that went down here was lifted, wherever it is now.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void WhenPointerUp(const PointerEvent& event) = 0;
};

/// Down and up on the same element without dragging away.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void WhenPointerClick(const PointerEvent& event) = 0;
};

/// A finger came over this element, or left it (moved away or lifted).
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void WhenPointerEnter(const PointerEvent& event) = 0;
    virtual void WhenPointerExit(const PointerEvent& event) = 0;
};

/// Drags: a finger that moved farther than the drag threshold; once a drag begins, a click is cancelled unless
/// the dragged element is the pressed one.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void WhenBeginDrag(const PointerEvent& event) { (void)event; }
    virtual void WhenDrag(const PointerEvent& event) = 0;
    virtual void WhenEndDrag(const PointerEvent& event) { (void)event; }
};

} // namespace engine
