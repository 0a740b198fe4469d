// How far items of each rarity may be levelled.
#pragma once

#include <vector>

#include "engine/reflect/Type.h"
#include "game/base/costs/Cost.h"
#include "game/core/data/EntityData.h"
#include "game/equipment/items/EquipmentData.h"

namespace game {

/// One rarity's cap; the authored upgrade price is kept for the windows and read by no rule.
struct EquipmentRarityData {
    int MaxLevel = 0;
    game::RarityType RarityType = game::RarityType::Common;
    CostData UpgradeCostDatas;

    static void Describe(engine::Type<EquipmentRarityData>& type);
};

/// The settings record of equipment rarities.
struct EquipmentRarityDataManager final : IEManagerData {
    std::vector<EquipmentRarityData> RarityDatas;

    /// The highest 0-based level of the rarity: the first record for it counts. A rarity without a record
    /// caps at 0, so an unauthored rarity is never levelled rather than levelled without end.
    static int GetMaxLevel(RarityType rarity);
    /// True while `level` is below the cap of `rarity`.
    static bool CanLevelUp(RarityType rarity, int level) { return level < GetMaxLevel(rarity); }

    static void Describe(engine::Type<EquipmentRarityDataManager>& type);
};

} // namespace game
