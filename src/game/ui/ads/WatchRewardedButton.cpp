#include "game/ui/ads/WatchRewardedButton.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/device/AdsManager.h"
#include "game/ui/showable/ButtonActive.h"
#include "game/ui/text/TextFormater.h"

namespace game {

ENGINE_REGISTER(WatchRewardedButton);

void WatchRewardedButton::Describe(engine::Type<WatchRewardedButton>& type) {
    type.Field("button", &WatchRewardedButton::button).Required();
    type.Field("buttonActive", &WatchRewardedButton::buttonActive);
    type.Field("buttonTitleText", &WatchRewardedButton::buttonTitleText);
    type.Field("buttonTextImage", &WatchRewardedButton::buttonTextImage);
    type.Field("cooldownText", &WatchRewardedButton::cooldownText);
    type.Field("adPlacementName", &WatchRewardedButton::adPlacementName);
}

void WatchRewardedButton::Init(engine::Callback<> onComplete, engine::Callback<> onStartWatch,
                               engine::Callback<> notReady, engine::Callback<> onFailed) {
    onCompleteAction = std::move(onComplete);
    onStartWatchAction = std::move(onStartWatch);
    notReadyAction = std::move(notReady);
    onFailedAction = std::move(onFailed);
    if (button) button->OnClick.Add({this, &WatchRewardedButton::OnButtonClick});
}

void WatchRewardedButton::OnButtonClick() {
    if (cantWork) return;
    if (!AdsManager::CanShowRewardedAd(adPlacementName)) {
        notReadyAction();
        return;
    }
    onStartWatchAction();
    AdsManager::ShowRewardedAd({this, &WatchRewardedButton::RewardedAdComplete}, adPlacementName);
}

void WatchRewardedButton::RewardedAdComplete(bool watched) {
    if (watched)
        onCompleteAction();
    else
        onFailedAction();
}

void WatchRewardedButton::UpdateItem(float cooldown) {
    if (cooldownText) {
        cooldownText->SetText(TextFormater::SecondsFormaterShort(cooldown, true));
        cooldownText->SetEnabled(cooldown > 0);
    }
    if (buttonActive) buttonActive->ActiveButton(cooldown <= 0);
}

void WatchRewardedButton::UpdateButton(std::string placementName, std::string buttonTitle, std::string sprite) {
    adPlacementName = std::move(placementName);
    if (buttonTitleText && !buttonTitle.empty()) buttonTitleText->SetText(std::move(buttonTitle));
    if (!buttonTextImage) return;
    buttonTextImage->GetObject().SetActive(!sprite.empty());
    if (!sprite.empty()) buttonTextImage->SetSprite(std::move(sprite));
}

void WatchRewardedButton::StopWork() {
    cantWork = true;
    if (buttonActive) buttonActive->ActiveButton(false);
}

void WatchRewardedButton::StartWork() {
    cantWork = false;
    if (buttonActive) buttonActive->ActiveButton(true);
}

void WatchRewardedButton::OnShow() { Analytics::OnShowRewardedAd(adPlacementName); }

} // namespace game
