/*
 * Fades a touch-blocking overlay in and out through its canvas group and brings it back at each
 * level preparation. Show and Hide set the flag and the touch blocking at once; only the alpha
 * follows, over kFadeSeconds, through FadeTo. The listener added at start is taken off at
 * destruction.
 */
#include "game/ui/hints/TutorialPanel.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/boot/GameManager.h"

namespace game {

ENGINE_REGISTER(TutorialPanel);

namespace {

struct State {
    engine::Ref<TutorialPanel> instance;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State;
    return *state;
}

} // namespace

void TutorialPanel::Describe(engine::Type<TutorialPanel>& type) {
    type.Field("canvasGroup", &TutorialPanel::canvasGroup).Required();
    type.Action("Show", &TutorialPanel::Show);
    type.Action("Hide", &TutorialPanel::Hide);
    type.Action("HidePanel", &TutorialPanel::HidePanel);
}

TutorialPanel* TutorialPanel::Instance() {
    State& s = S();
    if (!s.instance)
        if (TutorialPanel* found = engine::FindAny<TutorialPanel>(true)) s.instance = *found;
    return s.instance.Get();
}

void TutorialPanel::WhenStarted() {
    GameManager::OnPrepareLevel.Add({this, &TutorialPanel::OnPrepareLevel});
    Show();
}

void TutorialPanel::WhenDestroyed() { GameManager::OnPrepareLevel.Remove({this, &TutorialPanel::OnPrepareLevel}); }

void TutorialPanel::OnPrepareLevel(int) { Show(); }

void TutorialPanel::FadeTo(float alpha) {
    engine::CanvasGroup& group = *canvasGroup;
    // Without this, a Hide during the 0.15 s of a Show would leave two tweens writing the same
    // alpha.
    engine::tween::Kill(group);
    engine::tween::Field(group, &engine::CanvasGroup::alpha, alpha, kFadeSeconds);
}

void TutorialPanel::Show() {
    shown = true;
    canvasGroup->blocksTouches = true;
    FadeTo(1);
}

void TutorialPanel::Hide() {
    shown = false;
    canvasGroup->blocksTouches = false;
    FadeTo(0);
}

void TutorialPanel::HidePanel() {
    // Hidden before the tap is announced, so listeners of OnTap already find IsShown() false.
    Hide();
    GameManager::OnTap();
}

} // namespace game
