/*
 * Fits a mineable node to its land tile: the tile scales its capacity, gates mining and keeps its
 * record. LoadSave compares the saved capacity with the one SetData has scaled, so SetData has to
 * come first. From then on OnHit stamps the time into `save`, and SaveRecord adds the capacity
 * when the application raises its save event. The quest methods read the same live capacity, not
 * the record.
 */
#include "game/base/nodes/TileResource.h"

#include <cmath>

#include "game/base/tiles/TileUnitSaveKey.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/registry/IDComponent.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/UnixTime.h"

namespace game {

ENGINE_REGISTER(ResourceSave);
ENGINE_REGISTER(TileResource);

void ResourceSave::Describe(engine::Type<ResourceSave>& type) {
    type.Field("Capacity", &ResourceSave::Capacity);
    type.Field("CollectTime", &ResourceSave::CollectTime);
}

void TileResource::Describe(engine::Type<TileResource>& type) {
    type.Base<Resource>();
    type.Field("UnitId", &TileResource::unitId);
    type.Field("IsUniqueIdByWorld", &TileResource::isUniqueIdByWorld);
    type.Field("TileUnitType", &TileResource::tileUnitType);
}

bool TileResource::TileOpen() const {
    const Tile* tile = parentTile.Get();
    return tile && tile->State == TileState::Open;
}

bool TileResource::IsCanCollect() const { return TileOpen() && currentCapacity > 0; }

void TileResource::SetData() {
    Resource::SetData();
    const ResourceObjectData data = EntitiesDataManager::GetComponent<ResourceObjectData>(GetID(&GetObject()));
    Tile* tile = parentTile.Get();
    // A node that opts out, or has no tile, keeps the capacity the base class set.
    if (data.IgnoreMultiplier || !tile) return;
    // A tile without tile data reads a multiplier of 0; emptying every node on it would only hide the mistake.
    const float multiplier = tile->GetTileData().ResourceCapacityMultiplier;
    if (multiplier <= 0) return;
    const float scaled = static_cast<float>(defaultCapacity) * multiplier;
    // Rounding up keeps a node that holds something from being scaled to 0: 5 at 1.5 gives 7.5 and
    // so 8, and 1 at 0.2 gives 1.
    defaultCapacity = static_cast<int>(std::ceil(scaled));
}

void TileResource::LoadSave() {
    save = SaveLoadDataManager::LoadValue<ResourceSave>(TileUnitSaveKey::GetSaveKey(*this, SaveKey));
    // A zero CollectTime marks a record without a hit, whose Capacity of 0 must not be read as an
    // empty node.
    const int capacity = save.CollectTime == 0 ? defaultCapacity : save.Capacity;
    if (capacity > defaultCapacity) {
        // The definition or the multiplier may have shrunk since the save, so the record is capped
        // at the present full capacity.
        currentCapacity = defaultCapacity;
    } else if (capacity < defaultCapacity) {
        currentCapacity = capacity;
        // The clock kept running while the game was closed.
        RecoveryDelay(static_cast<float>(save.CollectTime + RecoveryTime - UnixTime::TimeSeconds()));
    } else {
        currentCapacity = capacity;
    }
    // Removing first keeps a single registration should LoadSave run again.
    ApplicationLoader::SaveEvent.Remove({this, &TileResource::SaveRecord});
    ApplicationLoader::SaveEvent.Add({this, &TileResource::SaveRecord});
}

ResourceHit TileResource::OnHit(int power, engine::Object* miner, const CorrectEquipLevelData* equip) {
    // Only the time goes into the record here; the capacity follows in SaveRecord. A stamp other
    // than 0 is also what makes LoadSave use the saved capacity.
    save.CollectTime = UnixTime::TimeSeconds();
    return Resource::OnHit(power, miner, equip);
}

void TileResource::SaveRecord() {
    // On a tile that is not open nothing is written, so an earlier record stays as it was.
    if (!TileOpen()) return;
    save.Capacity = currentCapacity;
    SaveLoadDataManager::SaveValue(TileUnitSaveKey::GetSaveKey(*this, SaveKey), save);
}

int TileResource::GetEventValue(std::string_view eventName) {
    if (eventName != "Collect" && eventName != "CollectByPlayer") return 0;
    // Capacity is also 0 before the node has started, so without `initialized` a fresh node would
    // count as collected.
    return initialized && TileOpen() && currentCapacity == 0 ? 1 : 0;
}

bool TileResource::CanComplete(std::string_view) { return !initialized || RecoveryTime != 0 || currentCapacity != 0; }

void TileResource::WhenDestroyed() {
    ApplicationLoader::SaveEvent.Remove({this, &TileResource::SaveRecord});
    Resource::WhenDestroyed();
}

} // namespace game
