// The shop's catalogue as authored: pages of sections of products, the quest scales that grow their amounts, and
// the settings of the timed offers. Nothing here changes once loaded.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "game/base/costs/Cost.h"
#include "game/core/data/EntityData.h"

namespace game {

/// A section's kind; callers open the shop at the section of a kind.
ENGINE_ENUM(ShopWindowTabType, int, StarterPack = 0, Vip = 1, GemSlots = 2, GemPacks = 3, CoinPacks = 4,
            MainResources = 5, AllResources = 6, SpellRunes = 7, Spells = 8, ClassPack = 9, Trophy = 10, Upgrades = 11,
            Resources = 12, NoAds = 13, StartPackSmall = 14, StarterPackNoAds = 15);
/// Which card sells a product.
ENGINE_ENUM(ShowWindowTabItemType, int, Free = 0, Price = 1, Cost = 2, BigPrice = 3, BigCost = 4);
/// What a product grants beside its goods.
ENGINE_ENUM(AdditionalPurchaseType, int, None = 0, OpenClass = 1, NoAds = 2);

/// A colour whose four channels are all 0 is not set: the interface keeps its own.
bool IsColorSet(const engine::Color& color);

/// The look of a pack card and of the offer window.
struct BigItemStyle {
    /// When set, a big picture in place of the card's image.
    std::string BigItemSprite;
    engine::Color BackColor{0, 0, 0, 0};
    /// A plus between the main goods and the pack.
    bool NeedPlus = false;
    engine::Color BackItemsColor{0, 0, 0, 0};
    engine::Color PriceBackColor{0, 0, 0, 0};

    static void Describe(engine::Type<BigItemStyle>& type);
};

/// One product.
struct ShopWindowTabItemData {
    std::string ProductId;
    ShowWindowTabItemType Type = ShowWindowTabItemType::Free;
    /// Empty: the name of the entity Id.
    std::string Title;
    std::string Description;
    /// Empty: the icon of the entity Id.
    std::string Sprite;
    /// The main goods; 0 for none.
    int Id = 0;
    float Count = 0;
    bool NeedScale = false;
    /// A pack's goods, entity id to count, in authored order.
    engine::OrderedMap<int, int> PackIdCount;
    /// The first purchase in the section gives double (single goods).
    bool NeedBonusX2 = false;
    /// Quest id to scale; absent means the catalogue's default table.
    std::optional<engine::OrderedMap<int, float>> ScaleByQuest;
    std::optional<engine::OrderedMap<int, int>> OverrideScaleByQuest;
    /// 0 for none.
    int OpenByQuestComplete = 0;
    bool OpenByContains = false;
    std::string OpenIfProductPurchase;
    std::string CloseIfProductPurchase;
    bool OnlyOnePurchase = false;
    /// Absent on free and real-money cards.
    std::optional<game::Cost> Cost;
    /// Ad claims a day after the free one; 0 is no limit.
    int CountAdWatch = 0;
    std::string AndroidProductId;
    std::string AppleProductId;
    /// Extras in authored order; the number is the class for OpenClass.
    engine::OrderedMap<AdditionalPurchaseType, int> AdditionalPurchaseId;
    int DiscountPercent = 0;
    /// 0 hides the badge.
    int ProfitPercent = 0;
    std::optional<game::BigItemStyle> BigItemStyle;
    /// Sold only as an offer.
    bool NotShowInShop = false;

    /// Count raised to the next whole number.
    int GetCount() const;
    bool HasExtra(AdditionalPurchaseType type) const { return AdditionalPurchaseId.Contains(type); }
    /// The id the store knows the product by on this device; empty for goods not sold for money.
    const std::string& StoreProductId() const;

    static void Describe(engine::Type<ShopWindowTabItemData>& type);
};

/// One titled section of a page.
struct ShopWindowTabData {
    std::string Name;
    ShopWindowTabType TabType = ShopWindowTabType::StarterPack;
    std::vector<ShopWindowTabItemData> TabItemDatas;

    /// The first product with that id, or null.
    const ShopWindowTabItemData* GetTabItemData(std::string_view productId) const;

    static void Describe(engine::Type<ShopWindowTabData>& type);
};

/// One page, behind one tab button.
struct ShopWindowData {
    std::string Name;
    std::vector<ShopWindowTabData> TabDatas;

    static void Describe(engine::Type<ShopWindowData>& type);
};

/// The settings of one timed offer, keyed by its product id.
struct ShopOfferWindowData {
    /// The quest whose completion starts the offer.
    int ShowAfterQuestId = 0;
    /// Seconds from the start of one showing to the next.
    float Cooldown = 0;
    /// Seconds a showing lasts.
    float ShowTime = 0;
    /// How many showings there may be.
    int ShowCount = 0;
    std::string Sprite;
    engine::Color BackColor{0, 0, 0, 0};
    engine::Color TextColor{0, 0, 0, 0};
    int DiscountPercent = 0;
    /// Only the window, once, with no icon and no countdown.
    bool ShowOnlyWindow = false;
    /// Only the icon; the window opens when the icon is tapped.
    bool NotShowOfferWindow = false;

    static void Describe(engine::Type<ShopOfferWindowData>& type);
};

/// The shop's one settings record.
struct ShopWindowDataManager final : IEManagerData {
    /// In the order of the window's tab buttons.
    std::vector<ShopWindowData> ShopWindowDatas;
    /// Quest id to scale, for products that scale and have no table of their own.
    engine::OrderedMap<int, float> DefaultScaleByQuest;
    engine::OrderedMap<std::string, ShopOfferWindowData> ShopOfferWindowDatas;

    /// The name of the first section of that kind; the kind's own name when there is none.
    std::string GetTabName(ShopWindowTabType tab) const;
    /// The first product with that id, pages and sections in order, with its section; null when none.
    const ShopWindowTabItemData* FindProduct(std::string_view productId,
                                             const ShopWindowTabData** section = nullptr) const;

    static void Describe(engine::Type<ShopWindowDataManager>& type);
};

} // namespace game
