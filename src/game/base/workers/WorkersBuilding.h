// A building whose crew mines the nodes of one resource round it and carries the ore into its warehouse.
#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Templates.h"
#include "game/base/buildings/BuildingBase.h"

namespace engine {
class Transform;
}

namespace game {

class Resource;
class FewResourcesWarehouseBuilding;
class Warehouse;
class Worker;
class WorkerBuildingWarehouseView;

/// Line 0 of its upgrades is the crew's size and line 1 the warehouse's capacity. Workers are not saved: the
/// crew is spawned anew each time the building goes to work, and a dead worker is replaced only then or when
/// line 0 grows. The hero empties the warehouse by walking up to the building.
class WorkersBuilding final : public BuildingBase {
public:
    static void Describe(engine::Type<WorkersBuilding>& type);

    static constexpr int kWorkersUpgrade = 0;
    static constexpr int kCapacityUpgrade = 1;
    /// Seconds between two looks at the warehouse's fill.
    static constexpr float kWarehouseCheckSeconds = 0.5f;
    /// Metres within which the hero sees each delivery counted over the building.
    static constexpr float kShowPutDistance = 10;
    /// Seconds after going to work before the zone greets a hero already standing in it.
    static constexpr float kZoneRearmSeconds = 2;

    /// Raised with each worker spawned.
    engine::Event<Worker*> OnSpawnUnit;

    /// The resource the crew mines.
    int ResourceType() const { return buildingData.CollectResourceId; }
    /// Where workers put their loads down: their door, else the building itself.
    engine::Vec3 WareHousePosition() const;
    /// A worker's load; what exceeds the capacity is lost.
    void PutResource(int count);
    /// The nearest node that can be mined and that no worker has claimed; null when there is none.
    Resource* GetResource(engine::Vec3 position);
    int GetWorkersCount() const { return static_cast<int>(currentWorkers.size()); }
    bool IsFullWarehouse() const;
    int NeedWorkers() const { return NeedWorkersCount; }
    int WarehouseCapacity() const { return MaxWarehouseCapacity; }
    Warehouse* GetWarehouse() const { return warehouse.Get(); }
    /// Fills the node list from the open tiles: nodes of the crew's resource, nearest first.
    void CacheResources();

    bool blockTargetLocation = false;
    /// Candidate nodes, nearest to the building first; the scene lists them.
    std::vector<engine::Ref<Resource>> allResources;
    engine::TemplateRef workerTemplate;
    /// Where workers appear and are kept in the hierarchy; the building's own object when none.
    engine::Ref<engine::Transform> workersParent;
    /// Animals of the tiles are mined as well.
    bool animals = false;
    engine::SceneEvent<> onWarehouseFull;
    /// May be none. Once built, the crew carries its loads to this store while it has room for them, and home after.
    engine::Ref<FewResourcesWarehouseBuilding> depot;

protected:
    void StartWork() override;
    void OnPlayerExitTrigger() override;
    void OnPlayerTrigger() override;
    void OnUpgraded(int upgradeIndex) override;

private:
    void EveryFrame() override;
    void WhenDestroyed() override;

    /// The depot while it is at work and has room for the crew's resource, else null.
    FewResourcesWarehouseBuilding* OpenDepot() const;
    void SpawnWorkers();
    void CheckWarehouse();
    void UpdateLabel();
    void OnTakeFromWareHouse();
    void OnWorkerDeath(Worker*) {}
    void RearmZone();
    std::string MarkerId() const;

    int NeedWorkersCount = 0;
    int MaxWarehouseCapacity = 0;
    std::vector<engine::Ref<Worker>> currentWorkers;
    float currentWarehouseCheckTIme = 0;
    engine::Ref<WorkerBuildingWarehouseView> warehouseVIew;
    engine::Ref<Warehouse> warehouse;
    WorkerBuildingDataComponent buildingData;
    bool needShowResourcePut = false;
    bool warehouseFullState = false;
    DelayCallData rearmZoneDelay;
};

} // namespace game
