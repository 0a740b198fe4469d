/*
 * Runs a mining station: it hands out free nodes, books the loads brought back and reports when
 * the warehouse is full. StartWork loads the data, prepares warehouse and label, and spawns the
 * crew; the order matters because nearly everything after it reads buildingData. PutResource fills
 * an open depot first and the station's own warehouse with the rest. A timed check in EveryFrame
 * keeps the full marker and the delivery animation flag current, so both can lag behind the stock
 * by up to one interval.
 */
#include "game/base/workers/WorkersBuilding.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/base/nodes/Resource.h"
#include "game/base/pieces/ResourceView.h"
#include "game/base/tiles/TileUnitSaveKey.h"
#include "game/base/tiles/TilesManager.h"
#include "game/base/warehouse/FewResourcesWarehouseBuilding.h"
#include "game/base/warehouse/Warehouse.h"
#include "game/base/workers/Worker.h"
#include "game/base/workers/WorkerBuildingWarehouseView.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/device/AdsManager.h"
#include "game/core/device/EasyVibration.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/quests/QuestEvent.h"
#include "game/ui/markers/TargetLocationManager.h"
#include "game/ui/windows/WindowManager.h"

namespace game {

ENGINE_REGISTER(WorkersBuilding);

void WorkersBuilding::Describe(engine::Type<WorkersBuilding>& type) {
    type.Base<BuildingBase>();
    type.Field("blockTargetLocation", &WorkersBuilding::blockTargetLocation);
    type.Field("allResources", &WorkersBuilding::allResources);
    type.Field("workerTemplate", &WorkersBuilding::workerTemplate);
    type.Field("workersParent", &WorkersBuilding::workersParent);
    type.Field("animals", &WorkersBuilding::animals);
    type.Field("onWarehouseFull", &WorkersBuilding::onWarehouseFull);
    type.Field("depot", &WorkersBuilding::depot);
}

// Worked out anew on each call: once the depot fills up or stops working, the next caller is sent
// to the station instead. An open depot answers with its trigger zone's position when it has one,
// else with its own.
engine::Vec3 WorkersBuilding::WareHousePosition() const {
    if (const FewResourcesWarehouseBuilding* store = OpenDepot()) {
        const ActiveZonePlayerTrigger* door = store->playerTrigger.Get();
        return door ? door->GetTransform().Position() : store->GetTransform().Position();
    }
    return workersParent ? workersParent->Position() : GetTransform().Position();
}

FewResourcesWarehouseBuilding* WorkersBuilding::OpenDepot() const {
    FewResourcesWarehouseBuilding* store = depot.Get();
    const bool open = store && store->IsWork() && store->GetFreeCapacityCount(buildingData.CollectResourceId) > 0;
    return open ? store : nullptr;
}

void WorkersBuilding::StartWork() {
    BuildingBase::StartWork();
    if (ActiveZonePlayerTrigger* zone = playerTrigger.Get()) zone->Deactivate();
    // Loaded before the steps below, because the node search, the label and the workers all take
    // their values from it.
    buildingData = EntitiesDataManager::GetComponent<WorkerBuildingDataComponent>(entityData);
    // Dead references go first, so that a list holding nothing else counts as empty and is filled
    // from the tiles.
    std::erase_if(allResources, [](const engine::Ref<Resource>& node) { return !node; });
    // A scene that lists no nodes gets every node of the resource on the station's land, nearest first.
    if (allResources.empty()) CacheResources();
    NeedWorkersCount = GetUpgradeLevelAndValue(kWorkersUpgrade).value;
    MaxWarehouseCapacity = GetUpgradeLevelAndValue(kCapacityUpgrade).value;

    warehouse = GetObject().Get<Warehouse>();
    if (Warehouse* store = warehouse.Get()) {
        const SaveKeyPair key = BuildingKey();
        store->Initialization(key.first, key.second, MaxWarehouseCapacity, false);
        // Removing before adding keeps a single subscription when the building starts work again;
        // with two, one take would vibrate and ask for an ad twice.
        store->OnTake.Remove({this, &WorkersBuilding::OnTakeFromWareHouse});
        store->OnTake.Add({this, &WorkersBuilding::OnTakeFromWareHouse});
    }
    warehouseVIew = GetObject().GetInChildren<WorkerBuildingWarehouseView>(true);
    if (WorkerBuildingWarehouseView* label = warehouseVIew.Get()) {
        label->Initialization(buildingData.CollectResourceId);
        UpdateLabel();
        label->Show();
    }
    SpawnWorkers();
    QuestEvent::Report("Building", entityData ? std::to_string(entityData->Id) : std::string(), "BuildingLevel", 0,
                       &GetObject());
    // A repeated start replaces the pending call instead of leaving two of them.
    rearmZoneDelay.Cancel();
    rearmZoneDelay = DelayCallManager::DelayCall({this, &WorkersBuilding::RearmZone}, kZoneRearmSeconds);
}

void WorkersBuilding::RearmZone() {
    if (ActiveZonePlayerTrigger* zone = playerTrigger.Get()) {
        // Switched off first so that Activate starts the zone afresh even if something turned it
        // on during the delay.
        zone->Deactivate();
        zone->Activate();
    }
}

// Adds only the shortfall: with 2 workers and a need of 5, i runs from 2 to 4 and the new names
// end in 3, 4 and 5. A crew already of the right size returns early, without a quest report.
void WorkersBuilding::SpawnWorkers() {
    if (GetWorkersCount() == NeedWorkersCount) return;
    engine::Object* parent = workersParent ? &workersParent->GetObject() : &GetObject();
    for (int i = GetWorkersCount(); i < NeedWorkersCount && workerTemplate; ++i) {
        engine::Object& spawned = workerTemplate.Instantiate(parent);
        // At the door rather than inside the walls, which no walker can leave.
        spawned.GetTransform().SetPosition(parent->GetTransform().Position());
        Worker* worker = spawned.Get<Worker>();
        if (!worker) {
            // A template without a Worker still uses up its turn of the loop, so the loop ends
            // with a smaller crew instead of spawning forever.
            engine::Object::Destroy(spawned);
            continue;
        }
        // Numbered, so that each of the crew can be told apart in the tree.
        spawned.SetName(spawned.Name() + " " + std::to_string(i + 1));
        currentWorkers.emplace_back(worker);
        worker->Initialization(*this, {this, &WorkersBuilding::OnWorkerDeath}, buildingData.WorkerMinePower);
        worker->SetState(WorkerState::Work);
        // Raised last, so listeners get a worker that is already counted, initialised and at work.
        OnSpawnUnit.RaiseGuarded(worker);
    }
    QuestEvent::Report("Building", entityData ? std::to_string(entityData->Id) : std::string(), "UnitsCount", 0,
                       &GetObject());
}

// The position passed in is not used: nearness comes from the order of the list, which
// CacheResources sorts by distance from the building. Nothing is claimed here either, so a second
// call can return the same node until its CurrentWorker is set.
Resource* WorkersBuilding::GetResource(engine::Vec3) {
    for (const engine::Ref<Resource>& ref : allResources) {
        Resource* node = ref.Get();
        if (node && node->IsCanCollect() && !node->CurrentWorker) return node;
    }
    return nullptr;
}

// Splits one load between two stores. With a count of 10, room for 4 in the depot and 3 more
// accepted at home, stacked is 4, home is offered 6 and grown ends at 7, which is the number the
// animation shows.
void WorkersBuilding::PutResource(int count) {
    const int id = buildingData.CollectResourceId;
    // The depot takes what it has room for; the rest goes home, where the hero collects it as before.
    int stacked = 0;
    engine::Vec3 place = GetTransform().Position();
    if (FewResourcesWarehouseBuilding* store = OpenDepot()) {
        stacked = std::min(count, store->GetFreeCapacityCount(id));
        // If the depot refuses the load, stacked falls back to 0 and the whole count is offered to
        // the home warehouse.
        if (stacked > 0 && store->PutResource(id, stacked))
            place = store->GetTransform().Position();
        else
            stacked = 0;
    }
    int grown = stacked;
    if (Warehouse* store = warehouse.Get(); store && count > stacked) {
        // The stock is compared before and after because Add may take less than it is offered, and
        // only what was really stored is counted.
        const int before = store->GetCount(0);
        store->Add(id, count - stacked);
        UpdateLabel();
        grown += store->GetCount(0) - before;
    }
    // The flag comes from the last CheckWarehouse, not from the hero's distance at this moment.
    if (!needShowResourcePut || grown <= 0) return;
    if (PrefabComponent* spawned = PrefabsManager::Instantiate(ResourceView::TemplateKey))
        if (auto* view = spawned->GetObject().Get<ResourceView>()) view->StartAnimation(grown, place, id);
}

// A building without a warehouse counts as not full, so it never raises the marker or the event.
bool WorkersBuilding::IsFullWarehouse() const {
    const Warehouse* store = warehouse.Get();
    return store && store->GetFreeCapacityCount(0) <= 0;
}

// The capacity shown is the building's own field, so that field has to be refreshed before this is
// called.
void WorkersBuilding::UpdateLabel() {
    WorkerBuildingWarehouseView* label = warehouseVIew.Get();
    const Warehouse* store = warehouse.Get();
    if (label && store) label->UpdateView(store->GetCount(0), MaxWarehouseCapacity);
}

// Creating and destroying the marker both go through this id; they must agree or the marker would
// stay behind.
std::string WorkersBuilding::MarkerId() const { return TileUnitSaveKey::GetUniqueId(*this, ""); }

void WorkersBuilding::EveryFrame() {
    if (!IsWork()) return;
    currentWarehouseCheckTIme -= engine::Time::Delta();
    if (currentWarehouseCheckTIme > 0) return;
    // The timer starts at 0, so the first working frame already checks. It is reset rather than
    // topped up, so one long frame leads to one check, not several.
    currentWarehouseCheckTIme = kWarehouseCheckSeconds;
    CheckWarehouse();
}

// Acts only when the state changes, so onWarehouseFull is raised once per filling and not on every
// check. The state starts as not full, so a warehouse that is full from the beginning is reported
// too.
void WorkersBuilding::CheckWarehouse() {
    const bool full = IsFullWarehouse();
    if (!warehouseFullState && full) {
        warehouseFullState = true;
        if (!blockTargetLocation)
            TargetLocationManager::CreateItem(MarkerId(), TargetLocationType::Warehouse, &GetObject());
        onWarehouseFull.Raise();
    } else if (warehouseFullState && !full) {
        warehouseFullState = false;
        if (!blockTargetLocation) TargetLocationManager::DestroyItem(MarkerId());
    }
    const PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    needShowResourcePut =
        hero && glm::distance(GetTransform().Position(), hero->GetTransform().Position()) < kShowPutDistance;
}

// The full marker is left alone here; the next timed check takes it down. No ad is tried while a
// window is open.
void WorkersBuilding::OnTakeFromWareHouse() {
    EasyVibration::Vibrate(VibrationType::MediumImpact);
    UpdateLabel();
    if (!WindowManager::IsSomeWindowOpen()) AdsManager::TryShowInterstitialAd();
}

void WorkersBuilding::OnUpgraded(int upgradeIndex) {
    BuildingBase::OnUpgraded(upgradeIndex);
    if (upgradeIndex == kCapacityUpgrade) {
        MaxWarehouseCapacity = GetUpgradeLevelAndValue(kCapacityUpgrade).value;
        // The store learns its new limit here, but a full marker stays up until the next check
        // sees the free room.
        if (Warehouse* store = warehouse.Get()) store->SetMaxCapacity(MaxWarehouseCapacity);
        UpdateLabel();
    } else if (upgradeIndex == kWorkersUpgrade) {
        NeedWorkersCount = GetUpgradeLevelAndValue(kWorkersUpgrade).value;
        SpawnWorkers();
    }
}

void WorkersBuilding::OnPlayerTrigger() {
    BuildingBase::OnPlayerTrigger();
    ShowUpgradeWindow();
}

void WorkersBuilding::OnPlayerExitTrigger() {
    BuildingBase::OnPlayerExitTrigger();
    HideUpgradeWindow();
}

// Needs buildingData, whose resource id decides which nodes are kept. Animals are considered only
// when the flag is set, and they too must carry a Resource of the right type. Without a tiles
// manager the list is left empty.
void WorkersBuilding::CacheResources() {
    allResources.clear();
    TilesManager* tiles = TilesManager::Instance();
    if (!tiles) return;
    for (Tile* tile : tiles->GetTiles())
        for (ITileUnit* unit : tile->GetUnits()) {
            const TileUnitType kind = unit->GetTileUnitType();
            if (kind != TileUnitType::Resource && !(animals && kind == TileUnitType::Animal)) continue;
            Resource* node = unit->UnitObject().Get<Resource>();
            if (node && node->GetResourceType() == buildingData.CollectResourceId) allResources.emplace_back(node);
        }
    const engine::Vec3 here = GetTransform().Position();
    // Stable, so nodes at equal distance keep the order in which the tiles listed them.
    std::stable_sort(allResources.begin(), allResources.end(), [&](const auto& a, const auto& b) {
        return glm::distance(a->GetTransform().Position(), here) < glm::distance(b->GetTransform().Position(), here);
    });
}

// The delayed call, the subscription and the marker all point at this building, so they are taken
// back before the base class finishes the teardown.
void WorkersBuilding::WhenDestroyed() {
    rearmZoneDelay.Cancel();
    if (Warehouse* store = warehouse.Get()) store->OnTake.Remove({this, &WorkersBuilding::OnTakeFromWareHouse});
    if (warehouseFullState && !blockTargetLocation) TargetLocationManager::DestroyItem(MarkerId());
    BuildingBase::WhenDestroyed();
}

} // namespace game
