/*
 * Runs one revive offer at a time around isReviveNow. OpenReward sets the flag, pauses the game
 * and keeps the caller's callback; Watched or Decline clears the flag and answers that callback
 * with true or false. While the flag is set, EveryFrame advances the countdown and declines when
 * the time is up. Both answers go through Close, which unpauses and hides before the callback
 * runs. CanRevive decides from a saved first-death flag and an unsaved cooldown time.
 */
#include "game/player/death/PopupRewardPlayerRevive.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Format.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/health/Health.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/locale/LocalesManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/PauseManager.h"
#include "game/core/time/UnixTime.h"
#include "game/player/death/PlayerDeath.h"
#include "game/ui/ads/WatchRewardedButton.h"
#include "game/ui/notifications/GameNotifications.h"
#include "game/ui/showable/ShowableComponent.h"

namespace game {

namespace {

constexpr std::string_view kTitle = "Revive now?";
// Below this fill (1.5 s in) a tap beside the pop-up counts as a refusal.
constexpr float kBackTapFill = 0.85f;
constexpr float kNotReadySeconds = 4;

} // namespace

ENGINE_REGISTER(PopupRewardPlayerRevive);

void PopupRewardPlayerRevive::Describe(engine::Type<PopupRewardPlayerRevive>& type) {
    type.Field("showable", &PopupRewardPlayerRevive::showable);
    type.Field("content", &PopupRewardPlayerRevive::content);
    type.Field("rewardedButton", &PopupRewardPlayerRevive::rewardedButton).Required();
    type.Field("backTapCloseButton", &PopupRewardPlayerRevive::backTapCloseButton);
    type.Field("closeButton", &PopupRewardPlayerRevive::closeButton);
    type.Field("timeText", &PopupRewardPlayerRevive::timeText);
    type.Field("titleText", &PopupRewardPlayerRevive::titleText);
    type.Field("fillImage", &PopupRewardPlayerRevive::fillImage);
}

void PopupRewardPlayerRevive::WhenCreated() {
    if (!showable) showable = Get<ShowableComponent>();
    // Subscribed before the check below, and removed again in WhenDestroyed with the same object
    // and method pair.
    WorldManager::OnInitialization.Add({this, &PopupRewardPlayerRevive::OnWorldInitialization});
    // A HUD made after the world woke would otherwise never learn whose death it offers to undo.
    if (const WorldManager* world = WorldManager::Instance(); world && world->IsInitialization())
        OnWorldInitialization();
    Health::SetRevivePopUp(this);
}

void PopupRewardPlayerRevive::WhenStarted() {
    Hide();
    // Hide comes first because it passes the callback that switches the body off; HideImmediately
    // is given none.
    if (showable) showable->HideImmediately();
    if (titleText) titleText->SetText(LocalesManager::Locale(kTitle));
    if (rewardedButton)
        rewardedButton->Init({this, &PopupRewardPlayerRevive::Watched},
                             {this, &PopupRewardPlayerRevive::ResetCountdown},
                             {this, &PopupRewardPlayerRevive::NotReady}, {this, &PopupRewardPlayerRevive::Decline});
    if (backTapCloseButton) backTapCloseButton->OnClick.Add({this, &PopupRewardPlayerRevive::Decline});
    if (closeButton) closeButton->OnClick.Add({this, &PopupRewardPlayerRevive::Decline});
}

void PopupRewardPlayerRevive::WhenDestroyed() {
    WorldManager::OnInitialization.Remove({this, &PopupRewardPlayerRevive::OnWorldInitialization});
    // Health was handed this object's address in WhenCreated, so it is cleared here before the
    // address goes stale.
    Health::SetRevivePopUp(nullptr);
    // A HUD torn down with the offer open must not leave the game frozen.
    if (isReviveNow) PauseManager::Unpause();
}

void PopupRewardPlayerRevive::OnWorldInitialization() {
    playerDeath = engine::FindAny<PlayerDeath>();
    // A save without the key reads as false, which means its first death is still to come.
    secondReviveTime = SaveLoadDataManager::TryLoadValue<bool>(SAVE_KEY).value_or(false);
}

// Asking has a side effect: the first call in a save uses up the free refusal and stores that at
// once. Later calls only compare times. The comparison is strict, so with lastReviveTime at 1000
// the answer is still false at 1120 and true just after it. lastReviveTime starts at 0, so a fresh
// run has no cooldown.
bool PopupRewardPlayerRevive::CanRevive() {
    if (!secondReviveTime) {
        secondReviveTime = true;
        SaveLoadDataManager::SaveValue(SAVE_KEY, secondReviveTime);
        return false;
    }
    return UnixTime::TimeSeconds() > lastReviveTime + COOLDOWN;
}

void PopupRewardPlayerRevive::OpenReward(engine::Callback<bool> onAnswer) {
    isReviveNow = true;
    // The back tap stays off until ShowCountdown sees the fill drop below kBackTapFill.
    SetBackTapEnabled(false);
    ResetCountdown();
    Show();
    if (rewardedButton) rewardedButton->OnShow();
    // The cooldown starts at opening, so it also holds after an offer that ends in Watched, which
    // does not set the time itself.
    lastReviveTime = UnixTime::TimeSeconds();
    PauseManager::Pause();
    // A respawn still waiting from an earlier fall would otherwise move the hero while the offer
    // is being answered.
    if (PlayerDeath* death = playerDeath.Get()) death->ResetRespawn();
    onReviveAction = std::move(onAnswer);
}

void PopupRewardPlayerRevive::SetReviveCooldown() { lastReviveTime = UnixTime::TimeSeconds(); }

void PopupRewardPlayerRevive::Show() {
    if (content) content->SetActive(true);
    if (showable) showable->Show();
}

void PopupRewardPlayerRevive::Hide() {
    if (!showable) return;
    showable->Hide({this, [this] {
                        // The hide may finish after another offer has opened. The flag is read at
                        // that moment, not when Hide was called, so a late finish does not switch
                        // off the body of the new offer.
                        if (content && !isReviveNow) content->SetActive(false);
                    }});
}

void PopupRewardPlayerRevive::EveryFrame() {
    if (!isReviveNow) return;
    // Unscaled time keeps the countdown moving while the game is paused.
    openSeconds += engine::Time::UnscaledDelta();
    ShowCountdown();
    if (openSeconds >= ShowTime) Decline();
}

void PopupRewardPlayerRevive::ShowCountdown() {
    // The clamp keeps a long frame past ShowTime from giving a negative fill. At 2.3 s the fill is
    // 0.77, the text rounds 7.7 up to "8s", and the back tap is already on.
    const float fill = std::clamp(1 - openSeconds / ShowTime, 0.0f, 1.0f);
    if (fillImage) fillImage->fillAmount = fill;
    if (timeText) timeText->SetText(engine::Format("{0}s", static_cast<int>(std::ceil(fill * ShowTime))));
    if (fill < kBackTapFill) SetBackTapEnabled(true);
}

// Also handed to the ad button as a callback, so it can run in the middle of an offer. It leaves
// the back tap as it was.
void PopupRewardPlayerRevive::ResetCountdown() {
    openSeconds = 0;
    if (fillImage) fillImage->fillAmount = 1;
    if (timeText) timeText->SetText(std::to_string(static_cast<int>(ShowTime)));
}

void PopupRewardPlayerRevive::SetBackTapEnabled(bool enabled) {
    if (backTapCloseButton) backTapCloseButton->interactable = enabled;
}

void PopupRewardPlayerRevive::NotReady() {
    if (!isReviveNow) return;
    const auto* rect = rewardedButton ? rewardedButton->Get<engine::RectTransform>() : nullptr;
    // Without a button or its rectangle the notice goes to the canvas position (0, 0).
    const engine::Vec2 at = rect ? rect->CanvasRect().Center() : engine::Vec2(0);
    GameNotifications::Show(at, LocalesManager::Locale(kNotReadyText), kNotReadySeconds);
}

void PopupRewardPlayerRevive::Close() {
    PauseManager::Unpause();
    ResetCountdown();
    Hide();
}

void PopupRewardPlayerRevive::Watched() {
    if (!isReviveNow) return;
    // Cleared before Close, because the callback in Hide keeps the body on while the flag is set.
    // It also makes a second answer return early, so the callback runs once per offer.
    isReviveNow = false;
    // The answer may open nothing new, but it runs after the pop-up has let go of it.
    auto answer = std::move(onReviveAction);
    // A moved-from callback is not sure to be empty, so it is emptied explicitly.
    onReviveAction = {};
    Close();
    answer(true);
}

// Shared by the close button, the back tap, the ad button and the timeout.
void PopupRewardPlayerRevive::Decline() {
    if (!isReviveNow) return;
    isReviveNow = false;
    // Restarts the cooldown from the refusal: opened at 1000 and declined at 1007, the next offer
    // has to wait until after 1127.
    lastReviveTime = UnixTime::TimeSeconds();
    auto answer = std::move(onReviveAction);
    onReviveAction = {};
    // Unpaused first: the death that follows schedules its respawn on game time.
    Close();
    answer(false);
}

} // namespace game
