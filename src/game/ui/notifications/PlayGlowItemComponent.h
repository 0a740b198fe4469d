// A glow that pulses to point the player at a button.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
template <class T>
class Type;
} // namespace engine

namespace game {

/// Pulses on game time.
class PlayGlowItemComponent final : public engine::Component {
public:
    static void Describe(engine::Type<PlayGlowItemComponent>& type);

    static constexpr float kPulseSeconds = 0.3f;
    static constexpr int kShortPulses = 20;
    static constexpr float kFadeOutSeconds = 0.1f;

    /// Until stopped.
    void PlayGlowAnim();
    /// Twenty pulses, then it fades out.
    void PlayAndStopGlowAnim();
    void StopGlowAnim();

    /// The glow's own group, whose alpha pulses.
    engine::Ref<engine::CanvasGroup> canvasGroup;
};

} // namespace game
