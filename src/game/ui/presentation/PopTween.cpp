/*
 * Builds a two-step scale sequence, with a leading interval if the delay is above zero, and
 * returns it so that callers can append a callback. It does not stop tweens already on the
 * transform, so callers kill those first.
 */
#include "game/ui/presentation/PopTween.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

engine::tween::SequenceTween& PopScale(engine::Transform& transform, engine::Vec3 peak, engine::Vec3 target,
                                       float swellSeconds, float settleSeconds, float delay) {
    engine::tween::SequenceTween& sequence = engine::tween::Sequence();
    if (delay > 0) sequence.AppendInterval(delay);
    sequence.Append(engine::tween::Scale(transform, peak, swellSeconds).Ease(engine::Easing::Linear))
        .Append(engine::tween::Scale(transform, target, settleSeconds).Ease(engine::Easing::Linear))
        .SetRealTime();
    return sequence;
}

} // namespace game
