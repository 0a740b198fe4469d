/*
 * Fills the promo window for an opener and hands a button tap back to it. Filling a part writes
 * its texts, stores the opener's action where there is one, and switches the part's object on. A
 * tap moves the action out of its member, closes through the controller, which comes back into
 * Clear, and then runs the action. The window's own height and grid position are measured at
 * creation, before FitHeight first writes them, so a one-row layout can be undone.
 */
#include "game/shop/RewardAdWorldPromoWindow.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/costs/Cost.h"
#include "game/base/stock/Stock.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/equipment/items/EquipmentData.h"
#include "game/shop/RewardAdWorldPromoItem.h"
#include "game/shop/RewardAdWorldPromoWindowController.h"
#include "game/ui/ads/WatchRewardedButton.h"
#include "game/ui/resources/CostItem.h"
#include "game/ui/showable/ButtonActive.h"
#include "game/ui/text/TextFormater.h"

namespace game {

ENGINE_REGISTER(RewardAdWorldPromoWindow);

void RewardAdWorldPromoWindow::Describe(engine::Type<RewardAdWorldPromoWindow>& type) {
    type.Field("titleText", &RewardAdWorldPromoWindow::titleText);
    type.Field("descriptionText", &RewardAdWorldPromoWindow::descriptionText);
    type.Field("countText", &RewardAdWorldPromoWindow::countText);
    type.Field("iconImage", &RewardAdWorldPromoWindow::iconImage);
    type.Field("defaultGO", &RewardAdWorldPromoWindow::defaultGO);
    type.Field("rewardGridGO", &RewardAdWorldPromoWindow::rewardGridGO);
    type.Field("rewardedButton", &RewardAdWorldPromoWindow::rewardedButton);
    type.Field("rewardedButtonOne", &RewardAdWorldPromoWindow::rewardedButtonOne);
    type.Field("freeButton", &RewardAdWorldPromoWindow::freeButton);
    type.Field("freeButtonText", &RewardAdWorldPromoWindow::freeButtonText);
    type.Field("purchaseButton", &RewardAdWorldPromoWindow::purchaseButton);
    type.Field("purchaseButtonActive", &RewardAdWorldPromoWindow::purchaseButtonActive);
    type.Field("purchaseButtonCost", &RewardAdWorldPromoWindow::purchaseButtonCost);
    type.Field("descriptionButton", &RewardAdWorldPromoWindow::descriptionButton);
    type.Field("descriptionButtonText", &RewardAdWorldPromoWindow::descriptionButtonText);
    type.Field("oneRowHeight", &RewardAdWorldPromoWindow::oneRowHeight);
    type.Field("oneRowGridY", &RewardAdWorldPromoWindow::oneRowGridY);
}

void RewardAdWorldPromoWindow::WhenCreated() {
    Items();
    // Both measurements have to precede Clear below: it calls FitHeight(false), which writes
    // ownGridY back and would put the grid at 0 if it were still unset.
    if (const engine::Object* root = GetObject().Parent())
        if (const auto* rect = root->Get<engine::RectTransform>()) ownHeight = rect->sizeDelta.y;
    if (rewardGridGO)
        if (const auto* grid = rewardGridGO->Get<engine::RectTransform>()) ownGridY = grid->anchoredPosition.y;
    // With no ad ready a tap says so over the button.
    for (auto* button : {rewardedButton.Get(), rewardedButtonOne.Get()}) {
        if (!button) continue;
        // Both buttons report to the same handler, so the one stored action runs whichever of them
        // is shown.
        button->Init({this, &RewardAdWorldPromoWindow::OnRewardedAd}, {}, {button, &WatchRewardedButton::ShowNotReady});
        button->answers = GetObject().Get<engine::RectTransform>();
    }
    if (freeButton) freeButton->OnClick.Add({this, &RewardAdWorldPromoWindow::OnFreeButtonClick});
    if (purchaseButton) purchaseButton->OnClick.Add({this, &RewardAdWorldPromoWindow::OnPurchaseButtonClick});
    Clear();
}

const std::vector<engine::Ref<RewardAdWorldPromoItem>>& RewardAdWorldPromoWindow::Items() {
    // The flag, not an empty list, marks the search as done, so a window without cells is searched
    // only once too. Cells added below the object later are not picked up.
    if (itemsFound) return items;
    itemsFound = true;
    for (auto* item : GetObject().GetAllInChildren<RewardAdWorldPromoItem>(true)) items.emplace_back(item);
    return items;
}

void RewardAdWorldPromoWindow::SetActive(engine::Object* object, bool active) {
    // A null object is skipped, so an unlinked part needs no check at the call. The Ref overload
    // in the header passes a component's object on to this one.
    if (object) object->SetActive(active);
}

void RewardAdWorldPromoWindow::UpdateContent(const std::string& title, const std::string& description,
                                             const std::string& sprite, int count) {
    if (titleText) titleText->SetText(title);
    if (descriptionText) descriptionText->SetText(description);
    if (iconImage) {
        iconImage->SetSprite(sprite);
        SetActive(iconImage, !sprite.empty());
    }
    if (countText) {
        countText->SetText(count > 0 ? TextFormater::CountTextToThousand(count) : std::string());
        SetActive(countText, count > 0);
    }
    // A grid filled earlier may have left the one-row height, so the full height is put back.
    FitHeight(false);
    SetActive(defaultGO.Get(), true);
}

void RewardAdWorldPromoWindow::FitHeight(bool oneRow) {
    // The short layout needs both heights. With oneRowHeight 300 and ownHeight 420, a one-row grid
    // gets 300 and anything else 420; with oneRowHeight 0 both get 420.
    const bool shorter = oneRow && oneRowHeight > 0 && ownHeight > 0;
    const float height = shorter ? oneRowHeight : ownHeight;
    // ownHeight stays 0 when no parent rect was measured, and then neither size is touched.
    // Otherwise the rect and the canvas get the same value, so that they agree.
    if (engine::Object* root = GetObject().Parent(); root && height > 0) {
        if (auto* rect = root->Get<engine::RectTransform>()) rect->sizeDelta.y = height;
        if (auto* canvas = root->Get<engine::Canvas>()) canvas->worldSize.y = height;
    }
    if (rewardGridGO)
        if (auto* grid = rewardGridGO->Get<engine::RectTransform>())
            grid->anchoredPosition.y = shorter ? oneRowGridY : ownGridY;
}

void RewardAdWorldPromoWindow::UpdateContent(const std::string& title, const engine::OrderedMap<int, int>& rewards) {
    if (titleText) titleText->SetText(title);
    // All cells go off first, since an earlier grid may have filled more of them than this one
    // will. The call to Items() also makes sure the list used directly below has been found.
    for (const auto& item : Items()) SetActive(item, false);
    std::size_t next = 0;
    for (const auto& [id, count] : rewards) {
        if (next >= items.size()) break;
        // A reward with no definition is given nothing for, so it gets no blank cell either.
        if (!EntitiesDataManager::GetEntity(id)) continue;
        // The index moves only when a cell is taken, so a skipped id leaves no gap: with the
        // second of three ids undefined, the third lands in the second cell.
        RewardAdWorldPromoItem* item = items[next++].Get();
        if (!item) continue;
        item->UpdateItem(id, count);
        // Cells are reused, so the default goes on first; otherwise a reward without rarity would
        // keep the colour of the cell's last one.
        item->UpdateDefaultBorder();
        if (const auto* rarity = EntitiesDataManager::FindComponent<RarityTypeComponent>(id)) {
            item->UpdateRareImage(rarity->RarityType);
        }
        SetActive(&item->GetObject(), true);
    }
    // By now next is the number of cells taken, not the size of the map. Three give the one-row
    // height and scale 1.45, four the one-row height and 1.2, five the full height and 1.2.
    FitHeight(next <= kCellsInARow);
    if (rewardGridGO) {
        const float scale = next <= kFewRewards ? kFewRewardsScale : kManyRewardsScale;
        rewardGridGO->GetTransform().SetLocalScale(engine::Vec3(scale));
        rewardGridGO->SetActive(true);
    }
}

void RewardAdWorldPromoWindow::UpdateRewardButton(engine::Callback<> onCompleteWatchReward,
                                                  const std::string& adPlacement, const std::string& iconSprite,
                                                  const std::string& buttonTitle, bool oneButton) {
    onCompleteWatchRewardAction = std::move(onCompleteWatchReward);
    for (auto* button : {rewardedButton.Get(), rewardedButtonOne.Get()}) {
        if (button) button->UpdateButton(adPlacement, buttonTitle, iconSprite);
    }
    SetActive(rewardedButtonOne, oneButton);
    SetActive(rewardedButton, !oneButton);
    // Both buttons were given the same placement and title, but OnShow goes only to the visible
    // one, after it has been switched on.
    WatchRewardedButton* shown = oneButton ? rewardedButtonOne.Get() : rewardedButton.Get();
    if (shown) shown->OnShow();
}

void RewardAdWorldPromoWindow::UpdateFreeButton(engine::Callback<> onFreeButtonClick,
                                                const std::string& freeButtonTitle) {
    onFreeButtonClickAction = std::move(onFreeButtonClick);
    if (freeButtonText) freeButtonText->SetText(freeButtonTitle);
    SetActive(freeButton, true);
}

void RewardAdWorldPromoWindow::UpdateDescriptionButton(const std::string& buttonTitle) {
    if (descriptionButtonText) descriptionButtonText->SetText(buttonTitle);
    SetActive(descriptionButton.Get(), true);
}

void RewardAdWorldPromoWindow::UpdatePurchaseButton(engine::Callback<> onPurchaseButtonClick, const Cost& cost) {
    onPurchaseButtonClickAction = std::move(onPurchaseButtonClick);
    if (purchaseButtonCost) purchaseButtonCost->UpdateItemOf(cost.ResourceType, cost.Count);
    // This compares the stock at the moment of filling; nothing in this class repeats it when the
    // stock changes.
    if (purchaseButtonActive) purchaseButtonActive->ActiveButton(Stock::IsEnough(cost));
    SetActive(purchaseButton, true);
}

void RewardAdWorldPromoWindow::Clear() {
    // A tap that still arrives after this finds an empty action and does no more than close.
    onCompleteWatchRewardAction = {};
    onFreeButtonClickAction = {};
    onPurchaseButtonClickAction = {};
    SetActive(rewardGridGO.Get(), false);
    SetActive(defaultGO.Get(), false);
    SetActive(purchaseButton, false);
    SetActive(freeButton, false);
    SetActive(rewardedButton, false);
    SetActive(rewardedButtonOne, false);
    SetActive(descriptionButton.Get(), false);
    FitHeight(false);
}

void RewardAdWorldPromoWindow::OnRewardedAd() { OnRewardedButtonClick(); }

// The action is taken out before it runs: it may open the window again for the same opener, and the close that
// follows must not drop what that opening set.
void RewardAdWorldPromoWindow::OnRewardedButtonClick() {
    engine::Callback<> action = std::move(onCompleteWatchRewardAction);
    RewardAdWorldPromoWindowController::CloseCurrent();
    if (action) action();
}

void RewardAdWorldPromoWindow::OnFreeButtonClick() {
    engine::Callback<> action = std::move(onFreeButtonClickAction);
    // Closing comes before the call here too: CloseCurrent leads to Clear, which empties the
    // member, so the action lives on only in the local.
    RewardAdWorldPromoWindowController::CloseCurrent();
    if (action) action();
}

void RewardAdWorldPromoWindow::OnPurchaseButtonClick() {
    // The stock is not compared again on a tap, so the action also runs for a cost the player
    // cannot cover and has to deal with that itself.
    engine::Callback<> action = std::move(onPurchaseButtonClickAction);
    RewardAdWorldPromoWindowController::CloseCurrent();
    if (action) action();
}

} // namespace game
