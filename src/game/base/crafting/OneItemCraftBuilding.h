// A building that turns a fixed price of resources into one item at a time; the item waits in its warehouse until
// the hero collects it, and only then can the next craft start.
#pragma once

#include <string>

#include "game/base/buildings/BuildingBase.h"
#include "game/base/costs/Cost.h"

namespace game {

class Craft;
class GardenBedBuildingPanel;
class Warehouse;

/// What such a building makes, how long it takes and what it costs.
struct OneItemCraftBuildingDataComponent final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 20;
    int CraftId = 0;
    int CountPerCraft = 1;
    /// Below 1 counts as 1.
    int CraftTimeInSeconds = 1;
    /// 1 also bounds the warehouse to one craft's output.
    int MaxQueueCount = 1;
    CostList Cost;

    static void Describe(engine::Type<OneItemCraftBuildingDataComponent>& type);
};

/// Production runs on the wall clock (the queue's own rule), so a craft started before quitting is waiting on
/// return. Standing in the zone with the price in stock starts a craft; standing there with a result waiting
/// lets the warehouse hand it over.
class OneItemCraftBuilding final : public BuildingBase {
public:
    static void Describe(engine::Type<OneItemCraftBuilding>& type);

    /// Queues one craft when the queue, the warehouse and the stock allow; pays only then.
    bool TryStartCraft();
    int GetCraftId() const { return buildingDataComponent.CraftId; }
    Craft* GetCraft() const { return craft.Get(); }
    Warehouse* GetWarehouse() const { return warehouse.Get(); }

    engine::Ref<GardenBedBuildingPanel> panel;
    std::string startCraftSound;
    std::string takeCraftSound;
    engine::SceneEvent<> onStartCraft;
    engine::SceneEvent<> onTakeCraft;

protected:
    void StartWork() override;
    void OnPlayerExitTrigger() override;
    void OnPlayerTrigger() override;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void UpdateUI();
    void OnTakeFromWarehouse();
    void OnCompleteCraft(int, int, int) { UpdateUI(); }

    int produceTime = 1;
    OneItemCraftBuildingDataComponent buildingDataComponent;
    engine::Ref<Warehouse> warehouse;
    engine::Ref<Craft> craft;
    bool heroInZone = false;
};

} // namespace game
