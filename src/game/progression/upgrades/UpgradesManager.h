// The hero's characteristic upgrades: every listed characteristic bought level by level, each level adding a flat
// amount to it, at piecewise prices with a periodic second price in another resource.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/base/costs/Cost.h"
#include "game/core/data/EntityData.h"

namespace game {

/// From FromLevel on, the rates change.
struct OverridePlayerUpgradeData {
    int FromLevel = 0;
    float ValueByLevel = 0;
    int CostByLevel = 0;

    static void Describe(engine::Type<OverridePlayerUpgradeData>& type);
};

/// The second price: only on levels that are whole multiples of the period, its resource changing in tiers.
struct PlayerUpgradeAdditionalResourceData {
    int StartFromLevel = 0;
    int EveryLevelPeriodCostAdditional = 1;
    float CostMultiplierPerPeriodInTier = 0;
    int DefaultCostCount = 0;
    /// Authored; nothing reads it.
    engine::OrderedMap<int, int> ResourcesLevel;
    /// x = first level of a tier, y = the resource; ascending x.
    std::vector<engine::IVec2> NeedResourceOnlevel;

    static void Describe(engine::Type<PlayerUpgradeAdditionalResourceData>& type);
};

/// The rules of one characteristic.
struct PlayerUpgradeValueData {
    bool CustomMultiplier = false;
    float CostMultiplier = 1;
    float BoostMultiplier = 1;
    int CharacteristicID = 0;
    int ResourceType = 0;
    /// 0: no limit.
    int MaxLevel = 0;
    float DefaultValueByLevel = 0;
    int DefaultCostByLevel = 0;
    std::optional<PlayerUpgradeAdditionalResourceData> OverrideAdditionalResourceData;
    std::vector<OverridePlayerUpgradeData> Overrides;

    /// (value at level: the sum of every level's amount, price of that level alone).
    std::pair<float, int> GetData(int level) const;

    static void Describe(engine::Type<PlayerUpgradeValueData>& type);
};

/// One for the whole game, under Data/Entities.
struct PlayerUpgradeManageData final : IEManagerData {
    float AllCostMultiplier = 1;
    float AllBoostMultiplier = 1;
    /// In the order of the window's rows.
    std::vector<PlayerUpgradeValueData> CharacteristicsData;
    std::optional<PlayerUpgradeAdditionalResourceData> additionalResourceData;

    /// (value, price) at that level; value 0 and no price for an id without rules.
    std::pair<float, std::optional<CostData>> GetData(int characteristicId, int level) const;
    std::vector<int> GetAllCharacteristicsIds() const;
    /// An all-default record for an id without one.
    PlayerUpgradeValueData GetDataComponent(int characteristicId) const;

    static void Describe(engine::Type<PlayerUpgradeManageData>& type);
};

/// Reads the rules.
class UpgradeValues {
public:
    PlayerUpgradeManageData data;

    float GetValue(int upgradeType, int level) const { return data.GetData(upgradeType, level).first; }
    std::optional<CostData> GetCost(int upgradeType, int level) const {
        return data.GetData(upgradeType, level).second;
    }
    int GetMaxLevel(int upgradeType) const { return data.GetDataComponent(upgradeType).MaxLevel; }
    std::vector<int> GetAllCharacteristicsIds() const { return data.GetAllCharacteristicsIds(); }
};

/// Static; starts at first use. Takes no resources: the caller pays first.
class UpgradesManager {
public:
    static constexpr std::string_view SAVE_KEY = "UpgradeSave";

    struct UpgradeSave {
        /// Characteristic id to bought level.
        engine::OrderedMap<int, int> Upgrades;
        static void Describe(engine::Type<UpgradeSave>& type);
    };

    /// After each level bought, with the characteristic id.
    static inline engine::Event<int> OnUpgrade;

    static void Initialization();
    /// Inserts level 0 for an id first asked about.
    static int GetLevel(int upgradeType);
    static void CheckAvailableUpgradeType(int upgradeType);
    /// The limit only, not the price.
    static bool CanUpgradeToNextLevel(int upgradeType);
    static void UpgradeToNextLevel(int upgradeType);
    static float GetValueByLevel(int upgradeType, int level);
    static float GetCurrentValue(int upgradeType);
    /// The price of the next level.
    static std::optional<CostData> GetCost(int upgradeType);
    static std::vector<int> GetAllCharacteristicsIds();
    static const UpgradeValues& Values();
    static void LoadSave();
    static void Save();

    /// Forgets everything; the next use reads the store again. For tests.
    static void ResetForTests();
};

/// On the hero: every bought level as one set of flat boosts under one source, renewed after each purchase.
class PlayerUpgrades final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerUpgrades>& type);

    static constexpr const char* SOURCE_ID = "PlayerUpgrades";

    void Initialization();
    void AddUpgradesToCharacteristics();
    void OnUpgrade(int characteristicId);

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    void OnWorldReady();
    bool subscribed = false;
};

} // namespace game
