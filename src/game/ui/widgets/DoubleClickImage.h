// An element that answers a double tap, or every tap when set to.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"
#include "engine/ui/Pointer.h"

namespace engine {
template <class T>
class Type;
}

namespace game {

/// Needs a graphic on its object to be hit; taps are timed on game time, so a pause between two taps still counts.
class DoubleClickImage final : public engine::Component, public engine::PointerClickHandler {
public:
    static void Describe(engine::Type<DoubleClickImage>& type);

    void WhenPointerClick(const engine::PointerEvent& event) override;

    /// Raised on the second of two taps less than `doubleClickDelay` apart, or on every tap with `oneClick`.
    engine::SceneEvent<> action;
    bool oneClick = false;
    /// Seconds of game time.
    float doubleClickDelay = 0.5f;

private:
    // Far in the past, so that the first tap is never the second of a pair.
    double lastClickTime = -1e9;
};

} // namespace game
