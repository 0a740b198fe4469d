/*
 * Keeps a count per item id under a capacity, stores it under the owner's key pair and reports
 * when the hero is near. Initialization fixes the key, loads the record and hooks the second tick;
 * until then, enabling the component hooks nothing. Adding and taking change only the record in
 * memory, which Save hands to the save manager on ApplicationLoader::SaveEvent. CheckPlayer turns
 * distance into the static events that WarehouseCollector listens to.
 */
#include "game/base/warehouse/Warehouse.h"

#include "game/base/warehouse/WarehouseCollector.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/player/backpack/PlayerBackPack.h"

namespace game {

ENGINE_REGISTER(WarehouseSave);
ENGINE_REGISTER(Warehouse);

void WarehouseSave::Describe(engine::Type<WarehouseSave>& type) { type.Field("Items", &WarehouseSave::Items); }

void Warehouse::Describe(engine::Type<Warehouse>& type) {
    type.Field("warehouseType", &Warehouse::warehouseType);
    type.Field("warehouseRange", &Warehouse::warehouseRange);
}

void Warehouse::Initialization(const std::string& mainKey, const std::string& key, int capacity, bool summ) {
    if (initialized) return;
    initialized = true;
    WarehouseCollector::Initialization();
    saveKey = {mainKey, key + SAVE_KEY};
    summCapacity = summ;
    maxCapacity = capacity;
    LoadSave();
    // Removing first keeps a single subscription. A component that is disabled now is hooked later
    // by WhenEnabled, which needs `initialized` to be set.
    FrameUpdateEvent::OnSecondTick.Remove({this, &Warehouse::CheckPlayer});
    if (IsActiveAndEnabled()) FrameUpdateEvent::OnSecondTick.Add({this, &Warehouse::CheckPlayer});
}

void Warehouse::LoadSave() {
    if (saveKey.second.empty()) return;
    save = SaveLoadDataManager::LoadValue<WarehouseSave>(saveKey);
    ApplicationLoader::SaveEvent.Remove({this, &Warehouse::Save});
    ApplicationLoader::SaveEvent.Add({this, &Warehouse::Save});
}

void Warehouse::Save() {
    if (saveKey.second.empty()) return;
    SaveLoadDataManager::SaveValue(saveKey, save);
}

bool Warehouse::Add(int id, int count) {
    if (!save.Items.Find(id)) save.Items[id] = 0;
    // With capacity 10 and 7 stored, a count of 5 adds 3. The inner max matters when the capacity
    // was lowered under the stored count: std::clamp needs its upper bound not below 0.
    const int added = std::clamp(count, 0, std::max(0, GetFreeCapacityCount(id)));
    save.Items[id] += added;
    OnAdd.Raise();
    if (GetFreeCapacityCount(id) <= 0) OnFull.Raise();
    return added > 0;
}

bool Warehouse::Take(int id, int count) {
    int* stored = save.Items.Find(id);
    if (!stored || *stored < count) return false;
    *stored -= count;
    // Dropping the emptied entry lets the next oldest item become the first one; `stored` must not
    // be used after this.
    if (*stored <= 0) save.Items.Erase(id);
    OnTake.Raise();
    return true;
}

engine::OrderedMap<int, int> Warehouse::TakeAll() {
    // A moved-from map has no promised contents, so it is reset before OnTake listeners can look
    // at the store.
    engine::OrderedMap<int, int> taken = std::move(save.Items);
    save.Items = {};
    OnTake.Raise();
    return taken;
}

int Warehouse::GetCount(int itemId) const {
    if (itemId == 0) return save.Items.Empty() ? 0 : save.Items.begin()->second;
    const int* stored = save.Items.Find(itemId);
    return stored ? *stored : 0;
}

int Warehouse::GetFirstItemId() const { return save.Items.Empty() ? 0 : save.Items.begin()->first; }

int Warehouse::GetCountSumm() const {
    int sum = 0;
    for (const auto& [id, count] : save.Items) sum += count;
    return sum;
}

int Warehouse::GetFreeCapacityCount(int itemId) const {
    // With capacity 20 and items holding 12 and 5, summed capacity leaves 3 for either; otherwise
    // 8 and 15 are left.
    return maxCapacity - (summCapacity ? GetCountSumm() : GetCount(itemId));
}

bool Warehouse::HasSomething() const {
    // Add can leave entries at 0, so a map that is not empty proves nothing.
    return std::any_of(save.Items.begin(), save.Items.end(), [](const auto& entry) { return entry.second != 0; });
}

void Warehouse::CheckPlayer() {
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    if (!hero) return;
    const float distance = glm::distance(hero->GetTransform().Position(), GetTransform().Position());
    if (warehouseRange > distance) {
        playerNear = true;
        OnPlayerReached.RaiseGuarded(this);
        OnPlayerNear.Raise();
        return;
    }
    if (!playerNear) return;
    playerNear = false;
    OnPlayerLeft.RaiseGuarded(this);
}

void Warehouse::WhenEnabled() {
    if (!initialized) return;
    FrameUpdateEvent::OnSecondTick.Remove({this, &Warehouse::CheckPlayer});
    FrameUpdateEvent::OnSecondTick.Add({this, &Warehouse::CheckPlayer});
}

void Warehouse::WhenDisabled() { FrameUpdateEvent::OnSecondTick.Remove({this, &Warehouse::CheckPlayer}); }

void Warehouse::WhenDestroyed() {
    FrameUpdateEvent::OnSecondTick.Remove({this, &Warehouse::CheckPlayer});
    ApplicationLoader::SaveEvent.Remove({this, &Warehouse::Save});
    // No later tick can report the hero leaving a destroyed store, so it is done here.
    if (playerNear) OnPlayerLeft.RaiseGuarded(this);
}

} // namespace game
