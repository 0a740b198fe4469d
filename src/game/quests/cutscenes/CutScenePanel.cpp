/*
 * Drives the overlay's curtain, skip button, hint and tap detection, handing skips to the two
 * actions given to Init. Whole-screen showing and fading go to the showables, and every one except
 * the panel and the curtain may be missing. Each frame reads the touches in one of two modes: the
 * quick-tap mode follows a single finger from down to up, while the taken-over mode counts each
 * new finger at once. Switching the taken-over mode off switches the quick taps off as well, so
 * Hide leaves neither running.
 */
#include "game/quests/cutscenes/CutScenePanel.h"

#include "engine/platform/Input.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/quests/story/StorySkipButton.h"
#include "game/ui/showable/ShowableComponent.h"

namespace game {

ENGINE_REGISTER(CutScenePanel);

void CutScenePanel::Describe(engine::Type<CutScenePanel>& type) {
    type.Field("panelShowable", &CutScenePanel::panelShowable).Required();
    type.Field("curtainShowable", &CutScenePanel::curtainShowable).Required();
    type.Field("skipButtonShowable", &CutScenePanel::skipButtonShowable);
    type.Field("skipDialogueTextShowable", &CutScenePanel::skipDialogueTextShowable);
    type.Field("skipPartButton", &CutScenePanel::skipPartButton);
    type.Field("skipButton", &CutScenePanel::skipButton);
}

void CutScenePanel::Init(engine::Callback<> skip, engine::Callback<> skipPart) {
    skipAction = skip;
    if (skipButton) skipButton->Init(skip);
    skipPartAction = skipPart;
    // Init can run again with new actions, so the listener is added only once. It goes through
    // OnSkipPart, which reads skipPartAction at the click, and so the latest action is the one
    // called.
    if (skipPartButton && !listening) {
        listening = true;
        skipPartButton->OnClick.Add({this, &CutScenePanel::OnSkipPart});
    }
}

void CutScenePanel::OnSkipPart() {
    if (skipPartAction) skipPartAction();
}

void CutScenePanel::Show() { panelShowable->ShowImmediately(); }

void CutScenePanel::Hide() {
    panelShowable->HideImmediately();
    SetSkipPartActive(false);
}

void CutScenePanel::ShowCurtain() { curtainShowable->Show(kCurtainIn); }

void CutScenePanel::HideCurtain() { curtainShowable->Hide({}, kCurtainOut, 0); }

void CutScenePanel::ShowHideCurtain(float delay) {
    curtainShowable->Show(kCurtainIn);
    // The panel hides in the curtain's callback, not right away, because hiding it here would cut
    // the fade short.
    curtainShowable->Hide({this, [this] { Hide(); }}, kCurtainOut, delay);
}

void CutScenePanel::ShowSkipButton() {
    if (skipButtonShowable) skipButtonShowable->Show(kFade);
    // The button may be shared with the story's other scenes, which hand it their own skips.
    if (skipButton) skipButton->Show(skipAction);
}

void CutScenePanel::HideSkipButton() {
    // Only one of the two is told to hide: a button that is showing hides itself, otherwise the
    // showable fades.
    if (skipButton && skipButton->IsShow())
        skipButton->Hide();
    else if (skipButtonShowable)
        skipButtonShowable->Hide({}, kFade, 0);
}

void CutScenePanel::ShowSkipDialogueText() {
    if (skipDialogueTextShowable) skipDialogueTextShowable->Show(kFade);
}

void CutScenePanel::HideSkipDialogueText() {
    if (skipDialogueTextShowable) skipDialogueTextShowable->Hide({}, kFade, 0);
}

void CutScenePanel::SetSkipPartActive(bool active) {
    skipPartActive = active;
    if (skipPartButton) skipPartButton->GetObject().SetActive(active);
    if (!active) SetSkipPartTaps(false);
}

void CutScenePanel::SetSkipPartTaps(bool active) {
    skipPartTaps = active;
    // Drops a finger being followed, so a touch begun before the switch can't finish as a tap
    // after it.
    tapFinger = -1;
}

bool CutScenePanel::OnSkipButton(engine::Vec2 point) const {
    if (!skipButton) return false;
    const auto* rect = skipButton->GetObject().Get<engine::RectTransform>();
    return rect && rect->ScreenRect().Contains(point);
}

void CutScenePanel::EveryFrame() {
    if (skipPartTaps && !skipPartActive) {
        // A steer is held or dragged; a tap is down and up again at once, where it went down.
        constexpr float kTapSeconds = 0.3f;
        constexpr float kTapReach = 24.0f;
        for (const engine::Touch& touch : engine::Input::Touches()) {
            // Only the first finger is followed. A second one going down meanwhile falls through
            // to the id check below and is ignored.
            if (touch.phase == engine::TouchPhase::Began && tapFinger < 0 && !OnSkipButton(touch.position)) {
                tapFinger = touch.id;
                tapFrom = touch.position;
                tapSince = engine::Time::RealNow();
                continue;
            }
            if (touch.id != tapFinger) continue;
            const engine::Vec2 away = touch.position - tapFrom;
            // Squared lengths avoid a root: 20 across and 10 up gives 500, within 576, and is
            // still a tap; 20 and 15 gives 625 and is not.
            const bool tooFar = away.x * away.x + away.y * away.y > kTapReach * kTapReach;
            const bool tooLong = engine::Time::RealNow() - tapSince > kTapSeconds;
            // Distance and time are checked before the lift, so a finger lifted too late or too
            // far away is dropped and never skips.
            if (touch.phase == engine::TouchPhase::Cancelled || tooFar || tooLong) {
                tapFinger = -1;
            } else if (touch.phase == engine::TouchPhase::Ended) {
                tapFinger = -1;
                OnSkipPart();
            }
        }
        return;
    }
    // With a skipPartButton present its click already calls OnSkipPart; reading touches too would
    // count one tap twice.
    if (!skipPartActive || skipPartButton) return;
    for (const engine::Touch& touch : engine::Input::Touches()) {
        if (touch.phase != engine::TouchPhase::Began || OnSkipButton(touch.position)) continue;
        OnSkipPart();
    }
}

} // namespace game
