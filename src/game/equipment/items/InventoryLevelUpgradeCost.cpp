#include "game/equipment/items/InventoryLevelUpgradeCost.h"

#include <algorithm>
#include <limits>

#include "game/core/data/StaticIds.h"

namespace game {
namespace {

// Saturates rather than overflowing, so that a level beyond any the data allows prices out of reach.
long long PowerOfThree(int exponent) {
    long long result = 1;
    for (int i = 0; i < exponent && result < std::numeric_limits<int>::max(); ++i) result *= 3;
    return result;
}

// Blueprints per rarity step, Common first; anything above Mythic cannot be raised in practice.
constexpr int kCraftCosts[] = {4, 20, 60, 500};
constexpr int kUnreachableCraftCost = 999;

} // namespace

CostData InventoryLevelUpgradeCost::GetItemUpgradeCost(int level) {
    long long gold = 0;
    for (int i = 1; i <= level + 1 && gold < std::numeric_limits<int>::max(); ++i)
        gold += DefaultValue * PowerOfThree((i - 1) / RarityLevels);
    return CostData(
        {Cost(StaticIds::Gold, static_cast<int>(std::min<long long>(gold, std::numeric_limits<int>::max())))});
}

CostData InventoryLevelUpgradeCost::GetWeaponCraftCost(RarityType rarity) {
    int index = static_cast<int>(rarity);
    int count =
        index >= 0 && index < static_cast<int>(std::size(kCraftCosts)) ? kCraftCosts[index] : kUnreachableCraftCost;
    return CostData({Cost(StaticIds::WeaponBlueprint, count)});
}

float EquipmentCharacteristicUpgrade::GetStatUpgradeValue(int level) {
    float bonus = 0;
    for (int i = 1; i <= level; ++i) bonus += DefaultValue * static_cast<float>(PowerOfThree((i - 1) / RarityLevels));
    return bonus;
}

} // namespace game
