// The shop's rules: what it sells and at what scale, every kind of purchase and what each grants, and the record of
// daily claims, one-time purchases, used bonuses and the no-ads flag.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "game/shop/ShopWindowDataManager.h"

namespace game {

struct QuestData;

/// Saved under "ShopWindowSave".
struct ShopWindowSave {
    static constexpr std::string_view SaveKey = "ShopWindowSave";

    /// Resource id to the free and ad claims made since the last daily refresh.
    engine::OrderedMap<int, int> ShopFreeDailyRewards;
    std::vector<std::string> OnlyOnePurchases;
    std::vector<ShopWindowTabType> FirstX2BonusPurchases;
    bool NoAds = false;

    static void Describe(engine::Type<ShopWindowSave>& type);
};

/// Static; starts itself on first use. Every paid purchase is saved at once; free claims wait for the next save.
class ShopWindowManager {
public:
    /// After every grant.
    static inline engine::Event<> OnPurchaseUpdate;
    /// With the product id of every paid purchase, before it is saved.
    static inline engine::Event<const std::string&> OnPurchaseSuccess;
    /// Something new appeared in the shop.
    static inline engine::Event<> OnShopInformNew;
    /// A section of that kind got a new product.
    static inline engine::Event<ShopWindowTabType> OnShopInformNewTab;
    static inline engine::Event<> OnShopWindowInitialize;

    static constexpr const char* kPurchaseEvent = "ShopPurchase";
    static constexpr const char* kShopWindowName = "ShopWindow";
    static constexpr const char* kOfferWindowName = "ShopOfferWindow";

    static void Initialization();
    static bool IsInitialized();
    /// Null when no catalogue was authored.
    static const ShopWindowDataManager* Data();
    static ShopWindowSave& GetSave();
    /// The default scale table ordered by scale.
    static const engine::OrderedMap<int, float>& GetSortedDefaultScales();
    static void Save();
    static ShopWindowSave CreateDefaultSave();
    /// Products and sections renamed since a save was written, as they stand in its purchase lists: the shop's own
    /// class was sold as "necromancer", in the "NecromancerPack" section, before it had its name.
    static constexpr std::pair<std::string_view, std::string_view> kRenamedProducts[] = {
        {"necromancer", "ember_knight"}, {"NecromancerPack", "ClassPack"}};
    /// The record's text with every renamed product or section in its purchase lists under its name of today.
    static std::string WithRenamedProducts(std::string_view text);
    /// The daily refresh: every free counter back to 0.
    static void OnRefreshTime();

    // Lookups.
    /// The first tab kind whose sections sell `id`; StarterPack when none does.
    static ShopWindowTabType GetTabTypeById(int id);
    static bool IsShopContainsId(int id);
    static bool ContainsShopItemId(int id);
    static bool IsContainsShopCurrentTab(ShopWindowTabType tab);
    static bool IsContainsShopCurrentTabById(int id);
    static bool IsCorrectResourceId(int id);
    static bool IsTakeFreeDailyReward(int id);
    static int GetWatchCountFreeDailyReward(int id);
    static bool AlreadyPurchase(std::string_view productId);
    static bool AlreadyGetX2Bonus(ShopWindowTabType tab);
    /// The largest scale among the product's completed quests, its smallest before any; 0 for an empty table.
    static float GetQuestScale(const ShopWindowTabItemData& item);
    /// The same rule over a table of quest id to scale, in any order.
    static float ScaleOf(const engine::OrderedMap<int, float>& table);
    /// A pack's amount at a scale: Gem as authored, anything else scaled and raised to the next whole number.
    static int PackAmount(int id, int count, float scale);

    // Purchases; each grants at once and raises OnPurchaseUpdate.
    static void PurchaseFree(int resourceId, int count);
    static void PurchaseCost(ShopWindowTabType tab, const std::string& productId, int resourceId, int count,
                             int costResourceId, int costCount, bool firstX2Bonus);
    static void PurchasePrice(ShopWindowTabType tab, const std::string& productId, int resourceId, int count,
                              bool firstX2Bonus);
    static void PurchaseBigCost(ShopWindowTabType tab, const std::string& productId,
                                const engine::OrderedMap<int, int>& pack, int costResourceId, int costCount,
                                float scaleCount, bool offerAnim);
    static void PurchaseBig(const engine::OrderedMap<int, int>* pack, float scaleCount, bool offerAnim);
    static void PurchaseAdditional(AdditionalPurchaseType type, int id);
    /// Every extra of the product, in authored order.
    static void PurchaseAdditionals(const ShopWindowTabItemData& item);
    static void PurchaseNoAds();
    static void OnlyOnePurchase(const std::string& productId);
    static void FirstX2BonusPurchase(ShopWindowTabType tab);
    /// Raises OnPurchaseSuccess for a product id that is not empty, then saves the game.
    static void SaveGameAfterPurchase(const std::string& productId);
    /// The purchase event: `real` money or a resource price, from the named window.
    static void SendPurchaseEvent(const ShopWindowTabItemData& item, ShopWindowTabType tab, bool real,
                                  const char* window);

    /// The icons that fly from below the screen to the resource's counter, or to the shop's bag.
    static void PlayPurchaseAnimation(int id, int count);
    /// How many icons a grant of `count` flies.
    static int AnimationPieces(int count);
    /// Opens the offer window for a product that has offer settings and a card; `showTime` 0 is the offer's own.
    static void OpenShopOfferWindow(const std::string& productId, float showTime);

    /// Forgets everything, events included; for tests.
    static void ResetForTests();

private:
    static void LoadSave();
    static void InitDataManager();
    static void OnAddResource(int id, int count);
    static void OnCompleteQuest(const QuestData& quest, int index);
};

} // namespace game
