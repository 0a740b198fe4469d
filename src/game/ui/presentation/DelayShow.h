// A panel that fades in a moment after it is asked to, and only then takes taps.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
template <class T>
class Type;
} // namespace engine

namespace game {

/// Starts transparent and untappable. Fades on real time; called from scene events.
class DelayShow final : public engine::Component {
public:
    static void Describe(engine::Type<DelayShow>& type);

    static constexpr float kShowSeconds = 1;
    static constexpr float kHideSeconds = 0.2f;
    /// Real seconds after Show before taps count, whatever the delay: a tap meant for what was there before
    /// does not land on it.
    static constexpr float kTouchDelay = 0.7f;

    /// Seconds before the fade in starts.
    float delayTime = 0;

    void Show();
    void Hide();

protected:
    void WhenCreated() override;

private:
    void SetTouchable(bool touchable);
    engine::Ref<engine::CanvasGroup> canvasGroup;
    /// Counts the calls, so that a hide cancels the taps a show has still to allow.
    int showCount = 0;
};

} // namespace game
