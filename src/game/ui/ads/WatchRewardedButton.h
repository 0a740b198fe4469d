// The button through which a player watches a rewarded ad for a reward.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

class ButtonActive;

/// Hands the ad's outcome to its owner's actions; a reward is paid by `onComplete` alone, which the ads service
/// answers at most once for each show. Cooldowns and switching off change only the look, except StopWork,
/// which makes taps do nothing.
class WatchRewardedButton final : public engine::Component {
public:
    static void Describe(engine::Type<WatchRewardedButton>& type);

    /// Once, when the owner starts; each call adds another tap listener.
    void Init(engine::Callback<> onComplete, engine::Callback<> onStartWatch = {}, engine::Callback<> notReady = {},
              engine::Callback<> onFailed = {});
    void OnButtonClick();
    void RewardedAdComplete(bool watched);
    /// Seconds left; at 0 or below the button looks ready and the timer text is hidden.
    void UpdateItem(float cooldown);
    /// An empty title keeps the one shown; no sprite hides the picture beside it.
    void UpdateButton(std::string placementName, std::string buttonTitle = "", std::string sprite = "");
    void StopWork();
    void StartWork();
    /// Reports that the ad was offered; owners call it when the offer comes into view.
    void OnShow();
    /// The bubble "RewardedAd is not ready" over the button, which owners pass as its not-ready action.
    void ShowNotReady();

    static constexpr const char* kNotReadyText = "RewardedAd is not ready";
    /// Long enough to read, short enough not to stand in the way.
    static constexpr float kNotReadySeconds = 2;

    /// The window the button sits on, when its owner names one: the note stands clear of it rather than over
    /// the row above the button, so that what the ad is for stays in sight.
    engine::Ref<engine::RectTransform> answers;

private:
    engine::Ref<engine::Button> button;
    engine::Ref<ButtonActive> buttonActive;
    engine::Ref<engine::Text> buttonTitleText;
    engine::Ref<engine::Image> buttonTextImage;
    engine::Ref<engine::Text> cooldownText;
    std::string adPlacementName = "Rewarded";
    engine::Callback<> onCompleteAction;
    engine::Callback<> notReadyAction;
    engine::Callback<> onStartWatchAction;
    engine::Callback<> onFailedAction;
    bool cantWork = false;
};

} // namespace game
