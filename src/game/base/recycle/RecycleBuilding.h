// The recycler: each craft takes a fixed price from the stock and, after the craft time, adds a fixed amount of one
// resource to its store, which keeps everything until the hero comes by. Crafts queue up to the queue size.
#pragma once

#include <string>
#include <vector>

#include "game/base/buildings/BuildingBase.h"
#include "game/base/costs/Cost.h"
#include "game/ui/interaction/ButtonInteractionData.h"

namespace engine {
class Animator;
}

namespace game {

class Craft;
class CostItemsPanel;
class RecycleBuildingPanel;
class Warehouse;

/// What one craft costs and gives.
struct RecycleBuildingDataComponent final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 1021;
    CostData Cost;
    int ProducedResourceType = 0;
    int ProducedResourceCount = 1;

    static void Describe(engine::Type<RecycleBuildingDataComponent>& type);
};

/// Upgrade line 0 is the craft time in seconds, line 1 the queue size. Crafting runs on the wall clock, so a
/// queue left before quitting is worked off on return.
class RecycleBuilding final : public BuildingBase {
public:
    static void Describe(engine::Type<RecycleBuilding>& type);

    static constexpr const char* AD_PLACMENT_NAME = "CraftBuilding";
    static constexpr int kCraftTimeLine = 0;
    static constexpr int kQueueLine = 1;

    /// Queues one craft and pays for it; false, paying nothing, when the queue is full or the stock short.
    bool TryStartProduceOne();
    /// Queues as many crafts as the free places and the stock allow, paying for each.
    bool TryStartProduceFull();
    /// The rewarded speed-up: every queued craft is done at once.
    void CompleteAllCrafts();
    void CopyFromAnother(BuildingBase& other) override;

    int ProduceTime() const { return produceTime; }
    int MaxCountInQueue() const { return maxCountInQueue; }
    const RecycleBuildingDataComponent& Data() const { return buildingDataComponent; }
    Craft* GetCraft() const { return craft.Get(); }
    Warehouse* GetWarehouse() const { return warehouse.Get(); }
    /// The three buttons as last shown: produce, upgrades, speed-up.
    const std::vector<ButtonInteractionData>& Buttons() const { return buttons; }

    engine::Ref<RecycleBuildingPanel> panel;
    /// The price of one load against the stock, shown while the hero stands at the machine; may be absent.
    engine::Ref<CostItemsPanel> costPanel;
    engine::Ref<engine::Animator> animator;
    std::string startCraftSound;

protected:
    void StartWork() override;
    void OnPlayerExitTrigger() override;
    void OnPlayerTrigger() override;
    void OnUpgraded(int upgradeIndex) override;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void UpdateUI();
    void UpdateButtons();
    void OnAddToWarehouse();
    void OnTakeFromWarehouse();
    void OnCompleteCraft(int, int, int) { UpdateUI(); }
    void AfterQueued(int added);
    std::string AdId() const;
    std::string AdUid() const;

    RecycleBuildingDataComponent buildingDataComponent;
    int produceTime = 1;
    int maxCountInQueue = 1;
    engine::Ref<Warehouse> warehouse;
    engine::Ref<Craft> craft;
    std::vector<ButtonInteractionData> buttons;
    bool isShowButtonsNow = false;
    bool needSendShowRVStatistic = true;
    /// What the panel last showed in the bin.
    int shownCount = 0;
};

} // namespace game
