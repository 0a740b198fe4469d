/*
 * Runs a bed that grows one crop at a time and sows it again after the harvest. StartWork connects
 * the Craft queue, which does the growing, with the Warehouse, which holds the ripe crop, and both
 * report back through events. Button clicks and Replant meet in TryStartCraft, and lastCraftId
 * carries the crop from one round to the next. Each craft tick calls UpdateUI, which redraws the
 * panel, the plant and, while the hero is at the bed, the buttons.
 */
#include "game/base/garden/GardenBedBuilding.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/crafting/Craft.h"
#include "game/base/crafting/GardenBedBuildingPanel.h"
#include "game/base/stock/Stock.h"
#include "game/base/warehouse/Warehouse.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/device/EasyVibration.h"
#include "game/quests/QuestEvent.h"
#include "game/quests/QuestManager.h"
#include "game/ui/interaction/ButtonInteractionPanel.h"

namespace game {

ENGINE_REGISTER(GardenBedBuildingDataComponent);
ENGINE_REGISTER(GardenBedBuilding);

namespace {

// An id without a definition gives an empty sprite name instead of a failure.
std::string SpriteOf(int id) {
    const EntityData* entity = EntitiesDataManager::GetEntity(id);
    return entity ? entity->Sprite : std::string();
}

} // namespace

void GardenBedBuildingDataComponent::Describe(engine::Type<GardenBedBuildingDataComponent>& type) {
    type.Base<IEntityComponent>();
    type.Field("CraftResources", &GardenBedBuildingDataComponent::CraftResources);
    type.Field("CraftTimeInSeconds", &GardenBedBuildingDataComponent::CraftTimeInSeconds);
    type.Field("TutorialCraft", &GardenBedBuildingDataComponent::TutorialCraft);
}

void GardenBedBuilding::Describe(engine::Type<GardenBedBuilding>& type) {
    type.Base<BuildingBase>();
    type.Field("panel", &GardenBedBuilding::panel);
    type.Field("animator", &GardenBedBuilding::animator);
    type.Field("craftViewsContainer", &GardenBedBuilding::craftViewsContainer);
    type.Field("craftViews", &GardenBedBuilding::craftViews);
    type.Field("onStartCraft", &GardenBedBuilding::onStartCraft);
    type.Field("onTakeCraft", &GardenBedBuilding::onTakeCraft);
}

// The panel stays hidden until StartWork has something to show on it.
void GardenBedBuilding::WhenCreated() {
    BuildingBase::WhenCreated();
    if (GardenBedBuildingPanel* shown = panel.Get()) shown->Hide();
}

// Can run again on the same bed: each handler is removed before it is added, and the button list
// is rebuilt from empty, so nothing doubles up.
void GardenBedBuilding::StartWork() {
    BuildingBase::StartWork();
    buildingDataComponent = EntitiesDataManager::GetComponent<GardenBedBuildingDataComponent>(entityData);
    // At least one second, because UpdateCraftView divides by produceTime.
    produceTime = std::max(buildingDataComponent.CraftTimeInSeconds, 1);
    const SaveKeyPair key = BuildingKey();
    warehouse = GetObject().Get<Warehouse>();
    if (Warehouse* store = warehouse.Get()) {
        store->Initialization(key.first, key.second, 1, true);
        store->OnTake.Remove({this, &GardenBedBuilding::OnTakeFromWarehouse});
        store->OnTake.Add({this, &GardenBedBuilding::OnTakeFromWarehouse});
        store->OnAdd.Remove({this, &GardenBedBuilding::OnAddToWarehouse});
        store->OnAdd.Add({this, &GardenBedBuilding::OnAddToWarehouse});
        // Replant needs to know the last crop after a restart as well. A ripe crop in the store
        // supplies it here, and a crop still growing replaces it below.
        lastCraftId = store->GetFirstItemId();
    }
    craft = GetObject().Get<Craft>();
    if (Craft* queue = craft.Get()) {
        queue->OnCompleteCraft.Remove({this, &GardenBedBuilding::OnCompleteCraft});
        // Subscribed before the queue is initialised, so a completion raised inside that call is
        // still heard. The warehouse has to be ready by then, as the queue receives it.
        queue->OnCompleteCraft.Add({this, &GardenBedBuilding::OnCompleteCraft});
        queue->Initialization(key, produceTime, 1, warehouse.Get());
        queue->OnCraftSecondTick.Remove({this, &GardenBedBuilding::UpdateUI});
        queue->OnCraftSecondTick.Add({this, &GardenBedBuilding::UpdateUI});
        if (const int growing = queue->GetCurrentCraftId()) lastCraftId = growing;
    }
    buttons.clear();
    const std::vector<int>& crops = buildingDataComponent.CraftResources;
    // Each crop gets a button, even an undiscovered one, which is only marked as not to be shown.
    // This keeps buttons[i] matched with crops[i], and both the click handler and UpdateButtons
    // depend on that.
    for (int i = 0; i < static_cast<int>(crops.size()); ++i) {
        ButtonInteractionData button(ButtonInteractionType::Free, {this, [this, i] { OnButtonClick(i); }},
                                     SpriteOf(crops[i]), "Plant", IsDiscovered(crops[i]));
        button.PlacementName = AD_PLACMENT_NAME;
        buttons.push_back(std::move(button));
    }
    if (GardenBedBuildingPanel* shown = panel.Get()) shown->Show();
    UpdateUI();
    UpdateIcon();
}

bool GardenBedBuilding::IsDiscovered(int cropId) const { return Stock::Contains(cropId); }

std::vector<int> GardenBedBuilding::GetAvailableForCraft() const {
    std::vector<int> owned;
    for (int crop : buildingDataComponent.CraftResources)
        if (IsDiscovered(crop)) owned.push_back(crop);
    return owned;
}

void GardenBedBuilding::OnButtonClick(int index) {
    const std::vector<int>& crops = buildingDataComponent.CraftResources;
    if (index < 0 || index >= static_cast<int>(crops.size())) return;
    TryStartCraft(crops.at(index));
}

// Has three courses: the crop already growing is finished at once, a different growing crop is
// dropped for the new one, and an idle bed is simply planted. False means there is no queue or the
// crop is undiscovered; true does not promise that planting succeeded.
bool GardenBedBuilding::TryStartCraft(int cropId) {
    Craft* queue = craft.Get();
    if (!queue || !IsDiscovered(cropId)) return false;
    const CurrentCraftData current = queue->GetCurrentCraftData();
    // TutorialCraft maps a quest id to a crop. That crop alone gets the tutorial time, and only
    // while its quest is current; the same produceTime then drives the timer and the plant stages.
    const int* tutorialCrop = buildingDataComponent.TutorialCraft.Find(QuestManager::GetCurrentQuestId());
    produceTime = tutorialCrop && *tutorialCrop == cropId ? Craft::TUTORIAL_CRAFT_TIME
                                                          : std::max(buildingDataComponent.CraftTimeInSeconds, 1);
    queue->SetCraftTime(produceTime);
    const std::string id = entityData ? std::to_string(entityData->Id) : std::string();
    // Asking for the crop that already grows is the speed-up, so this branch reports a watched ad
    // and returns before the planting reports. Callers that only want to plant must check for an
    // idle queue first, as Replant does.
    if (current.queueCount > 0 && current.itemId == cropId) {
        QuestEvent::Report("Building", id, "SpeedUpAction", 1, &GetObject());
        queue->CompleteAllCrafts();
        Analytics::OnWatchRewardedAd(AD_PLACMENT_NAME, AdId(), AdUid(), "null");
        return true;
    }
    // Another crop's growth is lost, never turned into a harvest.
    if (current.queueCount > 0) queue->StopAllCrafts();
    if (queue->TryCraft(cropId, 1, std::nullopt, 1)) {
        // Remembered only after the queue has accepted the crop, so a refused one never becomes
        // the crop that Replant sows.
        lastCraftId = cropId;
        if (GardenBedBuildingPanel* shown = panel.Get()) shown->Show();
        UpdateIcon();
        UpdateUI();
        const auto& crops = buildingDataComponent.CraftResources;
        const auto at = std::find(crops.begin(), crops.end(), cropId);
        // The quest action is numbered from one by place in CraftResources: the second crop
        // reports Action2. Reordering that list changes which action a crop reports.
        const int position = static_cast<int>(at - crops.begin()) + 1;
        QuestEvent::Report("Building", id, "Action" + std::to_string(position), 1, &GetObject());
        QuestEvent::Report("Building", id, "ActionAny", 1, &GetObject());
        onStartCraft.Raise();
    } else if (const Warehouse* store = warehouse.Get(); store && !store->HasSomething()) {
        // Nothing was planted and nothing ripe is waiting, so the panel has nothing to show. With
        // a ripe crop in the store it stays up.
        if (GardenBedBuildingPanel* shown = panel.Get()) shown->Hide();
    }
    return true;
}

void GardenBedBuilding::UpdateUI() {
    const Warehouse* store = warehouse.Get();
    const Craft* queue = craft.Get();
    if (!store || !queue) return;
    if (GardenBedBuildingPanel* shown = panel.Get()) {
        const bool ripe = store->GetCount(0) != 0;
        shown->UpdateMark(ripe);
        // For a ripe crop the elapsed time is replaced by the full duration, so the timer reads as
        // finished whatever the queue says.
        const float passed = ripe ? static_cast<float>(produceTime) : queue->GetCurrentCraftData().elapsedSeconds;
        shown->UpdateTimer(static_cast<float>(produceTime), passed);
    }
    UpdateButtons();
    UpdateCraftView();
}

void GardenBedBuilding::UpdateButtons() {
    // UpdateUI comes through here on every tick, and without this test the buttons would appear
    // with the hero elsewhere.
    if (!isShowButtonsNow) return;
    const Craft* queue = craft.Get();
    const int growing = queue ? queue->GetCurrentCraftId() : 0;
    const std::vector<int>& crops = buildingDataComponent.CraftResources;
    for (std::size_t i = 0; i < buttons.size() && i < crops.size(); ++i) {
        // Zero stands for an idle queue, so it must not be matched against the crop ids.
        const bool isGrowing = growing != 0 && growing == crops[i];
        buttons[i].Type = isGrowing ? ButtonInteractionType::Ad : ButtonInteractionType::Free;
        buttons[i].CanShow = IsDiscovered(crops[i]);
        buttons[i].AdditionalText = isGrowing ? "SpeedUp" : "Plant";
        // The flag limits the ad report to the first time the speed-up is offered, although this
        // runs every second. An idle bed or a new visit by the hero arms it again.
        if (growing == 0)
            needSendShowRVStatistic = true;
        else if (isGrowing && needSendShowRVStatistic) {
            needSendShowRVStatistic = false;
            Analytics::OnShowRewardedAd(AD_PLACMENT_NAME, AdId(), AdUid(), "null");
        }
    }
    ButtonInteractionManager::Show(buttons);
}

void GardenBedBuilding::UpdateCraftView() {
    const Craft* queue = craft.Get();
    const Warehouse* store = warehouse.Get();
    if (!queue || !store) return;
    const int growing = queue->GetCurrentCraftId();
    // A growing crop takes precedence over one in the store. If the resulting id has no view, the
    // whole container is switched off.
    const int shownCrop = growing != 0 ? growing : store->GetFirstItemId();
    const engine::Ref<StagesView>* entry = craftViews.Find(shownCrop);
    StagesView* view = entry ? entry->Get() : nullptr;
    if (engine::Transform* container = craftViewsContainer.Get()) container->GetObject().SetActive(view != nullptr);
    StagesView* previous = previousCraftView.Get();
    if (previous && previous != view) {
        previous->GetObject().SetActive(false);
        // No real stage equals -1, so the next view gets its stage set even if it happens to match
        // the last number of the old one.
        previousViewStage = -1;
    }
    if (view) {
        if (view != previous) view->GetObject().SetActive(true);
        const int maxStage = view->MaxStage();
        // Growth is counted upwards but the view's stages run downwards. With 4 stages and 60
        // seconds, 15 seconds give grown 1 and SetStage(3); a ripe crop gives grown 4 and
        // SetStage(0). The fraction is cut off, so a stage changes only once it is fully reached.
        int grown = store->HasSomething() ? maxStage : 0;
        if (growing != 0 && produceTime > 0)
            grown = static_cast<int>(queue->GetCurrentCraftData().elapsedSeconds / static_cast<float>(produceTime) *
                                     static_cast<float>(maxStage));
        // Elapsed time may exceed produceTime, which would overshoot the last stage. The inner max
        // keeps the upper bound from falling below the lower one, which std::clamp does not allow.
        grown = std::clamp(grown, 0, std::max(maxStage, 0));
        if (grown != previousViewStage) {
            view->SetStage(maxStage - grown);
            previousViewStage = grown;
        }
    }
    previousCraftView = view;
    if (engine::Animator* animated = animator.Get()) {
        animated->SetBool("Process", growing != 0);
        animated->SetBool("CraftReady", store->HasSomething());
    }
}

void GardenBedBuilding::UpdateIcon() {
    // lastCraftId outlives the harvest, so an empty bed keeps the icon of its last crop. Zero
    // means no crop is known yet and leaves the icon alone.
    if (GardenBedBuildingPanel* shown = panel.Get(); shown && lastCraftId != 0)
        shown->SetResourceIcon(SpriteOf(lastCraftId));
}

void GardenBedBuilding::OnCompleteCraft(int cropId, int, int) {
    lastCraftId = cropId;
    UpdateIcon();
    // The ripe crop fills the bed, so this only plants once it has been harvested.
    Replant();
    UpdateUI();
}

void GardenBedBuilding::OnTakeFromWarehouse() {
    EasyVibration::Vibrate(VibrationType::MediumImpact);
    // Replanting comes before onTakeCraft, so its listeners see the bed after any new sowing. The
    // UpdateUI at the end is still needed for the case where nothing was planted.
    Replant();
    onTakeCraft.Raise();
    UpdateUI();
}

void GardenBedBuilding::Replant() {
    // The collector empties the bed every second the hero stands by, also when it is empty: a crop already
    // growing must not read that as its speed-up.
    const Craft* queue = craft.Get();
    if (lastCraftId != 0 && queue && queue->GetCurrentCraftId() == 0) TryStartCraft(lastCraftId);
}

void GardenBedBuilding::OnStockAdded(int resourceType, int) {
    // A crop picked up while standing at the bed gets its button at once.
    const std::vector<int>& crops = buildingDataComponent.CraftResources;
    if (std::find(crops.begin(), crops.end(), resourceType) != crops.end()) UpdateButtons();
}

void GardenBedBuilding::OnPlayerTrigger() {
    BuildingBase::OnPlayerTrigger();
    if (!IsWork()) return;
    // Stock changes matter only during a visit, so the subscription lasts from entry to exit.
    // Removing first keeps it single if entry is reported twice.
    Stock::OnAddResource.Remove({this, &GardenBedBuilding::OnStockAdded});
    Stock::OnAddResource.Add({this, &GardenBedBuilding::OnStockAdded});
    isShowButtonsNow = true;
    needSendShowRVStatistic = true;
    UpdateButtons();
}

void GardenBedBuilding::OnPlayerExitTrigger() {
    BuildingBase::OnPlayerExitTrigger();
    if (!IsWork()) return;
    // Cleared before the buttons are hidden, so that a later craft tick does not bring them back.
    isShowButtonsNow = false;
    Stock::OnAddResource.Remove({this, &GardenBedBuilding::OnStockAdded});
    ButtonInteractionManager::Hide();
}

// Joins the id and short name, as in 12_Carrot. The underscore remains when there is no
// definition.
std::string GardenBedBuilding::AdId() const {
    return entityData ? std::to_string(entityData->Id) + "_" + entityData->ItemNameShort : std::string("_");
}

// Unit 3 on tile 7 gives 7_3, and without a tile _3, which tells beds of the same kind on
// different tiles apart.
std::string GardenBedBuilding::AdUid() const {
    Tile* tile = ParentTile();
    return (tile ? std::to_string(tile->GetTileId()) : std::string()) + "_" + std::to_string(unitId);
}

void GardenBedBuilding::WhenDestroyed() {
    // The stock event is static and outlives the bed. The bed may be destroyed with the hero still
    // in it, when the exit handler has not run, so the handler is removed here too.
    Stock::OnAddResource.Remove({this, &GardenBedBuilding::OnStockAdded});
    if (Warehouse* store = warehouse.Get()) {
        store->OnTake.Remove({this, &GardenBedBuilding::OnTakeFromWarehouse});
        store->OnAdd.Remove({this, &GardenBedBuilding::OnAddToWarehouse});
    }
    if (Craft* queue = craft.Get()) {
        queue->OnCompleteCraft.Remove({this, &GardenBedBuilding::OnCompleteCraft});
        queue->OnCraftSecondTick.Remove({this, &GardenBedBuilding::UpdateUI});
    }
    BuildingBase::WhenDestroyed();
}

} // namespace game
