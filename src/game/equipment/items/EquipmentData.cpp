/*
 * Registers the equipment records for reflection and binds each field to the name it is described
 * under, and answers what kind a definition is. The three components also declare IEntityComponent
 * as their base, which ties them to entity definitions.
 */
#include "game/equipment/items/EquipmentData.h"

#include "game/core/data/EntitiesDataManager.h"

namespace game {

ENGINE_REGISTER(EquipmentTypeComponent);
ENGINE_REGISTER(RarityTypeComponent);
ENGINE_REGISTER(WeaponTypeDataComponent);
ENGINE_REGISTER(InventorySaveData);

void EquipmentTypeComponent::Describe(engine::Type<EquipmentTypeComponent>& type) {
    type.Base<IEntityComponent>();
    type.Field("Type", &EquipmentTypeComponent::Type);
}

void RarityTypeComponent::Describe(engine::Type<RarityTypeComponent>& type) {
    type.Base<IEntityComponent>();
    type.Field("RarityType", &RarityTypeComponent::RarityType);
}

void WeaponTypeDataComponent::Describe(engine::Type<WeaponTypeDataComponent>& type) {
    type.Base<IEntityComponent>();
    type.Field("WeaponType", &WeaponTypeDataComponent::WeaponType);
}

// A plain record without a base, unlike the components above.
void InventorySaveData::Describe(engine::Type<InventorySaveData>& type) {
    type.Field("Id", &InventorySaveData::Id);
    type.Field("Level", &InventorySaveData::Level);
    type.Field("RarityType", &InventorySaveData::RarityType);
}

EquipmentType EquipmentTypeOf(int definitionId) {
    // A missing component and an authored None give the same answer, so callers cannot tell them
    // apart.
    const auto* kind = EntitiesDataManager::FindComponent<EquipmentTypeComponent>(definitionId);
    return kind ? kind->Type : EquipmentType::None;
}

} // namespace game
