/*
 * Describes the rarity records for reflection and looks up a rarity's level cap in the loaded
 * settings record. CanLevelUp rests on this lookup, so a cap of 0 refuses every upgrade from level
 * 0 on.
 */
#include "game/equipment/items/EquipmentRarityData.h"

#include "game/core/data/EntitiesDataManager.h"

namespace game {

ENGINE_REGISTER(EquipmentRarityData);
ENGINE_REGISTER(EquipmentRarityDataManager);

void EquipmentRarityData::Describe(engine::Type<EquipmentRarityData>& type) {
    type.Field("MaxLevel", &EquipmentRarityData::MaxLevel);
    type.Field("RarityType", &EquipmentRarityData::RarityType);
    type.Field("UpgradeCostDatas", &EquipmentRarityData::UpgradeCostDatas);
}

void EquipmentRarityDataManager::Describe(engine::Type<EquipmentRarityDataManager>& type) {
    type.Base<IEManagerData>();
    type.Field("RarityDatas", &EquipmentRarityDataManager::RarityDatas);
}

int EquipmentRarityDataManager::GetMaxLevel(RarityType rarity) {
    const auto* data = EntitiesDataManager::GetManagerData<EquipmentRarityDataManager>();
    if (!data) return 0;
    // With a MaxLevel of 5, CanLevelUp allows levels 0 to 4 and refuses 5.
    for (const EquipmentRarityData& record : data->RarityDatas)
        if (record.RarityType == rarity) return record.MaxLevel;
    return 0;
}

} // namespace game
