// Fingers turned into pointer events on interface elements: each finger is followed on its own from down to up.
#pragma once

#include "engine/base/Math.h"

namespace engine {

class Object;

/// The element hit is found topmost first; each event then goes to the nearest component up the tree that
/// implements its handler, so a button's icon and label tap the button.
class Pointers {
public:
    /// Reads this frame's touches and raises the events; the frame's input phase runs it.
    static void Update();
    /// Screen pixels a finger must travel before a press becomes a drag: a fraction of the screen's height, so it
    /// is the same distance for the thumb on any screen.
    static float DragThreshold();
    /// True while some finger that went down on `object` (or a child of it) is still held.
    static bool IsHeld(const Object& object);
    /// Forgets every finger without raising anything; for tests.
    static void Reset();
};

} // namespace engine
