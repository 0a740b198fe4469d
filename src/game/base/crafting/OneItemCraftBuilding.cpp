#include "game/base/crafting/OneItemCraftBuilding.h"

#include <algorithm>
#include <limits>

#include "game/base/crafting/Craft.h"
#include "game/base/crafting/GardenBedBuildingPanel.h"
#include "game/base/warehouse/Warehouse.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/quests/QuestEvent.h"
#include "game/ui/sound/SoundManager.h"

namespace game {

ENGINE_REGISTER(OneItemCraftBuildingDataComponent);
ENGINE_REGISTER(OneItemCraftBuilding);

void OneItemCraftBuildingDataComponent::Describe(engine::Type<OneItemCraftBuildingDataComponent>& type) {
    type.Base<IEntityComponent>();
    type.Field("CraftId", &OneItemCraftBuildingDataComponent::CraftId);
    type.Field("CountPerCraft", &OneItemCraftBuildingDataComponent::CountPerCraft);
    type.Field("CraftTimeInSeconds", &OneItemCraftBuildingDataComponent::CraftTimeInSeconds);
    type.Field("MaxQueueCount", &OneItemCraftBuildingDataComponent::MaxQueueCount);
    type.Field("Cost", &OneItemCraftBuildingDataComponent::Cost);
}

void OneItemCraftBuilding::Describe(engine::Type<OneItemCraftBuilding>& type) {
    type.Base<BuildingBase>();
    type.Field("panel", &OneItemCraftBuilding::panel);
    type.Field("startCraftSound", &OneItemCraftBuilding::startCraftSound);
    type.Field("takeCraftSound", &OneItemCraftBuilding::takeCraftSound);
    type.Field("onStartCraft", &OneItemCraftBuilding::onStartCraft);
    type.Field("onTakeCraft", &OneItemCraftBuilding::onTakeCraft);
}

void OneItemCraftBuilding::WhenCreated() {
    BuildingBase::WhenCreated();
    if (GardenBedBuildingPanel* shown = panel.Get()) shown->Hide();
}

void OneItemCraftBuilding::StartWork() {
    BuildingBase::StartWork();
    buildingDataComponent = EntitiesDataManager::GetComponent<OneItemCraftBuildingDataComponent>(entityData);
    produceTime = std::max(buildingDataComponent.CraftTimeInSeconds, 1);
    const SaveKeyPair key = BuildingKey();
    warehouse = GetObject().Get<Warehouse>();
    if (Warehouse* store = warehouse.Get()) {
        const int capacity = buildingDataComponent.MaxQueueCount == 1 ? buildingDataComponent.CountPerCraft
                                                                      : std::numeric_limits<int>::max();
        store->Initialization(key.first, key.second, capacity, true);
        store->OnTake.Remove({this, &OneItemCraftBuilding::OnTakeFromWarehouse});
        store->OnTake.Add({this, &OneItemCraftBuilding::OnTakeFromWarehouse});
        store->OnAdd.Remove({this, &OneItemCraftBuilding::UpdateUI});
        store->OnAdd.Add({this, &OneItemCraftBuilding::UpdateUI});
    }
    craft = GetObject().Get<Craft>();
    if (Craft* queue = craft.Get()) {
        queue->OnCompleteCraft.Remove({this, &OneItemCraftBuilding::OnCompleteCraft});
        queue->OnCompleteCraft.Add({this, &OneItemCraftBuilding::OnCompleteCraft});
        queue->Initialization(key, produceTime, buildingDataComponent.MaxQueueCount, warehouse.Get());
        queue->OnCraftSecondTick.Remove({this, &OneItemCraftBuilding::UpdateUI});
        queue->OnCraftSecondTick.Add({this, &OneItemCraftBuilding::UpdateUI});
    }
    if (GardenBedBuildingPanel* shown = panel.Get()) {
        const EntityData* item = EntitiesDataManager::GetEntity(buildingDataComponent.CraftId);
        shown->SetResourceIcon(item ? item->Sprite : std::string());
        shown->Show();
    }
    UpdateUI();
}

bool OneItemCraftBuilding::TryStartCraft() {
    Craft* queue = craft.Get();
    if (!queue) return false;
    const bool started = queue->TryCraftOne(buildingDataComponent.CraftId, buildingDataComponent.Cost.Cost,
                                            buildingDataComponent.CountPerCraft);
    if (started) {
        const std::string id = entityData ? std::to_string(entityData->Id) : std::string();
        QuestEvent::Report("Building", id, "Action1", 1, &GetObject());
        QuestEvent::Report("Building", id, "ActionAny", 1, &GetObject());
        if (!startCraftSound.empty()) SoundManager::PlaySound(startCraftSound);
        onStartCraft.Raise();
    }
    UpdateUI();
    return started;
}

void OneItemCraftBuilding::UpdateUI() {
    GardenBedBuildingPanel* shown = panel.Get();
    const Warehouse* store = warehouse.Get();
    const Craft* queue = craft.Get();
    if (!shown || !store || !queue) return;
    const bool ready = store->GetCount(0) > 0;
    shown->UpdateMark(ready);
    const float passed = ready ? static_cast<float>(produceTime) : queue->GetCurrentCraftData().elapsedSeconds;
    shown->UpdateTimer(static_cast<float>(produceTime), passed);
}

void OneItemCraftBuilding::OnTakeFromWarehouse() {
    if (!takeCraftSound.empty()) SoundManager::PlaySound(takeCraftSound);
    onTakeCraft.Raise();
    UpdateUI();
    // The hero is still at the door: the next craft starts as soon as the last one is in his hands.
    if (heroInZone) TryStartCraft();
}

void OneItemCraftBuilding::OnPlayerTrigger() {
    BuildingBase::OnPlayerTrigger();
    if (Level() == 0) return;
    heroInZone = true;
    const Warehouse* store = warehouse.Get();
    const Craft* queue = craft.Get();
    if (store && queue && store->GetCount(0) == 0 && queue->Record().InQueueCount == 0) TryStartCraft();
}

void OneItemCraftBuilding::OnPlayerExitTrigger() {
    BuildingBase::OnPlayerExitTrigger();
    heroInZone = false;
}

void OneItemCraftBuilding::WhenDestroyed() {
    if (Warehouse* store = warehouse.Get()) {
        store->OnTake.Remove({this, &OneItemCraftBuilding::OnTakeFromWarehouse});
        store->OnAdd.Remove({this, &OneItemCraftBuilding::UpdateUI});
    }
    if (Craft* queue = craft.Get()) {
        queue->OnCompleteCraft.Remove({this, &OneItemCraftBuilding::OnCompleteCraft});
        queue->OnCraftSecondTick.Remove({this, &OneItemCraftBuilding::UpdateUI});
    }
    BuildingBase::WhenDestroyed();
}

} // namespace game
