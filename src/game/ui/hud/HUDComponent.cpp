#include "game/ui/hud/HUDComponent.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/player/death/PopupRewardPlayerRevive.h"
#include "game/ui/showable/ShowableComponent.h"
#include "game/ui/windows/WindowManager.h"

namespace game {
namespace {

struct State {
    engine::Ref<HUDComponent> instance;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

} // namespace

ENGINE_REGISTER(HUDComponent);

void HUDComponent::Describe(engine::Type<HUDComponent>& type) {
    type.Field("FadeImage", &HUDComponent::fadeImage);
    type.Field("PopupRewardPlayerRevive", &HUDComponent::popupRewardPlayerRevive);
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

void HUDComponent::ShowFade() {
    if (HUDComponent* hud = Instance(); hud && hud->fadeImage) hud->fadeImage->SetActive(true);
}

void HUDComponent::HideFade() {
    if (HUDComponent* hud = Instance(); hud && hud->fadeImage) hud->fadeImage->SetActive(false);
}

bool HUDComponent::IsShown() { return Showable().IsShow(); }

ShowableComponent& HUDComponent::Showable() {
    if (!showable) {
        ShowableComponent* own = Get<ShowableComponent>();
        showable = own ? *own : GetObject().Add<ShowableComponent>();
    }
    return *showable;
}

void HUDComponent::WhenCreated() {
    S().instance = *this;
    Showable();
    WindowManager::OnCloseWindow.Add({this, &HUDComponent::OnCloseWindow});
}

void HUDComponent::WhenDestroyed() { WindowManager::OnCloseWindow.Remove({this, &HUDComponent::OnCloseWindow}); }

// The HUD waits under the loading screen until the first world is ready.
void HUDComponent::OnCloseWindow(WindowType type) {
    if (type != WindowType::LoadingWindow) return;
    WindowManager::OnCloseWindow.Remove({this, &HUDComponent::OnCloseWindow});
    Show();
}

} // namespace game
