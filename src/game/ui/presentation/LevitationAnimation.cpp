/*
 * Records the element's anchored position when created, then from start runs a routine that plays
 * a settle, rise and sink sequence each cycle. Without a rect transform no routine starts.
 */
#include "game/ui/presentation/LevitationAnimation.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace game {

ENGINE_REGISTER(LevitationAnimation);

void LevitationAnimation::Describe(engine::Type<LevitationAnimation>& type) {
    type.Field("delay", &LevitationAnimation::delay);
}

void LevitationAnimation::WhenCreated() {
    if (engine::RectTransform* rect = Get<engine::RectTransform>()) {
        rectTransform = *rect;
        startPos = rect->anchoredPosition;
    }
}

void LevitationAnimation::WhenStarted() {
    if (rectTransform) StartRoutine(Float());
}

engine::Routine LevitationAnimation::Float() {
    // Both ends come from the recorded position and not the current one, so a move cut short does
    // not make the element drift.
    const engine::Vec2 low = startPos;
    const engine::Vec2 high = startPos + engine::Vec2(0, kRise);
    for (;;) {
        engine::RectTransform* rect = rectTransform.Get();
        if (!rect) co_return;
        // The steps add up to 4.5 s but the cycle is 4.25 s, so at normal game speed the sink is
        // cut with 0.25 s to go, about 30 × 0.25 / 1.75 = 4.3 units above the low point. The next
        // settle step covers that remainder.
        engine::tween::Kill(*rect);
        engine::tween::Sequence()
            .Append(engine::tween::Field(*rect, &engine::RectTransform::anchoredPosition, low, kSettleSeconds)
                        .Ease(engine::Easing::Linear))
            .Append(engine::tween::Field(*rect, &engine::RectTransform::anchoredPosition, high, kRiseSeconds)
                        .Ease(engine::Easing::Linear))
            .Append(engine::tween::Field(*rect, &engine::RectTransform::anchoredPosition, low, kSinkSeconds)
                        .Ease(engine::Easing::Linear))
            .SetRealTime();
        co_await engine::Seconds(kCycleSeconds);
    }
}

} // namespace game
