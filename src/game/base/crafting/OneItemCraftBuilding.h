// A building that turns a fixed price of resources into one item at a time; the item waits in its warehouse until
// the hero collects it, and only then can the next craft start.
#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/base/buildings/BuildingBase.h"
#include "game/base/costs/Cost.h"
#include "game/ui/interaction/ButtonInteractionData.h"

namespace engine {
class Animator;
}

namespace game {

class CostItemsPanel;
class Craft;
class GardenBedBuildingPanel;
class Warehouse;

/// What such a building makes, how long it takes and what it costs.
struct OneItemCraftBuildingDataComponent final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 20;
    /// Each craft draws its item from Crafts instead of making CraftId.
    bool IsRandomCraft = false;
    /// With IsRandomCraft: draw among the items the player has ever owned, when there is any.
    bool OnlyKnownCrafts = false;
    /// The icon of a random craft before its result exists.
    std::string RandomItemSprite;
    std::vector<int> Crafts;
    int CraftId = 0;
    int CountPerCraft = 1;
    /// Below 1 counts as 1.
    int CraftTimeInSeconds = 1;
    /// 1 also bounds the warehouse to one craft's output.
    int MaxQueueCount = 1;
    CostList Cost;
    /// Quest id to the item a craft makes while that quest is current; such a craft takes the tutorial time.
    engine::OrderedMap<int, int> TutorialCraft;

    static void Describe(engine::Type<OneItemCraftBuildingDataComponent>& type);
};

/// Production runs on the wall clock (the queue's own rule), so a craft started before quitting is waiting on
/// return. The hero starts a craft with the action button; while it runs the same button finishes it for a
/// rewarded ad; a result waiting hides the button until the warehouse has handed it over.
class OneItemCraftBuilding final : public BuildingBase {
public:
    static void Describe(engine::Type<OneItemCraftBuilding>& type);

    static constexpr const char* AD_PLACMENT_NAME = "CraftBuilding";

    /// Queues one craft when the queue, the warehouse and the stock allow; pays only then.
    bool TryStartCraft();
    /// The button: a craft when none runs, else the watched-ad speed-up.
    void OnButtonClick();
    /// The item the next craft makes.
    int GetCraftId() const;
    /// The icon to show: the fixed item's, or a random craft's result once it exists.
    std::string GetCraftSprite() const;
    const std::string& GetRandomCraftSprite() const { return buildingDataComponent.RandomItemSprite; }
    void CopyFromAnother(BuildingBase& other) override;

    Craft* GetCraft() const { return craft.Get(); }
    Warehouse* GetWarehouse() const { return warehouse.Get(); }
    /// The action buttons as the building last offered them.
    const std::vector<ButtonInteractionData>& Buttons() const { return buttons; }

    engine::Ref<GardenBedBuildingPanel> panel;
    engine::Ref<CostItemsPanel> costPanel;
    engine::Ref<engine::Animator> animator;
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
    void UpdateButtons();
    void OnTakeFromWarehouse();
    void OnCompleteCraft(int, int, int) { UpdateUI(); }
    bool IsTutorialCraft() const;
    int CraftSeconds() const;
    std::string AdId() const;
    std::string AdUid() const;

    int produceTime = 1;
    OneItemCraftBuildingDataComponent buildingDataComponent;
    engine::Ref<Warehouse> warehouse;
    engine::Ref<Craft> craft;
    std::vector<ButtonInteractionData> buttons;
    bool isShowButtonsNow = false;
    bool needSendShowRVStatistic = true;
    /// What the warehouse held at the last look, so that only a real harvest counts as a take.
    int heldBefore = 0;
};

} // namespace game
