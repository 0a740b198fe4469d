/*
 * Fades a canvas group in after a delay and out on request, both on real time. Touches stay off
 * until a while after Show, and Hide turns them off at once. Both methods advance showCount, which
 * tells a late touch callback that it is out of date.
 */
#include "game/ui/presentation/DelayShow.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

ENGINE_REGISTER(DelayShow);

void DelayShow::Describe(engine::Type<DelayShow>& type) {
    type.Field("delayTime", &DelayShow::delayTime);
    type.Action("Show", &DelayShow::Show);
    type.Action("Hide", &DelayShow::Hide);
}

void DelayShow::WhenCreated() {
    engine::CanvasGroup* group = Get<engine::CanvasGroup>();
    canvasGroup = group ? *group : GetObject().Add<engine::CanvasGroup>();
    canvasGroup->alpha = 0;
    SetTouchable(false);
}

void DelayShow::SetTouchable(bool touchable) {
    canvasGroup->interactable = touchable;
    canvasGroup->blocksTouches = touchable;
}

void DelayShow::Show() {
    if (!canvasGroup) return;
    SetTouchable(false);
    // The callback keeps its own number: Show takes 1, a Hide before it fires makes the count 2,
    // and touches stay off.
    const int shown = ++showCount;
    engine::tween::Kill(*canvasGroup);
    engine::tween::Field(*canvasGroup, &engine::CanvasGroup::alpha, 1.0f, kShowSeconds)
        .Ease(engine::Easing::Linear)
        .Delay(delayTime)
        .SetRealTime();
    // kTouchDelay runs from the call to Show and does not wait for delayTime or the fade.
    engine::tween::Sequence()
        .AppendInterval(kTouchDelay)
        .AppendCallback({this,
                         [this, shown] {
                             if (shown == showCount) SetTouchable(true);
                         }})
        .SetRealTime();
}

void DelayShow::Hide() {
    if (!canvasGroup) return;
    ++showCount;
    engine::tween::Kill(*canvasGroup);
    engine::tween::Field(*canvasGroup, &engine::CanvasGroup::alpha, 0.0f, kHideSeconds)
        .Ease(engine::Easing::Linear)
        .SetRealTime();
    SetTouchable(false);
}

} // namespace game
