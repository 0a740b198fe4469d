/*
 * Offers a pickup for its price. The static component asks the window manager for the window, and
 * the callback it passes fills the window and then opens it. Buying closes the window and runs the
 * opener's callback, while a watched ad adds a share of the price to the stock. The price shown,
 * the buy check and the ad's amount all come from one stored cost entry, so the content has to be
 * set before the window opens.
 */
#include "game/base/collectables/CollectableInfoWindow.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/stock/Stock.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/locale/LocalesManager.h"
#include "game/ui/ads/WatchRewardedButton.h"
#include "game/ui/showable/ButtonActive.h"
#include "game/ui/windows/WindowManager.h"

namespace game {

ENGINE_REGISTER(CollectableInfoWindow);

void CollectableInfoWindow::Describe(engine::Type<CollectableInfoWindow>& type) {
    type.Base<WindowBase>();
    type.Field("backTapCloseButton", &CollectableInfoWindow::backTapCloseButton);
    type.Field("buyButton", &CollectableInfoWindow::buyButton).Required();
    type.Field("buyButtonActive", &CollectableInfoWindow::buyButtonActive);
    type.Field("rewardButton", &CollectableInfoWindow::rewardButton);
    type.Field("titleText", &CollectableInfoWindow::titleText);
    type.Field("descriptionText", &CollectableInfoWindow::descriptionText);
    type.Field("itemIcon", &CollectableInfoWindow::itemIcon);
    type.Field("itemCountText", &CollectableInfoWindow::itemCountText);
    type.Field("priceIcon", &CollectableInfoWindow::priceIcon);
    type.Field("priceCountText", &CollectableInfoWindow::priceCountText);
}

void CollectableInfoWindow::Initialization(WindowType type) {
    // A repeated call stops here, before the base and the button handlers are set up again.
    if (IsInitialized()) return;
    WindowBase::Initialization(type);
    if (backTapCloseButton) backTapCloseButton->OnClick.Add({this, &CollectableInfoWindow::OnBackTap});
    if (buyButton) buyButton->OnClick.Add({this, &CollectableInfoWindow::Buy});
    if (rewardButton)
        rewardButton->Init({this, &CollectableInfoWindow::OnAdReward}, {},
                           {rewardButton.Get(), &WatchRewardedButton::ShowNotReady});
}

void CollectableInfoWindow::WhenDestroyed() {
    if (backTapCloseButton) backTapCloseButton->OnClick.Remove({this, &CollectableInfoWindow::OnBackTap});
    if (buyButton) buyButton->OnClick.Remove({this, &CollectableInfoWindow::Buy});
    WindowBase::WhenDestroyed();
}

void CollectableInfoWindow::SetContent(engine::Callback<> collect, const CostData& fullPrice, const CostData&, int id,
                                       int count) {
    onCollect = std::move(collect);
    // An empty cost list falls back to a default entry, as `front()` on an empty list is
    // undefined.
    price = fullPrice.Cost.empty() ? Cost() : fullPrice.Cost.front();
    const EntityData* given = EntitiesDataManager::GetEntity(id);
    if (titleText) titleText->text = given ? LocalesManager::Locale(given->ItemNameShort) : std::string();
    if (descriptionText) descriptionText->text = given ? LocalesManager::Locale(given->LocaleDescription) : "";
    if (itemIcon && given) itemIcon->SetSprite(given->Sprite);
    if (itemCountText) itemCountText->text = "x" + std::to_string(count);
    if (priceIcon)
        if (const EntityData* resource = EntitiesDataManager::GetEntity(price.ResourceType))
            priceIcon->SetSprite(resource->Sprite);
    if (rewardButton) {
        const EntityData* resource = EntitiesDataManager::GetEntity(price.ResourceType);
        rewardButton->UpdateButton(kAdPlacement, "+" + std::to_string(AdCount()), resource ? resource->Sprite : "");
        // Set both ways, because one window serves many pickups: a button hidden for a small price
        // must come back for a larger one.
        rewardButton->GetObject().SetActive(AdCount() > 0);
    }
    Refresh();
}

void CollectableInfoWindow::OpenWindow() {
    // The stock may have changed since the content was set, so the buy button is judged again.
    Refresh();
    Show();
    if (rewardButton && AdCount() > 0) rewardButton->OnShow();
}

// A price of 25 gives 2.5 and rounds to 2, while 35 gives 3.5 and rounds to 4. A price of 5 gives
// 0.5, rounds to 0 and so has no ad offer.
int CollectableInfoWindow::AdCount() const { return engine::RoundToInt(static_cast<float>(price.Count) * kAdShare); }

bool CollectableInfoWindow::CanBuy() const {
    // Resource id 0 counts as no price and cannot be bought; a stock equal to the price is enough.
    return price.ResourceType != 0 && Stock::GetCount(price.ResourceType) >= price.Count;
}

void CollectableInfoWindow::Refresh() {
    if (buyButtonActive) buyButtonActive->ActiveButton(CanBuy());
    if (priceCountText) priceCountText->text = std::to_string(price.Count);
}

void CollectableInfoWindow::Buy() {
    // Asked again at the tap, since the stock may have shrunk after the button was last refreshed.
    if (!CanBuy()) return;
    // Closed first: paying may open the pickup, which takes it out of the world at once.
    const engine::Callback<> collect = onCollect;
    // The copy above matters here: should closing bring in another offer, SetContent would replace
    // `onCollect` before the call below.
    WindowManager::CloseWindow(*this);
    collect();
}

void CollectableInfoWindow::OnAdReward() {
    if (AdCount() <= 0) return;
    Stock::Add(price.ResourceType, AdCount(), GameAnalResType::RewardedAd);
    // The added stock can lift the hero over the price, so the buy button may become active while
    // the window stays open.
    Refresh();
}

void CollectableInfoWindow::OnBackTap() { WindowManager::CloseWindow(*this); }

void CollectableInfoComponent::OpenWindow(engine::Callback<> onCollect, const CostData& price,
                                          const CostData& delivered, int id, int count) {
    if (!WindowManager::GetWindow<CollectableInfoWindow>(WindowType::CollectableInfoWindow)) return;
    // Filled when it really opens, so that a waiting offer does not overwrite the one on screen.
    WindowManager::OpenFromZone(WindowType::CollectableInfoWindow,
                                engine::Unowned([onCollect = std::move(onCollect), price, delivered, id, count] {
                                    // Looked up again, since this may run well after the request
                                    // and the window may be gone by then.
                                    auto* window = WindowManager::GetWindow<CollectableInfoWindow>(
                                        WindowType::CollectableInfoWindow);
                                    // A pickup taken or gone meanwhile offers nothing.
                                    if (!window || !onCollect.IsCallable()) return;
                                    // Filled before opening, because the refresh and the ad step
                                    // on opening read the price stored here.
                                    window->SetContent(onCollect, price, delivered, id, count);
                                    WindowManager::OpenWindow(WindowType::CollectableInfoWindow);
                                }));
}

void CollectableInfoComponent::CloseWindow() { WindowManager::CloseFromZone(WindowType::CollectableInfoWindow); }

} // namespace game
