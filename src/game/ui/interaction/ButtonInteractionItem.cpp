/*
 * Draws one action button and routes its taps and holds to the callbacks it was given. UpdateItem
 * copies the description in, binds the ButtonHold's listeners and sets the look for the kind of
 * payment; ResetItem undoes this before another use. A tap runs the action directly, or for an Ad
 * button only after the ad has been watched. Being short of a resource changes the look and
 * nothing else, so the action itself has to check the stock.
 */
#include "game/ui/interaction/ButtonInteractionItem.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/base/stock/Stock.h"
#include "game/core/device/AdsManager.h"
#include "game/ui/notifications/GameNotifications.h"
#include "game/ui/showable/ButtonHold.h"
#include "game/ui/showable/ButtonPunch.h"
#include "game/ui/sprites/SpriteManager.h"
#include "game/ui/text/TextFormater.h"

namespace game {

ENGINE_REGISTER(ButtonInteractionItem);

void ButtonInteractionItem::Describe(engine::Type<ButtonInteractionItem>& type) {
    type.Field("NotActiveItemBackColor", &ButtonInteractionItem::NotActiveItemBackColor);
    type.Field("NotActiveItemBorderColor", &ButtonInteractionItem::NotActiveItemBorderColor);
    type.Field("buttonPunch", &ButtonInteractionItem::buttonPunch);
    type.Field("buttonHold", &ButtonInteractionItem::buttonHold).Required();
    type.Field("iconImage", &ButtonInteractionItem::iconImage);
    type.Field("itemBackImage", &ButtonInteractionItem::itemBackImage);
    type.Field("itemBorderImage", &ButtonInteractionItem::itemBorderImage);
    type.Field("needText", &ButtonInteractionItem::needText);
    type.Field("needImage", &ButtonInteractionItem::needImage);
    type.Field("ad", &ButtonInteractionItem::ad);
    type.Field("resource", &ButtonInteractionItem::resource);
    type.Field("free", &ButtonInteractionItem::free);
    type.Field("additionalText", &ButtonInteractionItem::additionalText);
    type.Field("holdCG", &ButtonInteractionItem::holdCG);
    type.Field("holdImage", &ButtonInteractionItem::holdImage);
    type.Field("resourceBackImage", &ButtonInteractionItem::resourceBackImage);
    type.Field("activeResourceBackSprite", &ButtonInteractionItem::activeResourceBackSprite);
    type.Field("nonActiveButtonSprite", &ButtonInteractionItem::nonActiveButtonSprite);
    type.Field("glowImage", &ButtonInteractionItem::glowImage);
}

ButtonInteractionTypeColor ButtonInteractionItem::ColorsOf(ButtonInteractionType type) {
    switch (type) {
    case ButtonInteractionType::Resource:
        return {engine::Color::FromHex(0x00D5FF), engine::Color::FromHex(0x008AEA)};
    case ButtonInteractionType::Ad:
        return {engine::Color::FromHex(0xECCCFF), engine::Color::FromHex(0xAD47E9)};
    case ButtonInteractionType::Free:
        break;
    }
    // Free, and a value outside the enum, end here.
    return {engine::Color::FromHex(0xFFC675), engine::Color::FromHex(0xF99200)};
}

void ButtonInteractionItem::UpdateItem(const ButtonInteractionData& data) {
    buttonType = data.Type;
    resCost = data.NeedCost;
    needGlow = data.NeedGlow;
    adPlacementName = data.PlacementName;
    onButtonClickAction = data.OnButtonClick;
    onButtonHoldAction = data.OnButtonHold;

    ButtonHold& hold = *buttonHold;
    // An item may be filled again, and a tap-only button must not keep the hold listeners of the
    // one before.
    hold.ResetAllListeners();
    hold.onClickAction = buttonType == ButtonInteractionType::Ad
                             ? engine::Callback<>{this, &ButtonInteractionItem::OnRewardedAdClick}
                             : engine::Callback<>{this, &ButtonInteractionItem::OnButtonClick};
    // Without a hold action the press listeners stay unbound too, so a tap-only button never shows
    // the filling hold image.
    if (onButtonHoldAction) {
        hold.onHoldAction = {this, &ButtonInteractionItem::OnButtonHold};
        hold.onPressDownAction = {this, &ButtonInteractionItem::StartHold};
        hold.onPressUpAction = {this, &ButtonInteractionItem::StopHold};
    }

    if (iconImage) iconImage->SetSprite(data.Sprite);
    const ButtonInteractionTypeColor colors = ColorsOf(buttonType);
    // The plain colours of the kind come first; for a Resource button UpdateResourceLook below may
    // replace them with the inactive ones.
    SetColors(colors.ItemBackColor, colors.ItemBorderColor);
    if (ad) ad->SetActive(buttonType == ButtonInteractionType::Ad);
    if (resource) resource->SetActive(buttonType == ButtonInteractionType::Resource);
    if (free) free->SetActive(buttonType == ButtonInteractionType::Free);

    if (buttonType == ButtonInteractionType::Free && additionalText) additionalText->SetText(data.AdditionalText);
    if (buttonType == ButtonInteractionType::Resource) {
        if (needText) needText->SetText(TextFormater::CountTextToThousand(resCost.Count));
        if (needImage)
            if (const engine::Sprite* sprite = SpriteManager::GetEntitySprite(resCost.ResourceType))
                needImage->SetSprite(sprite->name);
        UpdateResourceLook();
    }
    // An Ad button with no ad to show is switched off rather than greyed. The other kinds leave
    // the object's active state as it was.
    if (buttonType == ButtonInteractionType::Ad) GetObject().SetActive(AdsManager::CanShowRewardedAd(adPlacementName));
    if (needGlow) StartGlow();
}

void ButtonInteractionItem::ResetItem() {
    if (buttonHold) buttonHold->ResetAllListeners();
    onButtonClickAction = {};
    onButtonHoldAction = {};
    resCost = {};
    // As a Free button with no cost, a reset item is passed over by UpdateResourceLook until it is
    // filled again.
    buttonType = ButtonInteractionType::Free;
    needGlow = false;
    adPlacementName.clear();
    StopHold();
    StopGlow();
}

void ButtonInteractionItem::SetColors(const engine::Color& back, const engine::Color& border) {
    if (itemBackImage) itemBackImage->color = back;
    if (itemBorderImage) itemBorderImage->color = border;
}

// Run again after each tap and hold, since the action may have spent the stock: with 70 held and a
// cost of 50, the first payment leaves 20 and the button turns grey.
void ButtonInteractionItem::UpdateResourceLook() {
    if (buttonType != ButtonInteractionType::Resource) return;
    looksShort = !Stock::IsEnough(resCost);
    if (looksShort) {
        SetColors(NotActiveItemBackColor, NotActiveItemBorderColor);
        if (resourceBackImage) resourceBackImage->SetSprite(nonActiveButtonSprite);
    } else {
        const ButtonInteractionTypeColor colors = ColorsOf(buttonType);
        SetColors(colors.ItemBackColor, colors.ItemBorderColor);
        if (resourceBackImage) resourceBackImage->SetSprite(activeResourceBackSprite);
    }
}

// Also the end of a watched ad. The look is refreshed after the action so that it shows the stock
// the action left.
void ButtonInteractionItem::OnButtonClick() {
    StopHold();
    onButtonClickAction();
    UpdateResourceLook();
    StopGlow();
}

void ButtonInteractionItem::OnRewardedAdClick() {
    // UpdateItem checked this too, but an ad that was ready then may be gone by the time of the
    // tap. The notice appears over the button's centre, or at the canvas origin without a
    // RectTransform.
    if (!AdsManager::CanShowRewardedAd(adPlacementName)) {
        const auto* rect = Get<engine::RectTransform>();
        const engine::Vec2 at = rect ? rect->CanvasRect().Center() : engine::Vec2(0);
        GameNotifications::Show(at, kNotReadyText, kNotReadySeconds);
        return;
    }
    AdsManager::ShowRewardedAd({this, &ButtonInteractionItem::OnRewardedAdComplete}, adPlacementName);
}

void ButtonInteractionItem::OnRewardedAdComplete(bool watched) {
    // An ad that was not watched runs no action and leaves the glow pulsing.
    if (watched) OnButtonClick();
}

// Unlike a tap, a hold does not stop the glow. The fill is emptied before the action runs, so the
// next press starts from nothing.
void ButtonInteractionItem::OnButtonHold() {
    StopHold();
    onButtonHoldAction();
    if (buttonPunch) buttonPunch->Clicked();
    UpdateResourceLook();
}

void ButtonInteractionItem::StartHold() {
    if (holdCG)
        engine::tween::Field(*holdCG, &engine::CanvasGroup::alpha, 1.0f, kHoldFadeSeconds).Ease(engine::Easing::Linear);
    if (!holdImage) return;
    engine::tween::Kill(*holdImage);
    // The time shrinks with what is left to fill, which keeps the speed the same: from a fill of
    // 0.25 it takes three quarters of kHoldFillSeconds.
    engine::tween::Field(*holdImage, &engine::Image::fillAmount, 1.0f, kHoldFillSeconds * (1 - holdImage->fillAmount))
        .Ease(engine::Easing::Linear);
}

// Called on release, on a tap, on a completed hold and on reset, so it has to work with no hold
// under way. The group fades out while the fill drops to 0 at once.
void ButtonInteractionItem::StopHold() {
    if (holdCG) {
        engine::tween::Kill(*holdCG);
        engine::tween::Field(*holdCG, &engine::CanvasGroup::alpha, 0.0f, kHoldFadeSeconds).Ease(engine::Easing::Linear);
    }
    if (!holdImage) return;
    engine::tween::Kill(*holdImage);
    holdImage->fillAmount = 0;
}

void ButtonInteractionItem::StartGlow() {
    if (!glowImage) return;
    engine::CanvasGroup& glow = *glowImage;
    engine::tween::Kill(glow);
    // The pulse runs a set number of passes, each reversing the last. An odd number would end at
    // full alpha, so the completion puts it back to 0.
    engine::tween::Field(glow, &engine::CanvasGroup::alpha, 1.0f, kGlowSeconds)
        .Ease(engine::Easing::InOutQuad)
        .Loops(kGlowLoops, engine::tween::LoopType::Yoyo)
        .OnComplete({this, [this] { glowImage->alpha = 0; }});
}

void ButtonInteractionItem::StopGlow() {
    if (!glowImage) return;
    engine::tween::Kill(*glowImage);
    // Set by hand, because the pulse can be stopped at any point of its swing.
    glowImage->alpha = 0;
}

// Asks the tween and not `needGlow`, which stays true after the pulse has run out.
bool ButtonInteractionItem::IsGlowing() const { return glowImage && engine::tween::IsTweening(*glowImage); }

float ButtonInteractionItem::HoldFill() const { return holdImage ? holdImage->fillAmount : 0; }

} // namespace game
