// Prices of item levels and rarity steps, and the stat growth a level brings.
#pragma once

#include "game/base/costs/Cost.h"
#include "game/equipment/items/EquipmentData.h"

namespace game {

/// Prices grow by a factor of three every RarityLevels levels.
class InventoryLevelUpgradeCost {
public:
    static constexpr int DefaultValue = 50;
    static constexpr int RarityLevels = 4;
    static constexpr int GoldMultiplier = 40;
    static constexpr int DustMultiplier = 2;
    static constexpr int BluePrintMultiplier = 20;

    /// Gold for going from the 0-based `level` to the next; the caller checks the cap.
    static CostData GetItemUpgradeCost(int level);
    /// Blueprints for raising a weapon from `rarity` to the next; the top rarities price out of reach.
    static CostData GetWeaponCraftCost(RarityType rarity);
};

class EquipmentCharacteristicUpgrade {
public:
    static constexpr float DefaultValue = 30;
    static constexpr int RarityLevels = 4;

    /// The flat bonus on an item's first boost at `level`; 0 at level 0.
    static float GetStatUpgradeValue(int level);
};

} // namespace game
