// The garden bed: grows one crop at a time, free to plant, one ripe unit at most; the hero harvests it by walking
// up, and the bed plants the same crop again by itself.
#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/base/buildings/BuildingBase.h"
#include "game/ui/interaction/ButtonInteractionData.h"
#include "game/ui/presentation/StagesView.h"

namespace engine {
class Animator;
class Transform;
} // namespace engine

namespace game {

class Craft;
class GardenBedBuildingPanel;
class Warehouse;

/// The crops a bed can grow, in button order, and how long they take.
struct GardenBedBuildingDataComponent final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 1020;
    std::vector<int> CraftResources;
    int CraftTimeInSeconds = 60;
    /// Quest id to the crop that grows in the tutorial's few seconds while that quest is current.
    engine::OrderedMap<int, int> TutorialCraft;

    static void Describe(engine::Type<GardenBedBuildingDataComponent>& type);
};

/// Only crops the player has ever owned can be planted. Growth runs on the wall clock, so a crop planted before
/// quitting is ripe on return.
class GardenBedBuilding final : public BuildingBase {
public:
    static void Describe(engine::Type<GardenBedBuilding>& type);

    static constexpr const char* AD_PLACMENT_NAME = "CraftBuilding";

    /// Plants `cropId`, dropping another crop that grows; for the crop that grows already, ripens it at once (the
    /// rewarded speed-up). False only for a crop never owned.
    bool TryStartCraft(int cropId);
    void OnButtonClick(int index);
    /// The owned crops of the definition, in its order.
    std::vector<int> GetAvailableForCraft() const;
    int LastCraftId() const { return lastCraftId; }
    int ProduceTime() const { return produceTime; }
    Craft* GetCraft() const { return craft.Get(); }
    Warehouse* GetWarehouse() const { return warehouse.Get(); }
    /// The buttons as last built; empty until the bed works.
    const std::vector<ButtonInteractionData>& Buttons() const { return buttons; }

    engine::Ref<GardenBedBuildingPanel> panel;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> craftViewsContainer;
    /// Crop id to the view of its growth; stage 0 is the full-grown plant.
    IntStagesViewSerializableDictionary craftViews;
    engine::SceneEvent<> onStartCraft;
    engine::SceneEvent<> onTakeCraft;

protected:
    void StartWork() override;
    void OnPlayerExitTrigger() override;
    void OnPlayerTrigger() override;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    bool IsDiscovered(int cropId) const;
    void UpdateUI();
    void UpdateButtons();
    void UpdateCraftView();
    void UpdateIcon();
    void OnCompleteCraft(int cropId, int, int);
    void OnTakeFromWarehouse();
    void Replant();
    void OnStockAdded(int resourceType, int count);
    void OnAddToWarehouse() {}
    std::string AdId() const;
    std::string AdUid() const;

    int produceTime = 60;
    GardenBedBuildingDataComponent buildingDataComponent;
    engine::Ref<Warehouse> warehouse;
    engine::Ref<Craft> craft;
    int lastCraftId = 0;
    engine::Ref<StagesView> previousCraftView;
    int previousViewStage = -1;
    std::vector<ButtonInteractionData> buttons;
    bool isShowButtonsNow = false;
    bool needSendShowRVStatistic = true;
};

} // namespace game
