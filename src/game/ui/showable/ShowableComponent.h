// The one way a panel shows and hides: a fade of its canvas group that switches its taps with it.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
template <class T>
class Type;
} // namespace engine

namespace game {

/// Fades on real time, so panels work while the game is paused. Needs a CanvasGroup on its object (one is added
/// when missing); the starting alpha is whatever the scene gives it, and it counts as hidden until shown.
class ShowableComponent final : public engine::Component {
public:
    static void Describe(engine::Type<ShowableComponent>& type);

    static constexpr float kFadeSeconds = 0.25f;

    /// Nothing, and no `onComplete`, when already shown; otherwise drops any running fade or pending hide.
    void Show(engine::Callback<> onComplete = {}, float duration = kFadeSeconds);
    void Show(float duration) { Show({}, duration); }
    /// Nothing when hidden and fully transparent. With a `delay` the panel stays tappable until the fade ends;
    /// without one it stops taking taps at once.
    void Hide(engine::Callback<> onComplete, float duration = kFadeSeconds, float delay = 0);
    void Hide(float delay = 0) { Hide({}, kFadeSeconds, delay); }
    void ShowImmediately();
    void HideImmediately();

    bool IsShow() const { return isShow; }
    engine::CanvasGroup& CanvasGroup();

protected:
    void WhenCreated() override;

private:
    void SetTouchable(bool touchable);
    void AfterHide(engine::Callback<> onComplete);

    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool isShow = false;
};

} // namespace game
