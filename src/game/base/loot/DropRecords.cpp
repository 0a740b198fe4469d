/*
 * Registers the loot records with the engine's reflection, names the fields it stores for them,
 * and works out where a drop's pieces appear.
 */
#include "game/base/loot/DropRecords.h"

#include "engine/scene/Transform.h"
#include "game/combat/health/Health.h"

namespace game {

ENGINE_REGISTER(DropLootData);
ENGINE_REGISTER(DropLootSlotDataComponent);
ENGINE_REGISTER(DropLootSlotTypeComponent);
ENGINE_REGISTER(StartGameDropLootDataManager);

void DropLootData::Describe(engine::Type<DropLootData>& type) { type.Field("DropId", &DropLootData::DropId); }

void DropLootSlotDataComponent::Describe(engine::Type<DropLootSlotDataComponent>& type) {
    type.Base<IEntityComponent>();
    type.Field("DropLootDatas", &DropLootSlotDataComponent::DropLootDatas);
}

void DropLootSlotTypeComponent::Describe(engine::Type<DropLootSlotTypeComponent>& type) {
    type.Base<IEntityComponent>();
    type.Field("DropSlotType", &DropLootSlotTypeComponent::DropSlotType);
}

void StartGameDropLootDataManager::Describe(engine::Type<StartGameDropLootDataManager>& type) {
    type.Base<IEManagerData>();
    type.Field("EquipmentsIds", &StartGameDropLootDataManager::EquipmentsIds);
}

engine::Vec3 DropLootSourceData::SpawnPosition() const {
    // The unit is looked up at each call, so pieces appear where it stands now; Position serves
    // sources without one. The type is written game::Health because the member Health hides the
    // class name here.
    if (const game::Health* health = Health.Get()) return health->GetTransform().Position();
    return Position;
}

} // namespace game
