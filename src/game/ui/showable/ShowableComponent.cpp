/*
 * Fades a panel by moving its canvas group's alpha towards 1 or 0, and switches taps along with
 * it. isShow flips when a fade starts, not when it ends, so it tells the latest request while
 * alpha tells what is on screen; the hide methods check both.
 */
#include "game/ui/showable/ShowableComponent.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

ENGINE_REGISTER(ShowableComponent);

void ShowableComponent::Describe(engine::Type<ShowableComponent>& type) { (void)type; }

void ShowableComponent::WhenCreated() { CanvasGroup(); }

// Looks the group up once and keeps it, adding one if the object has none, so the result can be
// used without a null check.
engine::CanvasGroup& ShowableComponent::CanvasGroup() {
    if (!canvasGroup) {
        engine::CanvasGroup* group = Get<engine::CanvasGroup>();
        canvasGroup = group ? *group : GetObject().Add<engine::CanvasGroup>();
    }
    return *canvasGroup;
}

void ShowableComponent::SetTouchable(bool touchable) {
    CanvasGroup().interactable = touchable;
    CanvasGroup().blocksTouches = touchable;
}

void ShowableComponent::Show(engine::Callback<> onComplete, float duration) {
    if (isShow) return;
    isShow = true;
    engine::CanvasGroup& group = CanvasGroup();
    engine::tween::Kill(group);
    engine::tween::Field(group, &engine::CanvasGroup::alpha, 1.0f, duration)
        .Ease(engine::Easing::Linear)
        .SetRealTime()
        .OnComplete(std::move(onComplete));
    SetTouchable(true);
}

void ShowableComponent::Hide(engine::Callback<> onComplete, float duration, float delay) {
    engine::CanvasGroup& group = CanvasGroup();
    // A panel the scene left visible has isShow false but alpha above 0, so it can still be
    // hidden.
    if (!isShow && group.alpha <= 0) return;
    isShow = false;
    if (delay == 0) {
        engine::tween::Kill(group);
        SetTouchable(false);
    }
    engine::tween::Field(group, &engine::CanvasGroup::alpha, 0.0f, duration)
        .Ease(engine::Easing::Linear)
        .SetRealTime()
        .Delay(delay)
        .OnComplete({this, [this, onComplete = std::move(onComplete)] {
                         // Taps go off before the callback, so a Show made from it has the last
                         // word.
                         SetTouchable(false);
                         onComplete();
                     }});
}

void ShowableComponent::ShowImmediately() {
    if (isShow) return;
    isShow = true;
    // A fade left running would go on changing alpha after it is set here.
    engine::tween::Kill(CanvasGroup());
    CanvasGroup().alpha = 1;
    SetTouchable(true);
}

void ShowableComponent::HideImmediately() {
    if (!isShow && CanvasGroup().alpha <= 0) return;
    isShow = false;
    engine::tween::Kill(CanvasGroup());
    CanvasGroup().alpha = 0;
    SetTouchable(false);
}

} // namespace game
