// A storage building for a short list of resources, each held up to the capacity its upgrade line sets.
#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/base/buildings/BuildingBase.h"

namespace game {

class CostItem;
class Warehouse;

/// The counter panel over the building: one cell a listed resource, in the listed order.
class FerResourcesWarehouseBuildingPanel final : public engine::Component {
public:
    static void Describe(engine::Type<FerResourcesWarehouseBuildingPanel>& type);

    /// Gives the first cells the listed resources' icons (a repeated id keeps its first cell), hides the rest.
    void Initialization(const std::vector<int>& resourceIds, const engine::OrderedMap<int, int>& counts);
    /// A resource with no entry reads 0.
    void UpdateUI(const engine::OrderedMap<int, int>& counts);
    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }

    std::vector<engine::Ref<CostItem>> resourceItems;

private:
    engine::OrderedMap<int, engine::Ref<CostItem>> resourceIdToItem;
};

/// Other features put into it and draw from it through PutResource and Take; it refuses unlisted resources.
/// Whether the hero's hands empty it is the warehouse's kind, set in the scene.
class FewResourcesWarehouseBuilding final : public BuildingBase {
public:
    static void Describe(engine::Type<FewResourcesWarehouseBuilding>& type);

    static constexpr int kCapacityUpgrade = 0;

    /// False, storing nothing, for an unlisted resource.
    bool PutResource(int resourceId, int count);
    /// All or nothing.
    bool Take(int resourceId, int count);
    /// 0 for an unlisted resource.
    int GetFreeCapacityCount(int resourceId) const;
    Warehouse* GetWareHouse() const { return warehouse.Get(); }
    int Capacity() const { return warehouseCapacity; }

    engine::Ref<FerResourcesWarehouseBuildingPanel> panel;

protected:
    void StartWork() override;
    void OnPlayerExitTrigger() override;
    void OnPlayerTrigger() override;
    void OnUpgraded(int upgradeIndex) override;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDestroyed() override;
    void UpdateUI();
    bool Listed(int resourceId) const;

    FewResourcesWarehouseBuildingDataComponent buildingDataComponent;
    int warehouseCapacity = 0;
    engine::Ref<Warehouse> warehouse;
};

} // namespace game
