// How likely each equipment rarity is, by the net worth of the zone a drop falls in.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/reflect/Type.h"
#include "game/base/loot/DropRecords.h"
#include "game/core/data/EntityData.h"
#include "game/equipment/items/EquipmentData.h"

namespace game {

/// One rarity's share of an equipment roll; Chance is a weight, not a normalised probability.
struct DropScalerData {
    RarityType RarityType = RarityType::Common;
    float Chance = 0;

    static void Describe(engine::Type<DropScalerData>& type);
};

/// The rarities of one net-worth band. Only the band's upper bound (Range.y) is read.
struct DropScalerRange {
    engine::Vec2 Range{0};
    std::vector<DropScalerData> Datas;

    static void Describe(engine::Type<DropScalerRange>& type);
};

/// Manager-wide settings record, editor data; bands are searched in authoring order.
struct DropScalerDataManager final : IEManagerData {
    static constexpr int UnitNetWorthId = DropScaler::UnitNetWorthId;
    static constexpr int ZoneNetWorthId = DropScaler::ZoneNetWorthId;
    static constexpr int ResourceCoefId = DropScaler::ResourceCoefId;

    std::vector<DropScalerRange> EquipmentDropScalerDatas;

    /// The rarities of the first band whose upper bound is at least zoneNetWorth; null when none reaches it.
    const std::vector<DropScalerData>* GetDropScaleData(float zoneNetWorth) const;

    static void Describe(engine::Type<DropScalerDataManager>& type);
};

} // namespace game
