// An attention pulse: a button swells and settles, then rests, over and over.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
namespace tween {
class SequenceTween;
}
} // namespace engine

namespace game {

/// Pulses on game time, so it rests while the game is paused; the settle after each swell is on real time.
class ButtonIdleAnimation final : public engine::Component {
public:
    static void Describe(engine::Type<ButtonIdleAnimation>& type);

    static constexpr float kSwell = 0.1f;
    static constexpr float kSwellSeconds = 0.25f;
    static constexpr float kDip = 0.2f;
    static constexpr float kSettleSeconds = 0.15f;

    /// From the start of a pulse, at the resting size.
    void StartAnim();
    void StopAnim();

protected:
    void WhenStarted() override;

private:
    void Settle();

    /// Seconds of rest between pulses.
    float intervalTime = 10;
    engine::Ref<engine::tween::SequenceTween> sequence;
    engine::Vec3 startScale{1};
};

} // namespace game
