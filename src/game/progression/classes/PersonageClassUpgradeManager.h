// Which upgrade variants of which class are bought, and what the next purchase on a row costs.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "game/base/costs/Cost.h"

namespace game {

struct PersonageClassUpgradeData;
struct PersonageClassUpgradesDataComponent;

/// Saved under "PersonageClassUpgradeManager": class id to row to variant index to level (1 once bought).
struct PersonageClassUpgradeSave {
    static constexpr std::string_view SAVE_KEY = "PersonageClassUpgradeManager";
    engine::OrderedMap<int, engine::OrderedMap<int, engine::OrderedMap<int, int>>> Upgrades;

    /// 0 when any key is absent.
    int GetLevel(int classId, int levelIndex, int upgradeIndex) const;
    void SetLevel(int classId, int levelIndex, int upgradeIndex, int value);
    /// The number of variants bought on the row.
    int GetUpgradesCountOnLevel(int classId, int levelIndex) const;

    static void Describe(engine::Type<PersonageClassUpgradeSave>& type);
};

/// Static; loads on first use. Takes no resources and checks no levels: the upgrade window does.
class PersonageClassUpgradeManager {
public:
    /// Raised by every SetLevel with the class id.
    static inline engine::Event<int> OnUpdateUpgrades;

    /// Null when no class definition has the id or it has no rows.
    static const PersonageClassUpgradesDataComponent* GetUpgradesData(int classId);
    static int GetLevel(int classId, int levelIndex, int upgradeIndex);
    static void SetLevel(int classId, int levelIndex, int upgradeIndex, int value);
    /// The price of the row's next purchase; the variant does not matter (pass -1). Empty for a row without a token.
    static CostData GetCost(int classId, int levelIndex, int upgradeIndex = -1);
    /// Bought variants, rows in authored order and variants by index.
    static std::vector<const PersonageClassUpgradeData*> GetAllUpgradedUpgrades(int classId);
    /// Null when the class, the row or the variant is missing.
    static const PersonageClassUpgradeData* GetUpgradeData(int classId, int levelIndex, int upgradeIndex);
    static const PersonageClassUpgradeSave& SaveData();
    static void Save();
    /// Nothing bought on any class any more.
    static void ForgetAll();

    static void ResetForTests();
};

} // namespace game
