// The store on a base building's object: what the building produces waits here until the hero walks up to it.
#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/core/save/SaveLoadDataManager.h"

namespace game {

/// What the hero does with a store: resources go to the stock, equipment to the inventory, Other stays.
ENGINE_ENUM(WarehouseType, int, Resources = 0, Equipments = 1, Other = 2);

/// The store's record: a count per item id, in the order the items first arrived.
struct WarehouseSave {
    engine::OrderedMap<int, int> Items;

    static void Describe(engine::Type<WarehouseSave>& type);
};

/// Inert until its owner calls Initialization, which the owner does when its building goes to work. Capacity
/// bounds each item's count, or with summed capacity all counts together; what does not fit is lost, so producers
/// ask for free room first. The "first item" is the oldest entry still present.
class Warehouse final : public engine::Component {
public:
    static void Describe(engine::Type<Warehouse>& type);

    /// Appended to the owner's key.
    static constexpr const char* SAVE_KEY = "WarehouseSave_";

    /// Raised with the store when the hero comes within range, every second while he stays, and when he leaves;
    /// the collector empties the stores it has heard of.
    static inline engine::Event<Warehouse*> OnPlayerReached;
    static inline engine::Event<Warehouse*> OnPlayerLeft;

    engine::Event<> OnAdd;
    engine::Event<> OnTake;
    engine::Event<> OnFull;
    engine::Event<> OnPlayerNear;

    /// The first call only: keys, capacity, the record, and the once-a-second look for the hero.
    void Initialization(const std::string& mainKey, const std::string& key, int capacity, bool summCapacity);
    void Save();

    /// Clamps the count into the free room (a negative count adds nothing) and keeps the entry even when 0. True
    /// when anything was added; raises OnAdd always, and OnFull when no room is left.
    bool Add(int id, int count);
    /// All or nothing: false, with no change and no event, when less is stored.
    bool Take(int id, int count);
    /// Empties the store and returns what it held; raises OnTake also for an empty store.
    engine::OrderedMap<int, int> TakeAll();

    const engine::OrderedMap<int, int>& GetAll() const { return save.Items; }
    /// Id 0 means the first item; 0 for an item not stored.
    int GetCount(int itemId) const;
    /// 0 for an empty store.
    int GetFirstItemId() const;
    int GetCountSumm() const;
    /// May be negative when the capacity was lowered under what is stored. Id 0 means the first item.
    int GetFreeCapacityCount(int itemId) const;
    bool IsFull(int itemId) const { return GetFreeCapacityCount(itemId) <= 0; }
    /// Some entry holds a count other than 0.
    bool HasSomething() const;
    WarehouseType GetWarehouseType() const { return warehouseType; }
    int MaxCapacity() const { return maxCapacity; }
    bool Initialized() const { return initialized; }
    /// Changes only the bound; what is stored stays.
    void SetMaxCapacity(int capacity) { maxCapacity = capacity; }
    void SetWarehouseRange(float range) { warehouseRange = range; }
    /// The once-a-second look for the hero; strictly closer than the range counts.
    void CheckPlayer();

    WarehouseType warehouseType = WarehouseType::Resources;
    /// Metres within which the hero collects; 0 never collects.
    float warehouseRange = 4.5f;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void LoadSave();

    WarehouseSave save;
    SaveKeyPair saveKey;
    int maxCapacity = 0;
    bool summCapacity = false;
    bool initialized = false;
    bool playerNear = false;
};

} // namespace game
