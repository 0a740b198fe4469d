/*
 * Puts a rewarded ad behind a button and reports what came of it to the owner. Init stores the
 * owner's four actions and starts listening for taps. A tap then ends in the not-ready action, or
 * in the start action followed by a show whose answer comes back through RewardedAdComplete. The
 * placement name is shared by the readiness check, the show and the analytics report, so
 * UpdateButton switches all three together.
 */
#include "game/ui/ads/WatchRewardedButton.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/render/Draw2D.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/device/AdsManager.h"
#include "game/core/locale/LocalesManager.h"
#include "game/ui/notifications/GameNotifications.h"
#include "game/ui/showable/ButtonActive.h"
#include "game/ui/text/TextFormater.h"

namespace game {
namespace {

// The interface's canvas is this many units wide at any screen width; bubbles are placed in its units.
constexpr float kCanvasWidth = 1080;

} // namespace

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
    // Asked on each tap, so an ad that becomes ready later is offered without any call from the
    // owner.
    if (!AdsManager::CanShowRewardedAd(adPlacementName)) {
        notReadyAction();
        return;
    }
    // Called before the show is requested, so the owner hears of the start before the completed or
    // failed action of that show.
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
    // Zero counts as ready: 0.5 shows the timer and an inactive button, 0 hides the timer and
    // activates the button.
    if (buttonActive) buttonActive->ActiveButton(cooldown <= 0);
}

// The placement is replaced on every call, while the title and picture follow their own rules for
// empty strings.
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

// The cooldown is not remembered here, so the button looks active at once; an owner with a
// cooldown still running calls UpdateItem after this to show it.
void WatchRewardedButton::StartWork() {
    cantWork = false;
    if (buttonActive) buttonActive->ActiveButton(true);
}

void WatchRewardedButton::OnShow() { Analytics::OnShowRewardedAd(adPlacementName, "null", "null", "null"); }

// Measured on screen, so that a button on a window floating in the world gets its bubble where it is seen.
void WatchRewardedButton::ShowNotReady() {
    // Without a button set, the rectangle of this component's own object is used.
    const auto* rect = button ? button->GetObject().Get<engine::RectTransform>() : Get<engine::RectTransform>();
    // The floor of 1 keeps the division below from dividing by zero when the screen has no width.
    const float screenWidth = static_cast<float>(std::max(engine::Draw2D::ScreenSize().x, 1));
    // Turns screen pixels into canvas units. On a screen 540 pixels wide the scale is 2, so a
    // button spanning x 100 to 200 with its top at 300 gets its bubble at (300, 600).
    const float scale = kCanvasWidth / screenWidth;
    if (answers) {
        const engine::PixelRect window = answers->ScreenRect();
        // Both corners are scaled, as the notification is placed in canvas units while ScreenRect
        // measures pixels.
        GameNotifications::ShowClearOf(window.min * scale, window.max * scale, LocalesManager::Locale(kNotReadyText),
                                       kNotReadySeconds);
        return;
    }
    const engine::PixelRect shown = rect ? rect->ScreenRect() : engine::PixelRect{};
    // Named from the button's top edge, so that the bubble stands above its row: the buttons beside it (a
    // window's plain take) stay in sight and can still be tapped.
    const engine::Vec2 top{(shown.min.x + shown.max.x) * 0.5f, shown.max.y};
    GameNotifications::Show(top * scale, LocalesManager::Locale(kNotReadyText), kNotReadySeconds);
}

} // namespace game
