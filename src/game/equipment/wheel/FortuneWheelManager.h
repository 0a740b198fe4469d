// The fortune wheel: a random piece of gear for wood, crystal or tickets, or free after an ad. A roll lands on a
// kind of gear, or on rarity up, which rolls again at once one rarity higher.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "game/core/data/EntityData.h"
#include "game/equipment/items/EquipmentData.h"

namespace game {

/// The wheel's sectors; the numbers are their places on it.
ENGINE_ENUM(FortuneWheelCategory, int, None = 0, RarityUp = 1, Weapon = 2, Head = 3, Chest = 4, Boots = 5, Gloves = 6);

struct FortuneWheelCraftCost {
    int Count = 0;
    /// The price is multiplied by this after each paid roll, until the daily refresh.
    int CostScale = 1;

    static void Describe(engine::Type<FortuneWheelCraftCost>& type);
};

struct FortuneWheelCategoryData {
    std::optional<engine::OrderedMap<RarityType, float>> OverrideProbs;
    float DefaultProbs = 0;
    std::string Sprite;

    float GetProb(RarityType rarity) const;

    static void Describe(engine::Type<FortuneWheelCategoryData>& type);
};

struct CacheCraftEquipmentsData {
    game::RarityType RarityType = game::RarityType::Common;
    std::vector<int> Ids;
};

/// The wheel's settings; the lookups also serve dungeon rewards.
struct FortuneWheelDataManager final : IEManagerData {
    float RVCooldown = 0;
    engine::OrderedMap<int, FortuneWheelCraftCost> CraftCosts;
    /// In category order from RarityUp, without gaps: an entry's place plus one is its category.
    engine::OrderedMap<FortuneWheelCategory, FortuneWheelCategoryData> CategoryData;
    std::vector<int> CraftEquipments;
    engine::OrderedMap<FortuneWheelCategory, std::vector<CacheCraftEquipmentsData>> cachedCraftEquipments;

    static FortuneWheelCategory GetCategoryFromEquipmentType(EquipmentType type);
    /// Empty when the category has nothing of that rarity.
    const std::vector<int>& GetCraftEquipments(FortuneWheelCategory category, RarityType rarity) const;
    /// 0 when the list is empty.
    int GetRandomCraftEquipment(FortuneWheelCategory category, RarityType rarity) const;
    int GetRandomCraftEquipment(RarityType rarity) const;
    std::vector<float> GetProbs(RarityType rarity) const;
    void CacheCraftEquipments();

    static void Describe(engine::Type<FortuneWheelDataManager>& type);
};

/// One roll, in memory only.
struct FortuneWheelCraftData {
    FortuneWheelCategory Category = FortuneWheelCategory::None;
    game::RarityType RarityType = game::RarityType::Common;
    /// 0 for a rarity-up roll.
    int UniqueId = 0;
    /// Run once the wheel has finished showing the roll.
    engine::Callback<const FortuneWheelCraftData&> OnEndAnim;
};

/// Static; started by the wheel window's set-up. Prices, the skip choice and the free roll's time are saved
/// under "FortuneWheel".
class FortuneWheelManager {
public:
    struct FortuneWheelSave {
        static constexpr std::string_view SaveKey = "FortuneWheel";
        /// The next paid roll's price per resource, in the order of the pay buttons.
        engine::OrderedMap<int, int> CraftCosts;
        bool SkipAnim = false;
        double NextCooldownTime = 0;

        static void Describe(engine::Type<FortuneWheelSave>& type);
    };

    static constexpr const char* kFreePlacement = "FortuneWheelRollFreeStart";

    static inline engine::Event<> OnSomeCraft;
    static inline engine::Event<const FortuneWheelCraftData&> OnCraft;

    static void Init();
    static const engine::OrderedMap<int, int>& GetCraftCosts();
    static bool GetSkipAnim();
    static void SetSkipAnimation(bool skip);
    static bool CanCraft(int resourceId);
    static void Craft(int resourceId, RarityType rarity);
    static void OnRewardedComplete();
    /// Seconds until the next free roll; never below 0.
    static float GetRewardCooldown();
    static const FortuneWheelDataManager* Data();

    /// The category of a random value in [0, 1]: weights are walked in order, the last entry when none is hit.
    static FortuneWheelCategory CategoryFor(const std::vector<float>& weights, float random);
    /// The rarity a rarity-up roll gives: the next one in numeric order, Epic wrapping to Common.
    static RarityType NextRarity(RarityType rarity);

    static void Save();
    static void ResetForTests();

private:
    static void RollCraft(RarityType rarity);
    static FortuneWheelCategory RandomCategory(RarityType rarity);
    static int DrawAcceptedItem(FortuneWheelCategory category, RarityType rarity);
    static void FreeCraft(const FortuneWheelCraftData& data);
    static void OnEndCraft(const FortuneWheelCraftData& data);
    static void DefaultCraftCosts();
};

} // namespace game
