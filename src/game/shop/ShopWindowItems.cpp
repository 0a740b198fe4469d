/*
 * Runs the shop's cards, from filling in texts and pictures to granting what was bought. A card is
 * bound to one catalogue item by Init, which stores a pointer to it that the refreshes, click
 * handlers and purchase callbacks read later. UpdateItem then brings the card in line with quests,
 * earlier purchases, scales and offers, and can change the amount that the next purchase grants.
 * Real-money cards grant when their store button reports success, while resource cards test the
 * stock, ask for a confirmation and test the stock again before paying. The one-time mark and the
 * goods are always handed over before the save.
 */
#include "game/shop/ShopWindowItems.h"

#include <cstdio>

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/base/stock/Stock.h"
#include "game/core/locale/LocalesManager.h"
#include "game/progression/classes/PlayerClassWindow.h"
#include "game/quests/QuestManager.h"
#include "game/quests/engine/QuestData.h"
#include "game/shop/ShopAnimItem.h"
#include "game/shop/ShopOfferWindowManager.h"
#include "game/shop/ShopWindow.h"
#include "game/shop/ShopWindowManager.h"
#include "game/shop/StoreProductButton.h"
#include "game/shop/TransferToShopWindow.h"
#include "game/ui/ads/WatchRewardedButton.h"
#include "game/ui/resources/WindowConfirm.h"
#include "game/ui/sprites/SpriteManager.h"
#include "game/ui/text/TextFormater.h"
#include "game/ui/windows/WindowManager.h"

namespace game {
namespace {

// An entity without a sprite gives an empty name, so callers can pass the result on without a null
// test.
std::string IconOf(int id) {
    const engine::Sprite* sprite = SpriteManager::GetEntitySprite(id);
    return sprite ? sprite->name : std::string();
}

// For plain objects. Fields of type Ref<Object> are passed with .Get() to land here, since a Ref
// passed as it is matches the template below and goes through the component's GetObject.
void SetActive(engine::Object* object, bool active) {
    if (object) object->SetActive(active);
}

template <class T>
void SetActive(const engine::Ref<T>& part, bool active) {
    if (part) part->GetObject().SetActive(active);
}

// The translated pattern with its "{0}" filled in.
std::string Format(const char* pattern, const std::string& value) {
    std::string text = LocalesManager::Locale(pattern);
    // Only the first placeholder is filled, and a translation without one comes back unchanged.
    // With the value "3", the pattern "FREE ({0})" becomes "FREE (3)".
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// The price before a discount of `percent`, a cent above, as the store's price is rounded down.
std::string OldPrice(float price, int percent) {
    char text[32];
    // Dividing by the share that is still paid undoes the discount: 4.99 at 50 percent is 4.99 /
    // 0.5 = 9.98, and the added cent makes it "9.99".
    std::snprintf(text, sizeof text, "%.2f",
                  static_cast<double>(price / ((100.0f - static_cast<float>(percent)) / 100.0f) + 0.01f));
    return text;
}

// Needs no card state, so it can serve as the plain callback of the transfer panel.
void OpenGemPacks() { ShopWindow::OpenWindowData(ShopWindowTabType::GemPacks); }

} // namespace

ENGINE_REGISTER(ShopWindowItemBase);
ENGINE_REGISTER(ShopWindowItemFree);
ENGINE_REGISTER(ShopWindowItemPrice);
ENGINE_REGISTER(ShopWindowItemCost);
ENGINE_REGISTER(ShopWindowItemBigPrice);
ENGINE_REGISTER(ShopWindowItemBigCost);

// --- every card ---------------------------------------------------------------------------------------------------

void ShopWindowItemBase::Describe(engine::Type<ShopWindowItemBase>& type) {
    type.Field("titleText", &ShopWindowItemBase::titleText);
    type.Field("purchaseButton", &ShopWindowItemBase::purchaseButton);
    type.Field("descriptionText", &ShopWindowItemBase::descriptionText);
    type.Field("priceText", &ShopWindowItemBase::priceText);
    type.Field("itemImage", &ShopWindowItemBase::itemImage);
    type.Field("discountText", &ShopWindowItemBase::discountText);
    type.Field("profitText", &ShopWindowItemBase::profitText);
    type.Field("bonusCountText", &ShopWindowItemBase::bonusCountText);
    type.Field("bonusX2", &ShopWindowItemBase::bonusX2);
    type.Field("backImage", &ShopWindowItemBase::backImage);
    type.Field("newImage", &ShopWindowItemBase::newImage);
}

// Derived cards call this before anything else in their own Init, because SetTitle, SetImage,
// SetBonusX2 and UpdateBigStyle return at once while data is null.
void ShopWindowItemBase::Init(ShopWindowTabType tab, const ShopWindowTabItemData& item) {
    currTabType = tab;
    // The item is kept by address and not copied, so the catalogue entry has to outlive the card
    // and must not move in memory.
    data = &item;
    isInit = true;
    // Only items tied to a quest subscribe, and the flag keeps a repeated Init from subscribing
    // twice.
    if (item.OpenByQuestComplete != 0 && !listensToQuests) {
        listensToQuests = true;
        QuestManager::OnCompleteQuest.Add({this, &ShopWindowItemBase::OnCompleteQuest});
    }
}

// A card that comes back after it was taken off sale is new again.
void ShopWindowItemBase::SetShown(bool shown) {
    // The active state has to be read before the next line changes it. Only a change from hidden
    // to shown lights the mark, so a refresh of a card already on show leaves a mark put out by
    // Cleanup off.
    if (shown && !GetObject().ActiveSelf() && isInit) SetActive(newImage.Get(), true);
    GetObject().SetActive(shown);
}

void ShopWindowItemBase::WhenDestroyed() {
    // The event holds a pointer to this card, which must be gone before the card is. The object
    // and method given here have to match the pair added in Init.
    if (listensToQuests) QuestManager::OnCompleteQuest.Remove({this, &ShopWindowItemBase::OnCompleteQuest});
}

void ShopWindowItemBase::OnCompleteQuest(const QuestData& quest, int) {
    // The event reports every completed quest, so cards waiting for a different one skip the
    // check.
    if (data && quest.QuestId == data->OpenByQuestComplete) CheckVisible();
}

void ShopWindowItemBase::Cleanup() { SetActive(newImage.Get(), false); }

void ShopWindowItemBase::UpdateItem() {
    CheckVisible();
    CheckBonusX2();
}

// Works through the rules in order of strength. A one-time product already bought hides the card
// whatever else holds; next, OpenIfProductPurchase decides alone; after that come the stock and
// quest conditions, which CloseIfProductPurchase can still overrule.
void ShopWindowItemBase::CheckVisible() {
    if (!data) return;
    const ShopWindowTabItemData& item = *data;
    // The starting value is the present state, so an item with neither a stock nor a quest
    // condition stays as it is unless a purchase rule below changes it.
    bool active = GetObject().ActiveSelf();
    // A quest id of 0 means that no quest is required.
    const bool questDone = item.OpenByQuestComplete == 0 || QuestManager::IsCompleteQuest(item.OpenByQuestComplete);
    // With both conditions set, both must hold: an item in stock whose quest is unfinished stays
    // hidden.
    if (item.OpenByContains && item.OpenByQuestComplete != 0)
        active = Stock::Contains(item.Id) && questDone;
    else if (item.OpenByContains)
        active = Stock::Contains(item.Id);
    else if (item.OpenByQuestComplete != 0)
        active = questDone;
    if (item.OnlyOnePurchase && ShopWindowManager::AlreadyPurchase(item.ProductId)) {
        SetShown(false);
        return;
    }
    // The result of the stock and quest conditions is dropped here. A card whose quest is
    // unfinished is still shown once the named product has been bought, and hidden before that
    // even if the quest is done.
    if (!item.OpenIfProductPurchase.empty()) {
        SetShown(ShopWindowManager::AlreadyPurchase(item.OpenIfProductPurchase));
        return;
    }
    // This rule can only hide. When the named product has not been bought, the earlier result
    // stands.
    if (!item.CloseIfProductPurchase.empty() && ShopWindowManager::AlreadyPurchase(item.CloseIfProductPurchase))
        active = false;
    SetShown(active);
}

void ShopWindowItemBase::CheckBonusX2() {
    if (!bonusX2 || !data) return;
    // The bonus is looked up by tab and not by product, so once it is taken, the other cards of
    // the same tab lose their mark at their next check.
    bonusX2->SetActive(data->NeedBonusX2 && !ShopWindowManager::AlreadyGetX2Bonus(currTabType));
}

// A given text is used as a locale key and leaves the title's visibility alone. Without one, the
// title is the name of the item's entity, and an item with id 0 has its title object hidden.
void ShopWindowItemBase::SetTitle(const std::string& text) {
    if (!titleText || !data) return;
    if (!text.empty()) {
        titleText->SetText(LocalesManager::Locale(text));
        return;
    }
    titleText->SetText(LocalesManager::LocaleNameEntity(data->Id).value_or(""));
    titleText->GetObject().SetActive(data->Id != 0);
}

void ShopWindowItemBase::SetDescription(const std::string& text) {
    // An empty description leaves both the text and its visibility as they were.
    if (text.empty() || !descriptionText) return;
    descriptionText->SetText(LocalesManager::Locale(text));
    descriptionText->GetObject().SetActive(true);
}

// A sprite named by the catalogue keeps the image's present scale; only the entity's own icon is
// resized.
void ShopWindowItemBase::SetImage(const std::string& sprite) {
    if (!itemImage || !data) return;
    if (!sprite.empty()) {
        itemImage->SetSprite(sprite);
        return;
    }
    itemImage->SetSprite(IconOf(data->Id));
    // The scale is set outright and not multiplied, so calling this again does not shrink the icon
    // further.
    itemImage->GetTransform().SetLocalScale(engine::Vec3(kOwnIconScale, kOwnIconScale, 1));
}

void ShopWindowItemBase::SetProfit(int percent) {
    if (percent == 0 || !profitText) return;
    profitText->SetText(Format("Profit {0}%", std::to_string(percent)));
    // The badge is the parent of the text object, so moving the text in the hierarchy changes what
    // is switched on here. Nothing in this method hides the badge again.
    if (engine::Object* badge = profitText->GetObject().Parent()) badge->SetActive(true);
}

void ShopWindowItemBase::SetBonusX2(int count) {
    if (!data || !data->NeedBonusX2 || !bonusCountText) return;
    bonusCountText->SetText("+" + TextFormater::CountTextToThousand(count));
}

// The panel receives the whole price and not the shortfall: with 30 in stock and a price of 100,
// costCount is 100. If there is no panel, nothing happens.
void ShopWindowItemBase::OfferTransfer(int costId, int costCount) {
    if (TransferToShopWindow* panel = TransferToShopWindow::Instance())
        panel->ShowTransferToShop({this, &OpenGemPacks}, {}, costId, costCount);
}

void ShopWindowItemBase::FillSlots(const std::vector<engine::Ref<ShopWindowItemBigItems>>& slots,
                                   const engine::OrderedMap<int, int>& pack, float scale) {
    // All slots are hidden first, so that a shorter pack leaves no entries from an earlier fill. A
    // pack of three in five slots shows slots 0 to 2 and keeps 3 and 4 hidden.
    for (const auto& slot : slots) SetActive(slot, false);
    std::size_t next = 0;
    for (const auto& [id, count] : pack) {
        // Entries beyond the last slot are not drawn. This limits the display only, as purchases
        // are handed the whole pack.
        if (next >= slots.size()) break;
        // The index moves on even when the slot turns out to be null, which keeps entry k tied to
        // slot k.
        ShopWindowItemBigItems* slot = slots[next++].Get();
        if (!slot) continue;
        slot->Init(id, ShopWindowManager::PackAmount(id, count, scale));
        slot->GetObject().SetActive(true);
    }
}

void ShopWindowItemBase::UpdateBigStyle(engine::Image* bigImage, engine::Image* plusImage,
                                        const std::vector<engine::Ref<ShopWindowItemBigItems>>& slots, bool tintPlus) {
    // A product without a style leaves pictures and colours as they are.
    if (!data || !data->BigItemStyle) return;
    const BigItemStyle& style = *data->BigItemStyle;
    const bool big = !style.BigItemSprite.empty();
    // The small picture and the big one exclude each other: naming a big sprite hides the item
    // image, and an empty name brings it back.
    if (itemImage) itemImage->GetObject().SetActive(!big);
    if (bigImage) {
        bigImage->GetObject().SetActive(big);
        if (big) bigImage->SetSprite(style.BigItemSprite);
    }
    // A colour that is not set keeps the one the image already has.
    if (backImage && IsColorSet(style.BackColor)) backImage->color = style.BackColor;
    if (IsColorSet(style.BackItemsColor))
        for (const auto& slot : slots)
            if (slot) slot->UpdateColor(style.BackItemsColor);
    if (plusImage) {
        plusImage->GetObject().SetActive(style.NeedPlus);
        // The plus sign takes the slots' colour only on request; the resource pack asks for it and
        // the real-money pack does not.
        if (tintPlus && IsColorSet(style.BackItemsColor)) plusImage->color = style.BackItemsColor;
    }
}

// --- free ---------------------------------------------------------------------------------------------------------

void ShopWindowItemFree::Describe(engine::Type<ShopWindowItemFree>& type) {
    type.Base<ShopWindowItemBase>();
    type.Field("watchRewardedButton", &ShopWindowItemFree::watchRewardedButton);
    type.Field("adImage", &ShopWindowItemFree::adImage);
}

void ShopWindowItemFree::Init(ShopWindowTabType tab, const ShopWindowTabItemData& item) {
    ShopWindowItemBase::Init(tab, item);
    if (purchaseButton) purchaseButton->OnClick.Add({this, &ShopWindowItemFree::OnPurchaseButtonClick});
    // No ad ready says so over the button; the claim is paid by the watched ad alone.
    if (watchRewardedButton)
        watchRewardedButton->Init({this, &ShopWindowItemFree::OnWatchReward}, {},
                                  {watchRewardedButton.Get(), &WatchRewardedButton::ShowNotReady});
    SetTitle(item.Title);
    SetImage(item.Sprite);
    // A starting value until UpdateItem works out the scaled one. Both ways of claiming pay this
    // amount.
    scaleCount = item.GetCount();
    if (descriptionText) descriptionText->SetText(TextFormater::CountTextToThousand(scaleCount));
}

void ShopWindowItemFree::OnPurchaseButtonClick() {
    // Covers the claim made without an ad, so it stops once today's reward is taken. Later claims
    // come through OnWatchReward.
    if (!data || ShopWindowManager::IsTakeFreeDailyReward(data->Id)) return;
    ShopWindowManager::PurchaseFree(data->Id, scaleCount);
    UpdateItem();
}

void ShopWindowItemFree::OnWatchReward() {
    if (!data) return;
    ShopWindowManager::PurchaseFree(data->Id, scaleCount);
    // The refresh recounts the claims, which is what stops the ad button after the last one.
    UpdateItem();
}

// Replaces the base refresh without calling it, so the sale rules are not checked from here.
void ShopWindowItemFree::UpdateItem() {
    if (!data) return;
    const bool taken = ShopWindowManager::IsTakeFreeDailyReward(data->Id);
    const int claims = ShopWindowManager::GetWatchCountFreeDailyReward(data->Id);
    // The extra 1 allows one claim on top of the ads. With CountAdWatch 3, one claim gives 3 - 1 +
    // 1 = 3 left, and four claims give 0.
    const int left = data->CountAdWatch - claims + 1;
    if (watchRewardedButton) {
        // A CountAdWatch of 0 means no limit, so the button goes on working whatever the count
        // says.
        if (left <= 0 && data->CountAdWatch != 0)
            watchRewardedButton->StopWork();
        else
            watchRewardedButton->StartWork();
    }
    if (priceText)
        priceText->SetText(taken && left > 0 && data->CountAdWatch != 0 ? Format(kFreeLeft, std::to_string(left))
                                                                        : LocalesManager::Locale(kFree));
    if (purchaseButton) {
        // The purchase button and the ad button trade places: the first shows until the reward is
        // taken, the second from then on.
        purchaseButton->interactable = !taken;
        purchaseButton->GetObject().SetActive(!taken);
    }
    SetActive(watchRewardedButton, taken);
    SetActive(adImage.Get(), taken);
    if (data->NeedScale) {
        // Starts from the catalogue's Count and not from the last result, so repeated refreshes do
        // not compound the scale. It rounds to the nearest whole: 25 at 1.25 is 31.25 and gives
        // 31.
        scaleCount = engine::RoundToInt(ShopWindowManager::GetQuestScale(*data) * data->Count);
        if (descriptionText) descriptionText->SetText(TextFormater::CountTextToThousand(scaleCount));
    }
}

// --- real money, one kind of goods --------------------------------------------------------------------------------

void ShopWindowItemPrice::Describe(engine::Type<ShopWindowItemPrice>& type) {
    type.Base<ShopWindowItemBase>();
    type.Field("buttonHelper", &ShopWindowItemPrice::buttonHelper);
}

void ShopWindowItemPrice::Init(ShopWindowTabType tab, const ShopWindowTabItemData& item) {
    ShopWindowItemBase::Init(tab, item);
    if (buttonHelper) {
        // Both callbacks are in place before the product is set, so a result that arrives during
        // SetProduct finds them.
        buttonHelper->onProductFetched = {this, &ShopWindowItemPrice::OnProductFetched};
        buttonHelper->onPurchaseSucceeded = {this, &ShopWindowItemPrice::OnPurchaseSucceeded};
        buttonHelper->SetProduct(item.AndroidProductId, item.AppleProductId);
    }
    SetTitle(item.Title);
    if (descriptionText) descriptionText->SetText(TextFormater::CountTextToThousand(item.GetCount()));
    SetImage(item.Sprite);
    SetBonusX2(item.GetCount());
}

// Touches the bonus mark alone; the sale rules are not checked from here.
void ShopWindowItemPrice::UpdateItem() {
    if (data && data->NeedBonusX2) CheckBonusX2();
}

void ShopWindowItemPrice::OnProductFetched() { UpdateItem(); }

// Paid for through this card's button: granted here once, whether or not the shop is still open.
void ShopWindowItemPrice::OnPurchaseSucceeded(const std::string&) {
    if (!data) return;
    if (data->OnlyOnePurchase) ShopWindowManager::OnlyOnePurchase(data->ProductId);
    ShopWindowManager::PurchasePrice(currTabType, data->ProductId, data->Id, data->GetCount(), data->NeedBonusX2);
    // Saving follows the one-time mark and the grant, so that the save can hold both.
    ShopWindowManager::SaveGameAfterPurchase(data->ProductId);
    // The third argument is true on the cards sold for real money and false on those sold for a
    // resource.
    ShopWindowManager::SendPurchaseEvent(*data, currTabType, true, ShopWindowManager::kShopWindowName);
}

// --- a resource, one kind of goods --------------------------------------------------------------------------------

void ShopWindowItemCost::Describe(engine::Type<ShopWindowItemCost>& type) {
    type.Base<ShopWindowItemBase>();
    type.Field("costImage", &ShopWindowItemCost::costImage);
}

void ShopWindowItemCost::Init(ShopWindowTabType tab, const ShopWindowTabItemData& item) {
    ShopWindowItemBase::Init(tab, item);
    SetTitle(item.Title);
    if (descriptionText) descriptionText->SetText(TextFormater::CountTextToThousand(item.GetCount()));
    SetImage(item.Sprite);
    SetBonusX2(item.GetCount());
    if (purchaseButton) purchaseButton->OnClick.Add({this, &ShopWindowItemCost::OnPurchaseButtonClick});
    // An item without a Cost keeps the price and icon the card already has, and its button does
    // nothing when clicked.
    if (item.Cost) {
        if (priceText) priceText->SetText(TextFormater::CountTextToThousand(item.Cost->Count));
        if (costImage) costImage->SetSprite(IconOf(item.Cost->ResourceType));
    }
    scaleCount = item.GetCount();
}

void ShopWindowItemCost::UpdateItem() {
    ShopWindowItemBase::UpdateItem();
    if (!data || !data->NeedScale) return;
    // Rounds up, unlike the free card: 25 at 1.25 is 31.25 and gives 32. The result is both what
    // the card shows and what the purchase grants.
    scaleCount = engine::CeilToInt(ShopWindowManager::GetQuestScale(*data) * data->Count);
    if (descriptionText) descriptionText->SetText(TextFormater::CountTextToThousand(scaleCount));
}

// Pays nothing itself. It either offers the way to the gem packs or opens the confirmation, whose
// callback does the buying.
void ShopWindowItemCost::OnPurchaseButtonClick() {
    if (!data || !data->Cost) return;
    const Cost& cost = *data->Cost;
    if (!Stock::IsEnough(cost)) {
        OfferTransfer(cost.ResourceType, cost.Count);
        return;
    }
    WindowConfirm* confirm = WindowConfirm::Instance();
    if (!confirm) return;
    engine::OrderedMap<int, int> rewards;
    // An id of 0 stands for no goods of its own, so the dialog then gets an empty reward list.
    if (data->Id != 0) rewards.InsertOrAssign(data->Id, scaleCount);
    confirm->ShowWindowConfirm({this, &ShopWindowItemCost::OnConfirmPurchase}, {}, "", rewards, cost.ResourceType,
                               cost.Count, LocalesManager::LocaleNameEntity(data->Id).value_or(""));
}

// The stock is tested before anything is granted or marked: the price may have been spent while the dialog was up.
void ShopWindowItemCost::OnConfirmPurchase() {
    if (!data || !data->Cost || !Stock::IsEnough(*data->Cost)) return;
    ShopWindowManager::PurchaseAdditionals(*data);
    ShopWindowManager::PurchaseCost(currTabType, data->ProductId, data->Id, scaleCount, data->Cost->ResourceType,
                                    data->Cost->Count, data->NeedBonusX2);
    // Has to come before UpdateItem, whose visibility check reads this mark to take a one-time
    // card off sale.
    if (data->OnlyOnePurchase) ShopWindowManager::OnlyOnePurchase(data->ProductId);
    ShopWindowManager::SaveGameAfterPurchase(data->ProductId);
    UpdateItem();
    ShopWindowManager::SendPurchaseEvent(*data, currTabType, false, ShopWindowManager::kShopWindowName);
}

// --- real money, a pack -------------------------------------------------------------------------------------------

void ShopWindowItemBigPrice::Describe(engine::Type<ShopWindowItemBigPrice>& type) {
    type.Base<ShopWindowItemBase>();
    type.Field("bigItemImage", &ShopWindowItemBigPrice::bigItemImage);
    type.Field("plusImage", &ShopWindowItemBigPrice::plusImage);
    type.Field("buttonHelper", &ShopWindowItemBigPrice::buttonHelper);
    type.Field("oldPriceText", &ShopWindowItemBigPrice::oldPriceText);
}

void ShopWindowItemBigPrice::Init(ShopWindowTabType tab, const ShopWindowTabItemData& item) {
    ShopWindowItemBase::Init(tab, item);
    // Emptied first so that a repeated Init does not list the slots twice. The order in which the
    // children are found decides which slot shows which entry of the pack.
    items.clear();
    for (auto* slot : GetObject().GetAllInChildren<ShopWindowItemBigItems>(true)) items.emplace_back(slot);
    scaleCount = 1;
    if (buttonHelper) {
        buttonHelper->onPurchaseSucceeded = {this, &ShopWindowItemBigPrice::OnPurchaseSucceeded};
        buttonHelper->SetProduct(item.AndroidProductId, item.AppleProductId);
    }
    FillSlots(items, item.PackIdCount, 1);
    if (oldPriceText) {
        // The store may not know the price yet at this point, in which case the text stays hidden;
        // UpdateItem repeats these steps and shows it later.
        oldPriceText->GetObject().SetActive(item.DiscountPercent != 0 && !OldPriceText().empty());
        oldPriceText->SetText(OldPriceText());
    }
    SetTitle(item.Title);
    SetDescription(item.Description);
    SetImage(item.Sprite);
    SetProfit(item.ProfitPercent);
    UpdateBigStyle(bigItemImage.Get(), plusImage.Get(), items, false);
}

std::string ShopWindowItemBigPrice::OldPriceText() const {
    // A price of 0 or less counts as not known yet. A discount of 0 still yields a text, 4.99
    // becoming "5.00", so the callers test the percentage themselves before showing it.
    if (!data || !buttonHelper || buttonHelper->Price() <= 0) return {};
    return OldPrice(buttonHelper->Price(), data->DiscountPercent);
}

void ShopWindowItemBigPrice::UpdateItem() {
    CheckVisible();
    CheckBonusX2();
    if (!data) return;
    if (data->NeedScale) {
        // The scale is stored because OnPurchaseSucceeded grants the pack with it, which keeps the
        // grant at the scale last used for the slots.
        scaleCount = ShopWindowManager::GetQuestScale(*data);
        FillSlots(items, data->PackIdCount, scaleCount);
    }
    // Reads the active state that CheckVisible has just set, so that call has to stay ahead of
    // this line.
    if (purchaseButton) purchaseButton->interactable = GetObject().ActiveSelf();
    if (oldPriceText) {
        oldPriceText->GetObject().SetActive(data->DiscountPercent != 0 && !OldPriceText().empty());
        oldPriceText->SetText(OldPriceText());
    }
}

// The pack is granted before the refresh, since UpdateItem may replace scaleCount. The one-time
// mark also precedes the refresh, which then hides a pack that is sold once.
void ShopWindowItemBigPrice::OnPurchaseSucceeded(const std::string&) {
    if (!data) return;
    if (data->OnlyOnePurchase) ShopWindowManager::OnlyOnePurchase(data->ProductId);
    ShopWindowManager::PurchaseAdditionals(*data);
    ShopWindowManager::PurchaseBig(&data->PackIdCount, scaleCount, false);
    ShopWindowManager::SaveGameAfterPurchase(data->ProductId);
    UpdateItem();
    ShopWindowManager::SendPurchaseEvent(*data, currTabType, true, ShopWindowManager::kShopWindowName);
}

// --- a resource, a pack -------------------------------------------------------------------------------------------

void ShopWindowItemBigCost::Describe(engine::Type<ShopWindowItemBigCost>& type) {
    type.Base<ShopWindowItemBase>();
    type.Field("bigItemImage", &ShopWindowItemBigCost::bigItemImage);
    type.Field("plusImage", &ShopWindowItemBigCost::plusImage);
    type.Field("costImage", &ShopWindowItemBigCost::costImage);
    type.Field("oldPrice", &ShopWindowItemBigCost::oldPrice);
    type.Field("oldCostImage", &ShopWindowItemBigCost::oldCostImage);
    type.Field("oldCostPriceText", &ShopWindowItemBigCost::oldCostPriceText);
    type.Field("infoButton", &ShopWindowItemBigCost::infoButton);
}

void ShopWindowItemBigCost::Init(ShopWindowTabType tab, const ShopWindowTabItemData& item) {
    ShopWindowItemBase::Init(tab, item);
    items.clear();
    for (auto* slot : GetObject().GetAllInChildren<ShopWindowItemBigItems>(true)) items.emplace_back(slot);
    scaleCount = 1;
    // Shown unscaled at first; UpdateItem fills the slots again for items that need a scale.
    FillSlots(items, item.PackIdCount, 1);
    SetTitle(item.Title);
    SetImage(item.Sprite);
    if (purchaseButton) purchaseButton->OnClick.Add({this, &ShopWindowItemBigCost::OnPurchaseButtonClick});
    if (item.Cost) {
        if (priceText) priceText->SetText(TextFormater::CountTextToThousand(item.Cost->Count));
        if (costImage) costImage->SetSprite(IconOf(item.Cost->ResourceType));
    }
    UpdateBigStyle(bigItemImage.Get(), plusImage.Get(), items, true);
    if (infoButton) {
        infoButton->OnClick.Add({this, &ShopWindowItemBigCost::OnInfoButtonClick});
        // The button is of use only for a pack that brings a class, so it is hidden for others.
        infoButton->GetObject().SetActive(item.HasExtra(AdditionalPurchaseType::OpenClass));
    }
}

// The single source of the payable price: the label, the stock tests, the dialog and the payment
// all use it. Without an offer, or with one of 0 percent, it is the full cost, and an item with no
// Cost gives 0.
int ShopWindowItemBigCost::GetDiscountCost() const {
    if (!data || !data->Cost) return 0;
    const int full = data->Cost->Count;
    if (!ShopOfferWindowManager::HasOffer(data->ProductId)) return full;
    const ShopOfferWindowData* offer = ShopOfferWindowManager::GetOfferData(data->ProductId);
    if (!offer || offer->DiscountPercent == 0) return full;
    // Multiplying first matters in whole numbers, as 85 / 100 alone would be 0. The result is
    // rounded down: 999 at 15 percent is 999 * 85 / 100 = 849.
    return full * (100 - offer->DiscountPercent) / 100;
}

void ShopWindowItemBigCost::UpdateItem() {
    if (!data) return;
    if (data->NeedScale) {
        scaleCount = ShopWindowManager::GetQuestScale(*data);
        FillSlots(items, data->PackIdCount, scaleCount);
    }
    const bool onOffer = ShopOfferWindowManager::HasOffer(data->ProductId);
    SetActive(oldPrice.Get(), onOffer);
    // Replaces the full price written by Init with the one payable now.
    if (priceText) priceText->SetText(std::to_string(GetDiscountCost()));
    const ShopOfferWindowData* offer = onOffer ? ShopOfferWindowManager::GetOfferData(data->ProductId) : nullptr;
    // The old price is the catalogue's full cost, filled in only when there is a discount to
    // compare it with.
    if (offer && offer->DiscountPercent != 0 && data->Cost) {
        if (oldCostImage) oldCostImage->SetSprite(IconOf(data->Cost->ResourceType));
        if (oldCostPriceText) oldCostPriceText->SetText(TextFormater::CountTextToThousand(data->Cost->Count));
    }
    CheckVisible();
    CheckBonusX2();
}

void ShopWindowItemBigCost::OnPurchaseButtonClick() {
    if (!data || !data->Cost) return;
    const int price = GetDiscountCost();
    // The test uses the discounted price: with a cost of 1000 and 20 percent off, a stock of 850
    // covers the 800 to pay.
    if (!Stock::IsEnough(data->Cost->ResourceType, price)) {
        OfferTransfer(data->Cost->ResourceType, price);
        return;
    }
    WindowConfirm* confirm = WindowConfirm::Instance();
    if (!confirm) return;
    engine::OrderedMap<int, int> rewards;
    if (data->Id != 0) rewards.InsertOrAssign(data->Id, data->GetCount());
    for (const auto& [id, count] : data->PackIdCount) rewards.InsertOrAssign(id, count);
    const ShopWindowDataManager* catalogue = ShopWindowManager::Data();
    confirm->ShowWindowConfirm({this, &ShopWindowItemBigCost::OnConfirmPurchase}, {}, "", rewards,
                               data->Cost->ResourceType, price,
                               LocalesManager::Locale(catalogue ? catalogue->GetTabName(currTabType) : ""));
}

// The price is read again at the confirmation: an offer's discount may have ended while the dialog was up, and the
// stock may no longer cover the full price.
void ShopWindowItemBigCost::OnConfirmPurchase() {
    if (!data || !data->Cost) return;
    const int price = GetDiscountCost();
    if (!Stock::IsEnough(data->Cost->ResourceType, price)) return;
    // Marked ahead of the refresh at the end, where CheckVisible reads it.
    if (data->OnlyOnePurchase) ShopWindowManager::OnlyOnePurchase(data->ProductId);
    ShopWindowManager::PurchaseAdditionals(*data);
    // Takes the price computed above and not the catalogue's cost, so the amount tested against
    // the stock is the amount charged.
    ShopWindowManager::PurchaseBigCost(currTabType, data->ProductId, data->PackIdCount, data->Cost->ResourceType, price,
                                       scaleCount, false);
    ShopWindowManager::SaveGameAfterPurchase(data->ProductId);
    ShopWindowManager::SendPurchaseEvent(*data, currTabType, false, ShopWindowManager::kShopWindowName);
    UpdateItem();
}

void ShopWindowItemBigCost::OnInfoButtonClick() {
    // The size is tested first because begin() of an empty map must not be dereferenced.
    if (!data || data->AdditionalPurchaseId.Size() == 0) return;
    const auto& [type, id] = *data->AdditionalPurchaseId.begin();
    if (type == AdditionalPurchaseType::OpenClass) OpenClassInfo(id);
}

void ShopWindowItemBigCost::OpenClassInfo(int classId) {
    // Static and independent of any card's state. If the window manager has no such window,
    // nothing opens.
    if (auto* window = WindowManager::GetWindow<PlayerClassWindow>(WindowType::PlayerClassWindow))
        window->OpenWindowData(classId);
}

} // namespace game
