/*
 * Runs a building that accepts only the resources listed in its entity data and shows their
 * amounts on a panel. StartWork reads the list and the capacity, sets up the Warehouse on the same
 * object, subscribes to its take and add events and fills the panel. PutResource and Take pass
 * through to that warehouse, and UpdateUI redraws the amounts when it raises either event. Until a
 * warehouse is found, both return false and the free capacity is 0.
 */
#include "game/base/warehouse/FewResourcesWarehouseBuilding.h"

#include <algorithm>

#include "game/base/warehouse/Warehouse.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/ui/resources/CostItem.h"

namespace game {

ENGINE_REGISTER(FerResourcesWarehouseBuildingPanel);
ENGINE_REGISTER(FewResourcesWarehouseBuilding);

void FerResourcesWarehouseBuildingPanel::Describe(engine::Type<FerResourcesWarehouseBuildingPanel>& type) {
    type.Field("resourceItems", &FerResourcesWarehouseBuildingPanel::resourceItems);
}

// Pairs ids with cells by position: three ids and five cells leave the first three on and switch
// the last two off. Ids beyond the last cell are not shown.
void FerResourcesWarehouseBuildingPanel::Initialization(const std::vector<int>& resourceIds,
                                                        const engine::OrderedMap<int, int>& counts) {
    resourceIdToItem = {};
    for (std::size_t i = 0; i < resourceItems.size(); ++i) {
        CostItem* cell = resourceItems[i].Get();
        if (!cell) continue;
        const bool used = i < resourceIds.size();
        cell->GetObject().SetActive(used);
        if (!used) continue;
        const int id = resourceIds[i];
        cell->UpdateItemOf(id, 0);
        // For an id listed twice, the first cell is the one that later updates reach.
        if (!resourceIdToItem.Find(id)) resourceIdToItem[id] = cell;
    }
    UpdateUI(counts);
}

void FerResourcesWarehouseBuildingPanel::UpdateUI(const engine::OrderedMap<int, int>& counts) {
    // Walks the cells and not the counts, so a resource missing from the counts drops to 0 instead
    // of keeping its old number.
    for (const auto& [id, cell] : resourceIdToItem) {
        if (!cell) continue;
        const int* stored = counts.Find(id);
        cell->UpdateItem(stored ? *stored : 0);
    }
}

void FewResourcesWarehouseBuilding::Describe(engine::Type<FewResourcesWarehouseBuilding>& type) {
    type.Base<BuildingBase>();
    type.Field("panel", &FewResourcesWarehouseBuilding::panel);
}

void FewResourcesWarehouseBuilding::WhenCreated() {
    BuildingBase::WhenCreated();
    if (FerResourcesWarehouseBuildingPanel* shown = panel.Get()) shown->Hide();
}

// UpdateUI does nothing while the object is inactive, so changes made in that time are caught up
// here.
void FewResourcesWarehouseBuilding::WhenEnabled() {
    if (IsWork()) UpdateUI();
}

void FewResourcesWarehouseBuilding::StartWork() {
    BuildingBase::StartWork();
    buildingDataComponent = EntitiesDataManager::GetComponent<FewResourcesWarehouseBuildingDataComponent>(entityData);
    warehouseCapacity = GetUpgradeLevelAndValue(kCapacityUpgrade).value;
    warehouse = GetObject().Get<Warehouse>();
    Warehouse* store = warehouse.Get();
    // Without a warehouse the panel stays hidden, as WhenCreated left it.
    if (!store) return;
    const SaveKeyPair key = BuildingKey();
    store->Initialization(key.first, key.second, warehouseCapacity, false);
    for (engine::Event<>* event : {&store->OnTake, &store->OnAdd}) {
        // Removed before being added, so starting work again does not leave two subscriptions.
        event->Remove({this, &FewResourcesWarehouseBuilding::UpdateUI});
        event->Add({this, &FewResourcesWarehouseBuilding::UpdateUI});
    }
    if (FerResourcesWarehouseBuildingPanel* shown = panel.Get()) {
        // Filled before it is shown, so it does not appear with old cells.
        shown->Initialization(buildingDataComponent.StorageResources, store->GetAll());
        shown->Show();
    }
}

bool FewResourcesWarehouseBuilding::Listed(int resourceId) const {
    const std::vector<int>& listed = buildingDataComponent.StorageResources;
    return std::find(listed.begin(), listed.end(), resourceId) != listed.end();
}

bool FewResourcesWarehouseBuilding::PutResource(int resourceId, int count) {
    Warehouse* store = warehouse.Get();
    return store && Listed(resourceId) && store->Add(resourceId, count);
}

// Unlike PutResource this does not check the list, so a request for an unlisted id still reaches
// the warehouse.
bool FewResourcesWarehouseBuilding::Take(int resourceId, int count) {
    Warehouse* store = warehouse.Get();
    return store && store->Take(resourceId, count);
}

int FewResourcesWarehouseBuilding::GetFreeCapacityCount(int resourceId) const {
    const Warehouse* store = warehouse.Get();
    // An unlisted resource has no room here, which matches PutResource refusing it.
    return store && Listed(resourceId) ? store->GetFreeCapacityCount(resourceId) : 0;
}

void FewResourcesWarehouseBuilding::UpdateUI() {
    FerResourcesWarehouseBuildingPanel* shown = panel.Get();
    const Warehouse* store = warehouse.Get();
    if (shown && store && GetObject().ActiveInHierarchy()) shown->UpdateUI(store->GetAll());
}

void FewResourcesWarehouseBuilding::OnUpgraded(int upgradeIndex) {
    BuildingBase::OnUpgraded(upgradeIndex);
    // Read again whichever upgrade was bought; if it was not the capacity one, the same value is
    // simply set once more.
    warehouseCapacity = GetUpgradeLevelAndValue(kCapacityUpgrade).value;
    if (Warehouse* store = warehouse.Get()) store->SetMaxCapacity(warehouseCapacity);
}

void FewResourcesWarehouseBuilding::OnPlayerTrigger() {
    BuildingBase::OnPlayerTrigger();
    ShowUpgradeWindow();
}

void FewResourcesWarehouseBuilding::OnPlayerExitTrigger() {
    BuildingBase::OnPlayerExitTrigger();
    HideUpgradeWindow();
}

void FewResourcesWarehouseBuilding::WhenDestroyed() {
    // The reference is empty if the warehouse went first, and then there is nothing to unsubscribe
    // from.
    if (Warehouse* store = warehouse.Get())
        for (engine::Event<>* event : {&store->OnTake, &store->OnAdd})
            event->Remove({this, &FewResourcesWarehouseBuilding::UpdateUI});
    BuildingBase::WhenDestroyed();
}

} // namespace game
