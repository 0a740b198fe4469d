/*
 * Registers the rarity tables and finds the one that applies to a zone's net worth.
 */
#include "game/base/loot/DropScalerDataManager.h"

namespace game {

ENGINE_REGISTER(DropScalerData);
ENGINE_REGISTER(DropScalerRange);
ENGINE_REGISTER(DropScalerDataManager);

void DropScalerData::Describe(engine::Type<DropScalerData>& type) {
    type.Field("RarityType", &DropScalerData::RarityType);
    type.Field("Chance", &DropScalerData::Chance);
}

void DropScalerRange::Describe(engine::Type<DropScalerRange>& type) {
    type.Field("Range", &DropScalerRange::Range);
    type.Field("Datas", &DropScalerRange::Datas);
}

void DropScalerDataManager::Describe(engine::Type<DropScalerDataManager>& type) {
    type.Base<IEManagerData>();
    type.Field("EquipmentDropScalerDatas", &DropScalerDataManager::EquipmentDropScalerDatas);
}

const std::vector<DropScalerData>* DropScalerDataManager::GetDropScaleData(float zoneNetWorth) const {
    for (const DropScalerRange& band : EquipmentDropScalerDatas) {
        // Range.x is not tested, so bands need rising upper bounds: with bounds 2 and 5, a worth
        // of 2 takes the first, 2.5 the second and 6 none. The pointer leads into this record.
        if (band.Range.y >= zoneNetWorth) return &band.Datas;
    }
    return nullptr;
}

} // namespace game
