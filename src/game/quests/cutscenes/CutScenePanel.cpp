#include "game/quests/cutscenes/CutScenePanel.h"

#include "engine/platform/Input.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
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
    curtainShowable->Hide({this, [this] { Hide(); }}, kCurtainOut, delay);
}

void CutScenePanel::ShowSkipButton() {
    if (skipButtonShowable) skipButtonShowable->Show(kFade);
    // The button may be shared with the story's other scenes, which hand it their own skips.
    if (skipButton) skipButton->Show(skipAction);
}

void CutScenePanel::HideSkipButton() {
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
}

void CutScenePanel::EveryFrame() {
    if (!skipPartActive || skipPartButton) return;
    for (const engine::Touch& touch : engine::Input::Touches()) {
        if (touch.phase != engine::TouchPhase::Began) continue;
        if (skipButton)
            if (const auto* rect = skipButton->GetObject().Get<engine::RectTransform>();
                rect && rect->ScreenRect().Contains(touch.position))
                continue;
        OnSkipPart();
    }
}

} // namespace game
