/*
 * Runs a looping sequence of swell, settle and rest on the button's scale. The sequence owns the
 * swell and the waiting, while Settle starts separate tweens.
 */
#include "game/ui/showable/ButtonIdleAnimation.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

ENGINE_REGISTER(ButtonIdleAnimation);

void ButtonIdleAnimation::Describe(engine::Type<ButtonIdleAnimation>& type) {
    type.Field("intervalTime", &ButtonIdleAnimation::intervalTime);
    type.Action("StartAnim", &ButtonIdleAnimation::StartAnim);
    type.Action("StopAnim", &ButtonIdleAnimation::StopAnim);
}

void ButtonIdleAnimation::WhenStarted() {
    // The resting size that the later steps are measured from, so it is read before anything is
    // animated.
    startScale = GetTransform().LocalScale();
    engine::tween::SequenceTween& pulse = engine::tween::Sequence();
    pulse.Append(engine::tween::Scale(GetTransform(), startScale.x + kSwell, kSwellSeconds))
        .AppendCallback({this, &ButtonIdleAnimation::Settle})
        .AppendInterval(intervalTime)
        .Loops(-1, engine::tween::LoopType::Restart);
    pulse.KeepWhenComplete();
    sequence = pulse;
}

// From a resting scale of 1 the button has swelled to 1.1; it dips to 0.8 and returns to 1. The
// last tween takes the whole vector, which restores unequal axes.
void ButtonIdleAnimation::Settle() {
    engine::Transform& transform = GetTransform();
    const engine::Vec3 rest = startScale;
    engine::tween::Scale(transform, startScale.x - kDip, kSettleSeconds)
        .SetRealTime()
        .OnComplete({this, [this, rest] { engine::tween::Scale(GetTransform(), rest, kSettleSeconds).SetRealTime(); }});
}

void ButtonIdleAnimation::StartAnim() {
    GetTransform().SetLocalScale(startScale);
    if (sequence) sequence->Restart();
}

// A settle already under way is not part of the sequence and still runs to its end.
void ButtonIdleAnimation::StopAnim() {
    if (sequence) sequence->Pause();
}

} // namespace game
