// The shop's cards, one kind for each way of selling: free once a day and then for ads, for real money, for a
// resource, and the big pack cards for real money or for a resource.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/shop/ShopWindowDataManager.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

class ShopWindowItemBigItems;
class StoreProductButton;
class WatchRewardedButton;
struct QuestData;

/// Made and initialised once with the shop window, refreshed when it opens and after every grant.
class ShopWindowItemBase : public engine::Component {
public:
    static void Describe(engine::Type<ShopWindowItemBase>& type);

    static constexpr float kOwnIconScale = 0.7f;

    virtual void Init(ShopWindowTabType tab, const ShopWindowTabItemData& item);
    virtual void OnPurchaseButtonClick() {}
    virtual void UpdateItem();
    /// The catalogue's rules of when the card is for sale, each later one over the earlier.
    virtual void CheckVisible();
    void CheckBonusX2();
    /// The new mark goes off.
    void Cleanup();
    const ShopWindowTabItemData* Item() const { return data; }
    ShopWindowTabType TabType() const { return currTabType; }

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Button> purchaseButton;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> discountText;
    engine::Ref<engine::Text> profitText;
    engine::Ref<engine::Text> bonusCountText;
    engine::Ref<engine::Object> bonusX2;
    engine::Ref<engine::Image> backImage;
    engine::Ref<engine::Object> newImage;

protected:
    void WhenDestroyed() override;
    void SetShown(bool shown);

    void SetTitle(const std::string& text);
    void SetDescription(const std::string& text);
    void SetImage(const std::string& sprite);
    void SetProfit(int percent);
    void SetBonusX2(int count);
    /// The offer to go to the shop's gem packs, for a price the stock does not cover.
    void OfferTransfer(int costId, int costCount);
    /// Pack slots: entry k of the pack in slot k, at the scale; the rest hidden.
    static void FillSlots(const std::vector<engine::Ref<ShopWindowItemBigItems>>& slots,
                          const engine::OrderedMap<int, int>& pack, float scale);
    /// The card's big picture and colours, for a product that has a style.
    void UpdateBigStyle(engine::Image* bigImage, engine::Image* plusImage,
                        const std::vector<engine::Ref<ShopWindowItemBigItems>>& slots, bool tintPlus);

    const ShopWindowTabItemData* data = nullptr;
    ShopWindowTabType currTabType = ShopWindowTabType::StarterPack;
    bool isInit = false;

private:
    void OnCompleteQuest(const QuestData& quest, int index);

    bool listensToQuests = false;
};

/// Free once a day, then for rewarded ads up to the day's limit.
class ShopWindowItemFree final : public ShopWindowItemBase {
public:
    static void Describe(engine::Type<ShopWindowItemFree>& type);

    static constexpr const char* kFree = "FREE";
    static constexpr const char* kFreeLeft = "FREE ({0})";

    void Init(ShopWindowTabType tab, const ShopWindowTabItemData& item) override;
    void OnPurchaseButtonClick() override;
    void UpdateItem() override;
    void OnWatchReward();
    int ScaleCount() const { return scaleCount; }

    engine::Ref<WatchRewardedButton> watchRewardedButton;
    engine::Ref<engine::Object> adImage;

private:
    int scaleCount = 0;
};

/// One kind of goods for real money.
class ShopWindowItemPrice final : public ShopWindowItemBase {
public:
    static void Describe(engine::Type<ShopWindowItemPrice>& type);

    void Init(ShopWindowTabType tab, const ShopWindowTabItemData& item) override;
    void UpdateItem() override;
    void OnProductFetched();
    void OnPurchaseSucceeded(const std::string& productId);

    engine::Ref<StoreProductButton> buttonHelper;
};

/// One kind of goods for a resource, after a confirmation.
class ShopWindowItemCost final : public ShopWindowItemBase {
public:
    static void Describe(engine::Type<ShopWindowItemCost>& type);

    void Init(ShopWindowTabType tab, const ShopWindowTabItemData& item) override;
    void OnPurchaseButtonClick() override;
    void UpdateItem() override;
    void OnConfirmPurchase();
    int ScaleCount() const { return scaleCount; }

    engine::Ref<engine::Image> costImage;

private:
    int scaleCount = 0;
};

/// A pack for real money.
class ShopWindowItemBigPrice final : public ShopWindowItemBase {
public:
    static void Describe(engine::Type<ShopWindowItemBigPrice>& type);

    void Init(ShopWindowTabType tab, const ShopWindowTabItemData& item) override;
    void UpdateItem() override;
    void OnPurchaseSucceeded(const std::string& productId);
    /// The price before the discount, as the card shows it; empty while the store does not know the product.
    std::string OldPriceText() const;

    engine::Ref<engine::Image> bigItemImage;
    engine::Ref<engine::Image> plusImage;
    engine::Ref<StoreProductButton> buttonHelper;
    engine::Ref<engine::Text> oldPriceText;
    std::vector<engine::Ref<ShopWindowItemBigItems>> items;

private:
    float scaleCount = 1;
};

/// A pack for a resource; a running timed offer of the same product takes its discount off the price.
class ShopWindowItemBigCost final : public ShopWindowItemBase {
public:
    static void Describe(engine::Type<ShopWindowItemBigCost>& type);

    /// The class window at the class a pack brings.
    static void OpenClassInfo(int classId);

    void Init(ShopWindowTabType tab, const ShopWindowTabItemData& item) override;
    void OnPurchaseButtonClick() override;
    void UpdateItem() override;
    void OnConfirmPurchase();
    void OnInfoButtonClick();
    /// The price to pay now.
    int GetDiscountCost() const;

    engine::Ref<engine::Image> bigItemImage;
    engine::Ref<engine::Image> plusImage;
    engine::Ref<engine::Image> costImage;
    engine::Ref<engine::Object> oldPrice;
    engine::Ref<engine::Image> oldCostImage;
    engine::Ref<engine::Text> oldCostPriceText;
    engine::Ref<engine::Button> infoButton;
    std::vector<engine::Ref<ShopWindowItemBigItems>> items;

private:
    float scaleCount = 1;
};

} // namespace game
