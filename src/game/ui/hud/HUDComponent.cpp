/*
 * Fades the HUD and a separate black screen, each through its own ShowableComponent, and gives
 * other code its panels. The static calls go through Instance, which WhenCreated fills and a
 * search by type refills. Callbacks given to ShowFade wait in the shared state until the black is
 * full, HideFade is called or the HUD is destroyed; each of these runs the whole queue through
 * RunOnBlack. The flag fadeShown holds what was last asked for, not how far the fade has come.
 */
#include "game/ui/hud/HUDComponent.h"

#include <vector>

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "game/player/death/PopupRewardPlayerRevive.h"
#include "game/player/rage/ComboPanel.h"
#include "game/progression/hud/HealthPanel.h"
#include "game/quests/panel/QuestPanel.h"
#include "game/ui/hud/ResourcesPanel.h"
#include "game/ui/markers/TargetLocationPanel.h"
#include "game/ui/showable/ShowableComponent.h"
#include "game/ui/windows/WindowManager.h"

namespace game {
namespace {

struct State {
    engine::Ref<HUDComponent> instance;
    /// Waiting for the screen to finish darkening.
    std::vector<engine::Callback<>> onBlack;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

void RunOnBlack() {
    std::vector<engine::Callback<>> waiting;
    // Swapped out before running, so a callback may call ShowFade again: what it adds goes into
    // the emptied queue, not into the vector being walked.
    waiting.swap(S().onBlack);
    for (engine::Callback<>& action : waiting) action();
}

} // namespace

ENGINE_REGISTER(HUDComponent);

void HUDComponent::Describe(engine::Type<HUDComponent>& type) {
    type.Field("showable", &HUDComponent::showable);
    type.Field("MapButton", &HUDComponent::mapButton);
    type.Field("ResourcesPanel", &HUDComponent::resourcesPanel);
    type.Field("LevelPanel", &HUDComponent::levelPanel);
    type.Field("QuestPanel", &HUDComponent::questPanel);
    type.Field("PopupRewardPlayerRevive", &HUDComponent::popupRewardPlayerRevive);
    type.Field("ActiveEventsPanel", &HUDComponent::activeEventsPanel);
    type.Field("ComboPanel", &HUDComponent::comboPanel);
    type.Field("HealthPanel", &HUDComponent::healthPanel);
    type.Field("SpellsPanel", &HUDComponent::spellsPanel);
    type.Field("FadeImage", &HUDComponent::fadeImage);
    type.Field("Fade", &HUDComponent::fade);
    type.Field("TargetLocationPanel", &HUDComponent::targetLocationPanel);
}

HUDComponent* HUDComponent::Instance() {
    State& s = S();
    if (!s.instance)
        if (HUDComponent* found = engine::FindAny<HUDComponent>(true)) s.instance = *found;
    return s.instance.Get();
}

void HUDComponent::Show() {
    if (HUDComponent* hud = Instance()) hud->Showable().Show();
}

void HUDComponent::Hide() {
    if (HUDComponent* hud = Instance()) hud->Showable().Hide(0.0f);
}

void HUDComponent::ShowFade(engine::Callback<> onBlack) {
    HUDComponent* hud = Instance();
    ShowableComponent* fade = hud ? hud->FadeShowable() : nullptr;
    if (!fade) {
        onBlack();
        return;
    }
    // Set before a callback can run, so a HideFade called from inside onBlack finds the flag up
    // and takes effect.
    hud->fadeShown = true;
    if (fade->IsShow() && fade->CanvasGroup().alpha >= 1) {
        onBlack();
        return;
    }
    S().onBlack.push_back(std::move(onBlack));
    // The screen is still darkening: this call only joins the queue, which the end of the running
    // fade empties.
    if (fade->IsShow()) return;
    // AfterFadeHidden leaves the image inactive, so it has to be switched on again before it can
    // fade in.
    hud->fadeImage->SetActive(true);
    fade->Show(engine::Unowned([] { RunOnBlack(); }), kFadeSeconds);
}

void HUDComponent::HideFade() {
    HUDComponent* hud = Instance();
    ShowableComponent* fade = hud ? hud->FadeShowable() : nullptr;
    if (!fade || !hud->fadeShown) return;
    // Cleared before the queue runs, so a callback that calls HideFade itself returns at once
    // instead of starting a second fade.
    hud->fadeShown = false;
    // Whoever waited for the black still gets it, in order, before the screen clears.
    RunOnBlack();
    fade->Hide({hud, &HUDComponent::AfterFadeHidden}, kFadeSeconds);
}

bool HUDComponent::IsFadeShown() {
    HUDComponent* hud = Instance();
    return hud && hud->fadeShown;
}

void HUDComponent::AfterFadeHidden() {
    // A ShowFade during the clearing raises fadeShown again; the image must then stay active, or
    // the new black would vanish.
    if (!fadeShown && fadeImage) fadeImage->SetActive(false);
}

bool HUDComponent::IsShown() { return Showable().IsShow(); }

QuestPanel* HUDComponent::GetQuestPanel() {
    if (!questPanel)
        if (QuestPanel* found = engine::FindAny<QuestPanel>(true)) questPanel = *found;
    return questPanel.Get();
}

ShowableComponent& HUDComponent::Showable() {
    if (!showable) {
        ShowableComponent* own = Get<ShowableComponent>();
        showable = own ? *own : GetObject().Add<ShowableComponent>();
    }
    return *showable;
}

ShowableComponent* HUDComponent::FadeShowable() {
    if (!fadeImage) return nullptr;
    if (!fade) {
        ShowableComponent* own = fadeImage->Get<ShowableComponent>();
        fade = own ? *own : fadeImage->Add<ShowableComponent>();
    }
    return fade.Get();
}

void HUDComponent::WhenCreated() {
    S().instance = *this;
    Showable();
    WindowManager::OnCloseWindow.Add({this, &HUDComponent::OnCloseWindow});
}

void HUDComponent::WhenDestroyed() {
    WindowManager::OnCloseWindow.Remove({this, &HUDComponent::OnCloseWindow});
    // Callbacks still waiting are run here, so that code which continues only after the black is
    // not left hanging when the HUD goes.
    RunOnBlack();
}

// The HUD waits under the loading screen until the first world is ready.
void HUDComponent::OnCloseWindow(WindowType type) {
    if (type != WindowType::LoadingWindow) return;
    // Without this, a later close of the loading window would bring back a HUD that had been
    // hidden since.
    WindowManager::OnCloseWindow.Remove({this, &HUDComponent::OnCloseWindow});
    Show();
}

} // namespace game
