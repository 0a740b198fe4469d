/*
 * Runs timed offers in two places, a window with its purchase paths and a strip of HUD icons, both
 * counting down from the start time held by ShopOfferWindowManager. OpenWindowData fills the
 * window from a product and an offer, then asks WindowManager to open it. A resource purchase
 * passes a stock test, a confirmation and a second test before the grant, while a store payment is
 * recorded at its tap and granted when its success arrives. Window and icons listen to the second
 * tick only while they count; at zero the window closes and the icon gives up its offer.
 */
#include "game/shop/ShopOfferWindow.h"

#include <algorithm>
#include <cstdio>

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/base/stock/Stock.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/locale/LocalesManager.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/core/time/UnixTime.h"
#include "game/shop/ShopAnimItem.h"
#include "game/shop/ShopOfferWindowManager.h"
#include "game/shop/ShopWindow.h"
#include "game/shop/ShopWindowItems.h"
#include "game/shop/ShopWindowManager.h"
#include "game/shop/StoreProductButton.h"
#include "game/shop/TransferToShopWindow.h"
#include "game/ui/presentation/ShowOneByOneAnim.h"
#include "game/ui/resources/WindowConfirm.h"
#include "game/ui/showable/ShowableComponent.h"
#include "game/ui/sprites/SpriteManager.h"
#include "game/ui/text/TextFormater.h"

namespace game {
namespace {

// The time left as the HUD shows it, without the formatter's leading space.
std::string TimeText(float seconds) {
    // A tick can land after the end, so a remainder such as -0.6 is formatted as 0.
    std::string text = TextFormater::SecondsFormaterSmart(std::max(seconds, 0.0f), true);
    const auto first = text.find_first_not_of(' ');
    // A text of nothing but spaces has no first character to cut from, and substr would throw on
    // npos.
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string IconOf(int id) {
    const engine::Sprite* sprite = SpriteManager::GetEntitySprite(id);
    return sprite ? sprite->name : std::string();
}

// Switches the whole object that holds the part, not just the component, and accepts an empty
// reference.
template <class T>
void SetActive(const engine::Ref<T>& part, bool active) {
    if (part) part->GetObject().SetActive(active);
}

// Seconds left of the offer's showing by the UTC clock.
float LeftOf(const std::string& productId, float showTime) {
    // With a start at 1000, a showing of 3600 and a clock at 1600, 3000 seconds are left. The
    // result goes negative once the showing is over, and callers rely on that to detect the end.
    return static_cast<float>(showTime + ShopOfferWindowManager::GetStartTimeOffer(productId) -
                              UnixTime::TimeSecondsUtc());
}

void OpenGemPacks() { ShopWindow::OpenWindowData(ShopWindowTabType::GemPacks); }

} // namespace

ENGINE_REGISTER(ShopOfferWindow);
ENGINE_REGISTER(ShopOfferHUDItem);
ENGINE_REGISTER(ShopOfferPanel);

// No field here is marked Required, so a layout may leave parts out; that is why the methods test
// each reference before using it.
void ShopOfferWindow::Describe(engine::Type<ShopOfferWindow>& type) {
    type.Base<WindowBase>();
    type.Field("showOneByOneAnim", &ShopOfferWindow::showOneByOneAnim);
    type.Field("backTapCloseButton", &ShopOfferWindow::backTapCloseButton);
    type.Field("titleText", &ShopOfferWindow::titleText);
    type.Field("descriptionText", &ShopOfferWindow::descriptionText);
    type.Field("buttonHelper", &ShopOfferWindow::buttonHelper);
    type.Field("purchaseButtonPrice", &ShopOfferWindow::purchaseButtonPrice);
    type.Field("oldPriceText", &ShopOfferWindow::oldPriceText);
    type.Field("itemImage", &ShopOfferWindow::itemImage);
    type.Field("bigItemImage", &ShopOfferWindow::bigItemImage);
    type.Field("discountText", &ShopOfferWindow::discountText);
    type.Field("purchaseButtonCost", &ShopOfferWindow::purchaseButtonCost);
    type.Field("costImage", &ShopOfferWindow::costImage);
    type.Field("oldCostImage", &ShopOfferWindow::oldCostImage);
    type.Field("costText", &ShopOfferWindow::costText);
    type.Field("oldCostText", &ShopOfferWindow::oldCostText);
    type.Field("timerText", &ShopOfferWindow::timerText);
    type.Field("timerImage", &ShopOfferWindow::timerImage);
    type.Field("priceBackImage", &ShopOfferWindow::priceBackImage);
    type.Field("backImage", &ShopOfferWindow::backImage);
    type.Field("infoButton", &ShopOfferWindow::infoButton);
}

void ShopOfferWindow::Initialization(WindowType type) {
    // Read before the base call so that the call cannot change the answer. The subscriptions below
    // must be made once, since a second round would run each click handler twice.
    const bool first = !IsInitialized();
    WindowBase::Initialization(type);
    if (!first) return;
    if (backTapCloseButton) backTapCloseButton->OnClick.Add({this, [this] { WindowManager::CloseWindow(*this); }});
    items.clear();
    for (auto* slot : GetObject().GetAllInChildren<ShopWindowItemBigItems>(true)) items.emplace_back(slot);
    if (purchaseButtonCost) purchaseButtonCost->OnClick.Add({this, &ShopOfferWindow::OnPurchaseButtonCostClick});
    if (infoButton) infoButton->OnClick.Add({this, &ShopOfferWindow::OnInfoButtonClick});
    // These callbacks drive the pending list: a start adds an entry, a success takes it out and
    // grants it, a failure drops it.
    if (buttonHelper) {
        buttonHelper->onPurchaseStarted = {this, &ShopOfferWindow::OnPurchaseStarted};
        buttonHelper->onPurchaseSucceeded = {this, &ShopOfferWindow::OnPurchaseSucceeded};
        buttonHelper->onPurchaseFailed = {this, &ShopOfferWindow::OnPurchaseFailed};
    }
}

void ShopOfferWindow::WhenDestroyed() {
    Listen(false);
    fadeButtonDelay.Cancel();
    WindowBase::WhenDestroyed();
}

void ShopOfferWindow::Listen(bool listen) {
    // Asking for the state already held does nothing, so Add and Remove stay paired however often
    // opening, closing, expiry and destruction call this.
    if (listen == listening) return;
    listening = listen;
    if (listen)
        FrameUpdateEvent::OnSecondTick.Add({this, &ShopOfferWindow::OnSecondTick});
    else
        FrameUpdateEvent::OnSecondTick.Remove({this, &ShopOfferWindow::OnSecondTick});
}

void ShopOfferWindow::OpenWindowData(const ShopWindowTabItemData& product, const ShopOfferWindowData& offer,
                                     ShopWindowTabType tab, float showTime) {
    // Only the addresses are kept, here and later in the pending payments, so the product and the
    // offer must outlive both the window's showing and any payment begun from it.
    data = &product;
    offerData = &offer;
    currTabType = tab;
    currShowTime = showTime;
    scaleCount = 1;
    SetTitle(product.Title);
    // The product's own sprite wins; the entity's icon is the fallback when none is given.
    SetImage(product.Sprite.empty() ? IconOf(product.Id) : product.Sprite);
    if (discountText) {
        discountText->SetText("-" + std::to_string(offer.DiscountPercent) + "%");
        // The badge is the text's parent object, so a discount of 0 hides the whole badge rather
        // than leaving "-0%" on show.
        if (engine::Object* badge = discountText->GetObject().Parent()) badge->SetActive(offer.DiscountPercent != 0);
    }
    if (product.NeedScale) scaleCount = ShopWindowManager::GetQuestScale(product);
    // All slots go off first, or a pack of two shown after a pack of four would keep the last two
    // slots of the earlier one.
    for (const auto& slot : items) SetActive(slot, false);
    std::size_t next = 0;
    for (const auto& [id, count] : product.PackIdCount) {
        // A pack with more entries than the window has slots shows just the first ones; the grant
        // uses the full PackIdCount, not the slots.
        if (next >= items.size()) break;
        if (ShopWindowItemBigItems* slot = items[next++].Get()) {
            slot->Init(id, ShopWindowManager::PackAmount(id, count, scaleCount));
            slot->GetObject().SetActive(true);
        }
    }
    if (product.BigItemStyle) {
        const BigItemStyle& style = *product.BigItemStyle;
        // The big picture and the ordinary one exclude each other, and a style without a big
        // sprite keeps the ordinary one. Colours that are not set leave the parts as they are.
        const bool big = !style.BigItemSprite.empty();
        SetActive(itemImage, !big);
        SetActive(bigItemImage, big);
        if (big && bigItemImage) bigItemImage->SetSprite(style.BigItemSprite);
        if (backImage && IsColorSet(style.BackColor)) backImage->color = style.BackColor;
        if (IsColorSet(style.BackItemsColor))
            for (const auto& slot : items)
                if (slot) slot->UpdateColor(style.BackItemsColor);
        if (priceBackImage && IsColorSet(style.BackColor)) priceBackImage->color = style.BackColor;
    }
    // The timer shows only for an offer that really runs out, not for a window-only offer or one
    // with no show time.
    if (timerImage) timerImage->SetActive(!offer.ShowOnlyWindow && offer.ShowTime > 0);
    // Writes the time now, so the window does not open with an old text and wait for the first
    // tick.
    UpdateTimer();
    // The Android id alone decides whether there is a store payment; the resource price is judged
    // separately by Cost.
    SetActive(buttonHelper, !product.AndroidProductId.empty());
    if (purchaseButtonPrice) purchaseButtonPrice->SetActive(!product.AndroidProductId.empty());
    SetActive(purchaseButtonCost, product.Cost.has_value());
    SetActive(infoButton, product.HasExtra(AdditionalPurchaseType::OpenClass));
    if (!product.AndroidProductId.empty() && buttonHelper) {
        buttonHelper->SetProduct(product.AndroidProductId, product.AppleProductId);
        if (oldPriceText) {
            char text[32] = "";
            // The price before the discount is worked back from the store's price, so it is asked
            // for after SetProduct. At 4.99 with 50 percent off, 4.99 / 0.5 + 0.01 gives "9.99".
            // Without a known price or a discount the text stays empty and its object is hidden.
            if (buttonHelper->Price() > 0 && offer.DiscountPercent != 0)
                std::snprintf(text, sizeof text, "%.2f",
                              static_cast<double>(buttonHelper->Price() /
                                                      ((100.0f - static_cast<float>(offer.DiscountPercent)) / 100.0f) +
                                                  0.01f));
            oldPriceText->SetText(text);
            oldPriceText->GetObject().SetActive(text[0] != '\0');
        }
    }
    if (product.Cost) {
        if (costText) costText->SetText(std::to_string(GetDiscountCost()));
        if (costImage) costImage->SetSprite(IconOf(product.Cost->ResourceType));
        if (oldCostText) oldCostText->SetText(TextFormater::CountTextToThousand(product.Cost->Count));
        if (oldCostImage) oldCostImage->SetSprite(IconOf(product.Cost->ResourceType));
    }
    if (oldCostText && oldCostText->GetObject().Parent())
        oldCostText->GetObject().Parent()->SetActive(product.Cost && offer.DiscountPercent != 0);
    // Opening comes last because OpenWindow() reads offerData to decide whether to count down.
    WindowManager::OpenWindow(WindowType::ShopOfferWindow);
}

void ShopOfferWindow::SetTitle(const std::string& text) {
    if (titleText) titleText->SetText(LocalesManager::Locale(text));
}

void ShopOfferWindow::SetImage(const std::string& sprite) {
    if (itemImage) itemImage->SetSprite(sprite);
}

void ShopOfferWindow::SetDescription(const std::string& text) {
    // An empty description leaves the present text in place.
    if (descriptionText && !text.empty()) descriptionText->SetText(LocalesManager::Locale(text));
}

// Used for the label, the stock tests and the charge, so the player pays the number shown. Integer
// division drops the fraction: 250 at 15 percent off is 250 * 85 / 100 = 212. Without a product or
// a cost it returns 0, and the purchase methods test for a cost themselves.
int ShopOfferWindow::GetDiscountCost() const {
    if (!data || !data->Cost) return 0;
    const int discount = offerData ? offerData->DiscountPercent : 0;
    return discount != 0 ? data->Cost->Count * (100 - discount) / 100 : data->Cost->Count;
}

void ShopOfferWindow::OpenWindow() {
    Show();
    if (showOneByOneAnim) showOneByOneAnim->Show();
    // An offer without a show time must not listen: its time left would not be positive, and the
    // first tick would close the window.
    if (offerData && !offerData->ShowOnlyWindow && offerData->ShowTime != 0) Listen(true);
    if (backTapCloseButton) backTapCloseButton->interactable = false;
    // A delay left from an earlier opening would otherwise enable the back tap before this
    // opening's own second is over.
    fadeButtonDelay.Cancel();
    fadeButtonDelay = DelayCallManager::DelayCall({this, &ShopOfferWindow::EnableBackTap}, FadeButtonDelay);
}

void ShopOfferWindow::EnableBackTap() {
    if (backTapCloseButton) backTapCloseButton->interactable = true;
}

void ShopOfferWindow::CloseWindow() {
    Hide();
    if (showOneByOneAnim) showOneByOneAnim->Hide();
    fadeButtonDelay.Cancel();
    Listen(false);
}

void ShopOfferWindow::UpdateTimer() {
    if (!data || !offerData) return;
    // leftTime keeps its sign, as only the text is clamped; OnSecondTick needs the raw value to
    // see the end.
    leftTime = LeftOf(data->ProductId, offerData->ShowTime);
    if (timerText) timerText->SetText(TimeText(leftTime));
}

void ShopOfferWindow::OnSecondTick() {
    UpdateTimer();
    // With 0.4 seconds left the window stays; a second later, at about -0.6, it stops listening
    // and closes.
    if (leftTime > 0) return;
    leftTime = 0;
    Listen(false);
    WindowManager::CloseWindow(*this);
}

void ShopOfferWindow::OnInfoButtonClick() {
    if (!data || data->AdditionalPurchaseId.Size() == 0) return;
    const auto& [type, id] = *data->AdditionalPurchaseId.begin();
    if (type != AdditionalPurchaseType::OpenClass) return;
    WindowManager::CloseWindow(*this);
    ShopWindowItemBigCost::OpenClassInfo(id);
}

void ShopOfferWindow::OnPurchaseButtonCostClick() {
    if (!data || !data->Cost) return;
    // This first test spares the player a confirmation that cannot succeed. Nothing is taken or
    // granted here; OnConfirmPurchase does that and tests again, since the stock may change while
    // the question is open.
    const int price = GetDiscountCost();
    if (!Stock::IsEnough(data->Cost->ResourceType, price)) {
        if (TransferToShopWindow* panel = TransferToShopWindow::Instance())
            panel->ShowTransferToShop({this, &OpenGemPacks}, {}, data->Cost->ResourceType, price);
        return;
    }
    WindowConfirm* confirm = WindowConfirm::Instance();
    if (!confirm) return;
    engine::OrderedMap<int, int> rewards;
    if (data->Id != 0) rewards.InsertOrAssign(data->Id, data->GetCount());
    for (const auto& [id, count] : data->PackIdCount) rewards.InsertOrAssign(id, count);
    const ShopWindowDataManager* catalogue = ShopWindowManager::Data();
    confirm->ShowWindowConfirm({this, &ShopOfferWindow::OnConfirmPurchase}, {}, "", rewards, data->Cost->ResourceType,
                               price, LocalesManager::Locale(catalogue ? catalogue->GetTabName(currTabType) : ""));
}

// The stock is tested against the discounted price before anything is granted, marked or ended.
void ShopOfferWindow::OnConfirmPurchase() {
    if (!data || !data->Cost) return;
    const int price = GetDiscountCost();
    if (!Stock::IsEnough(data->Cost->ResourceType, price)) return;
    // Refers to the product itself rather than to the data pointer, so the steps below keep to one
    // product even if the window is given another meanwhile.
    const ShopWindowTabItemData& product = *data;
    ShopWindowManager::PurchaseAdditionals(product);
    ShopWindowManager::PurchaseBigCost(currTabType, product.ProductId, product.PackIdCount, product.Cost->ResourceType,
                                       price, scaleCount, true);
    if (product.OnlyOnePurchase) ShopWindowManager::OnlyOnePurchase(product.ProductId);
    // Runs after the grants and the one-purchase mark, so both are already in place when the game
    // is saved.
    ShopWindowManager::SaveGameAfterPurchase(product.ProductId);
    ShopOfferWindowManager::HideOfferItem(product.ProductId);
    WindowManager::CloseWindow(*this);
    ShopWindowManager::SendPurchaseEvent(product, currTabType, false, ShopWindowManager::kOfferWindowName);
}

void ShopOfferWindow::OnPurchaseStarted(const std::string& productId) {
    if (!data) return;
    // Tab and scale are copied, since the window may show another product before the store
    // answers. A tap made at scale 2 is still granted at 2 after an offer with scale 1 has been
    // opened.
    pending.push_back({productId, data, currTabType, scaleCount});
}

void ShopOfferWindow::OnPurchaseSucceeded(const std::string& productId) {
    auto found = std::find_if(pending.begin(), pending.end(),
                              [&](const PendingPurchase& entry) { return entry.productId == productId; });
    // A success with no recorded tap grants nothing here.
    if (found == pending.end() || !found->product) return;
    // Copied because erasing invalidates the iterator. The entry goes before the grant, so a
    // repeated success for the same tap finds nothing left to pay out.
    const PendingPurchase paid = *found;
    pending.erase(found);
    const ShopWindowTabItemData& product = *paid.product;
    ShopWindowManager::PurchaseBig(&product.PackIdCount, paid.scale, true);
    ShopWindowManager::PurchaseAdditionals(product);
    if (product.OnlyOnePurchase) ShopWindowManager::OnlyOnePurchase(product.ProductId);
    ShopWindowManager::SaveGameAfterPurchase(product.ProductId);
    ShopOfferWindowManager::HideOfferItem(product.ProductId);
    // Compares addresses, not ids: the window closes only if it still holds the very product
    // object that was tapped.
    if (data == paid.product && WindowManager::IsWindowOpen(WindowType::ShopOfferWindow))
        WindowManager::CloseWindow(*this);
    // Reports the tab of the tap, as currTabType may by now belong to another offer.
    ShopWindowManager::SendPurchaseEvent(product, paid.tab, true, ShopWindowManager::kOfferWindowName);
}

// A payment that failed forgets what was on show at its tap, so a later success for the same product is granted at
// the scale shown when that later tap was made.
void ShopOfferWindow::OnPurchaseFailed(const std::string& productId) {
    auto found = std::find_if(pending.begin(), pending.end(),
                              [&](const PendingPurchase& entry) { return entry.productId == productId; });
    // One entry goes per failure, so a second tap on the same product keeps its own record.
    if (found != pending.end()) pending.erase(found);
}

// --- the HUD's icons ----------------------------------------------------------------------------------------------

void ShopOfferHUDItem::Describe(engine::Type<ShopOfferHUDItem>& type) {
    type.Field("showable", &ShopOfferHUDItem::showable);
    type.Field("timerText", &ShopOfferHUDItem::timerText);
    type.Field("iconImage", &ShopOfferHUDItem::iconImage);
    type.Field("backImage", &ShopOfferHUDItem::backImage);
    type.Field("backAuraImage", &ShopOfferHUDItem::backAuraImage);
    type.Field("timerBackImage", &ShopOfferHUDItem::timerBackImage);
    type.Field("frontImage", &ShopOfferHUDItem::frontImage);
    type.Field("button", &ShopOfferHUDItem::button);
}

void ShopOfferHUDItem::WhenStarted() {
    if (!button) button = Get<engine::Button>();
    if (button) button->OnClick.Add({this, &ShopOfferHUDItem::OnItemButtonClick});
}

void ShopOfferHUDItem::WhenDestroyed() { Listen(false); }

// A freed icon stops counting; the next offer that takes it starts it again.
void ShopOfferHUDItem::WhenDisabled() { Listen(false); }

void ShopOfferHUDItem::Listen(bool listen) {
    // The same pairing guard as the window's: a tick that expires the icon may be followed by
    // WhenDisabled and WhenDestroyed, and only the first call removes the handler.
    if (listen == listening) return;
    listening = listen;
    if (listen)
        FrameUpdateEvent::OnSecondTick.Add({this, &ShopOfferHUDItem::OnSecondTick});
    else
        FrameUpdateEvent::OnSecondTick.Remove({this, &ShopOfferHUDItem::OnSecondTick});
}

void ShopOfferHUDItem::UpdateItem(const std::string& productId, const std::string& sprite,
                                  const engine::Color& backColor, const engine::Color& textColor, float showTime) {
    currProductId = productId;
    currShowTime = showTime;
    if (iconImage) iconImage->SetSprite(sprite);
    if (IsColorSet(backColor))
        for (engine::Image* image : {backImage.Get(), backAuraImage.Get(), timerBackImage.Get()})
            if (image) image->color = backColor;
    if (IsColorSet(textColor) && timerText) timerText->color = textColor;
    Listen(true);
    // The id and show time are stored above because the remainder is computed from them; the text
    // is then right before the icon appears.
    UpdateTime();
    if (showable) showable->Show();
}

void ShopOfferHUDItem::UpdateTime() {
    leftTime = LeftOf(currProductId, currShowTime);
    if (timerText) timerText->SetText(TimeText(leftTime));
}

void ShopOfferHUDItem::OnSecondTick() {
    UpdateTime();
    if (leftTime > 0) return;
    leftTime = 0;
    // Listening stops before the icon is hidden and its offer ended, so an expired offer is
    // reported once. currProductId is still set here and names the offer to end.
    Listen(false);
    if (showable) showable->Hide();
    ShopOfferWindowManager::HideOfferItem(currProductId);
}

// Passes the seconds left at the last update, not the full show time the icon was given.
void ShopOfferHUDItem::OnItemButtonClick() { ShopWindowManager::OpenShopOfferWindow(currProductId, leftTime); }

// Nothing to register: the icons are found among the children by Init().
void ShopOfferPanel::Describe(engine::Type<ShopOfferPanel>&) {}

void ShopOfferPanel::WhenCreated() {
    WorldManager::OnInitialization.Add({this, &ShopOfferPanel::OnWorldInitialization});
}

void ShopOfferPanel::WhenDestroyed() {
    WorldManager::OnInitialization.Remove({this, &ShopOfferPanel::OnWorldInitialization});
}

void ShopOfferPanel::OnWorldInitialization() { ShopOfferWindowManager::Initialization(); }

void ShopOfferPanel::Init() {
    // Cleared first so that a repeated Init() does not list an icon twice. Switching the icons off
    // is what makes them free for GetFreeItem().
    items.clear();
    for (auto* item : GetObject().GetAllInChildren<ShopOfferHUDItem>(true)) {
        items.emplace_back(item);
        item->GetObject().SetActive(false);
    }
}

// Does not reserve the icon. Until the caller makes it active, another call returns the same one;
// null means that every icon is taken or there are none.
ShopOfferHUDItem* ShopOfferPanel::GetFreeItem() {
    for (const auto& item : items)
        if (item && !item->GetObject().ActiveSelf()) return item.Get();
    return nullptr;
}

} // namespace game
