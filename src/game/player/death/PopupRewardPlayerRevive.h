// The offer to stand up where the hero fell for a rewarded ad, instead of walking back from the check-point.
#pragma once

#include <string_view>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/combat/health/RevivePopUp.h"

namespace engine {
class Button;
class Image;
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

class PlayerDeath;
class ShowableComponent;
class WatchRewardedButton;

/// Lives in the HUD and registers itself with Health while it exists. The game is paused while it is open; the
/// countdown runs on real time. The first death of a save is never offered, and after an offer opens or is declined
/// none opens again for COOLDOWN wall-clock seconds of this run.
class PopupRewardPlayerRevive final : public engine::Component, public IRevivePopUp {
public:
    static void Describe(engine::Type<PopupRewardPlayerRevive>& type);

    /// Holds whether the save has already had its first death.
    static constexpr std::string_view SAVE_KEY = "PopupRewardPlayerRevive";
    /// Wall-clock seconds.
    static constexpr double COOLDOWN = 120;
    /// Real seconds the offer stays open.
    static constexpr float ShowTime = 10;
    /// Shown when a player taps the ad and none is ready.
    static constexpr std::string_view kNotReadyText = "RewardedAd is not ready";

    /// Turns the save's first-death flag on and answers false the first time it is asked in a save.
    bool CanRevive() override;
    bool IsReviveNow() const override { return isReviveNow; }
    void OpenReward(engine::Callback<bool> onAnswer) override;
    /// Starts the cooldown now.
    void SetReviveCooldown();
    void Show();
    void Hide();
    /// The answers, as the ad and the buttons give them.
    void Watched();
    void Decline();

    engine::Ref<ShowableComponent> showable;
    /// The pop-up's body, switched off while it is hidden so that it neither draws nor takes taps.
    engine::Ref<engine::Object> content;
    engine::Ref<WatchRewardedButton> rewardedButton;
    /// Covers the background; it declines only once the offer has been up a moment, so a tap meant for the
    /// fight does not throw the offer away.
    engine::Ref<engine::Button> backTapCloseButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> titleText;
    /// Its fill shows the time left.
    engine::Ref<engine::Image> fillImage;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void EveryFrame() override;
    void OnWorldInitialization();
    void NotReady();
    void ResetCountdown();
    void ShowCountdown();
    void Close();
    void SetBackTapEnabled(bool enabled);

    engine::Ref<PlayerDeath> playerDeath;
    engine::Callback<bool> onReviveAction;
    double lastReviveTime = 0;
    float openSeconds = 0;
    bool isReviveNow = false;
    bool secondReviveTime = false;
};

} // namespace game
