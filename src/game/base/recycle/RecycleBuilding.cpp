/*
 * Runs a building that turns cost items into one kind of resource through a Craft queue and a
 * Warehouse on the same object. StartWork loads the data, wires both and builds the buttons; those
 * call the TryStartProduce methods or CompleteAllCrafts, and warehouse and craft events lead back
 * here to refresh the panel. UpdateUI is the common refresh, run on craft ticks and after changes,
 * and passes on to UpdateButtons, which acts only while the hero stands in the trigger. Craft time
 * and queue length come from upgrade lines that OnUpgraded reads.
 */
#include "game/base/recycle/RecycleBuilding.h"

#include <algorithm>
#include <limits>

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "game/base/crafting/Craft.h"
#include "game/base/delivery/CostItemsPanel.h"
#include "game/base/recycle/RecycleBuildingPanel.h"
#include "game/base/warehouse/Warehouse.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/device/AdsManager.h"
#include "game/core/device/EasyVibration.h"
#include "game/quests/QuestEvent.h"
#include "game/ui/interaction/ButtonInteractionPanel.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/WindowManager.h"

namespace game {

ENGINE_REGISTER(RecycleBuildingDataComponent);
ENGINE_REGISTER(RecycleBuilding);

void RecycleBuildingDataComponent::Describe(engine::Type<RecycleBuildingDataComponent>& type) {
    type.Base<IEntityComponent>();
    type.Field("Cost", &RecycleBuildingDataComponent::Cost);
    type.Field("ProducedResourceType", &RecycleBuildingDataComponent::ProducedResourceType);
    type.Field("ProducedResourceCount", &RecycleBuildingDataComponent::ProducedResourceCount);
}

void RecycleBuilding::Describe(engine::Type<RecycleBuilding>& type) {
    type.Base<BuildingBase>();
    type.Field("panel", &RecycleBuilding::panel);
    type.Field("costPanel", &RecycleBuilding::costPanel);
    type.Field("animator", &RecycleBuilding::animator);
    type.Field("startCraftSound", &RecycleBuilding::startCraftSound);
}

void RecycleBuilding::WhenCreated() {
    BuildingBase::WhenCreated();
    if (RecycleBuildingPanel* shown = panel.Get()) shown->Hide();
}

void RecycleBuilding::StartWork() {
    BuildingBase::StartWork();
    buildingDataComponent = EntitiesDataManager::GetComponent<RecycleBuildingDataComponent>(entityData);
    // Sets produceTime and maxCountInQueue before the queue is initialised with them below. On the
    // first run craft is still empty, so only the two fields change.
    OnUpgraded(kCraftTimeLine);
    if (CostItemsPanel* prices = costPanel.Get()) prices->SetCosts(buildingDataComponent.Cost);
    if (RecycleBuildingPanel* shown = panel.Get()) {
        shown->Initialization(buildingDataComponent);
        shown->Show();
    }
    const SaveKeyPair key = BuildingKey();
    warehouse = GetObject().Get<Warehouse>();
    if (Warehouse* store = warehouse.Get()) {
        store->Initialization(key.first, key.second, std::numeric_limits<int>::max(), false);
        // Removed before it is added, here and for the events below, so a second StartWork does
        // not leave a handler subscribed twice.
        store->OnTake.Remove({this, &RecycleBuilding::OnTakeFromWarehouse});
        store->OnTake.Add({this, &RecycleBuilding::OnTakeFromWarehouse});
        store->OnAdd.Remove({this, &RecycleBuilding::OnAddToWarehouse});
        store->OnAdd.Add({this, &RecycleBuilding::OnAddToWarehouse});
    }
    craft = GetObject().Get<Craft>();
    if (Craft* queue = craft.Get()) {
        queue->OnCompleteCraft.Remove({this, &RecycleBuilding::OnCompleteCraft});
        // Added ahead of Initialization, so that a completion raised inside that call would reach
        // this building too.
        queue->OnCompleteCraft.Add({this, &RecycleBuilding::OnCompleteCraft});
        queue->Initialization(key, produceTime, maxCountInQueue, warehouse.Get());
        queue->OnCraftSecondTick.Remove({this, &RecycleBuilding::UpdateUI});
        queue->OnCraftSecondTick.Add({this, &RecycleBuilding::UpdateUI});
    }
    const EntityData* produced = EntitiesDataManager::GetEntity(buildingDataComponent.ProducedResourceType);
    const std::string producedSprite = produced ? produced->Sprite : std::string();
    ButtonInteractionData produce(ButtonInteractionType::Free, {this, [this] { TryStartProduceOne(); }}, producedSprite,
                                  "x1", true);
    produce.OnButtonHold = {this, [this] { TryStartProduceFull(); }};
    ButtonInteractionData upgrades(ButtonInteractionType::Free, {this, [this] { ShowUpgradeWindow(); }},
                                   entityData ? entityData->Sprite : std::string(), "Upgrades", true);
    ButtonInteractionData speedUp(ButtonInteractionType::Ad, {this, &RecycleBuilding::CompleteAllCrafts},
                                  producedSprite, false);
    speedUp.PlacementName = AD_PLACMENT_NAME;
    // UpdateButtons reaches the speed-up button as buttons[2], so the order here must stay.
    buttons = {produce, upgrades, speedUp};
    // The warehouse handlers were added after its Initialization, so the stored count is fetched
    // once by hand.
    OnAddToWarehouse();
    UpdateUI();
}

// The argument is ignored and both lines are read again, so an upgrade of either goes through the
// same path.
void RecycleBuilding::OnUpgraded(int) {
    // A line missing from the data must not stop the machine for good.
    produceTime = std::max(GetUpgradeLevelAndValue(kCraftTimeLine).value, 1);
    maxCountInQueue = std::max(GetUpgradeLevelAndValue(kQueueLine).value, 1);
    if (Craft* queue = craft.Get()) {
        queue->SetCraftTime(produceTime);
        queue->SetMaxQueueCount(maxCountInQueue);
    }
    UpdateUI();
}

bool RecycleBuilding::TryStartProduceOne() {
    Craft* queue = craft.Get();
    if (!queue || !IsWork()) return false;
    const bool queued = queue->TryCraftOne(buildingDataComponent.ProducedResourceType, buildingDataComponent.Cost,
                                           buildingDataComponent.ProducedResourceCount);
    if (queued) AfterQueued(1);
    return queued;
}

bool RecycleBuilding::TryStartProduceFull() {
    Craft* queue = craft.Get();
    if (!queue || !IsWork()) return false;
    // TryCraftFull says only whether it queued something, so the number comes from the queue
    // itself: 2 before and 5 after reports 3.
    const int before = queue->Record().InQueueCount;
    const bool queued = queue->TryCraftFull(buildingDataComponent.ProducedResourceType, buildingDataComponent.Cost,
                                            buildingDataComponent.ProducedResourceCount);
    if (queued) AfterQueued(queue->Record().InQueueCount - before);
    return queued;
}

void RecycleBuilding::AfterQueued(int added) {
    const std::string id = entityData ? std::to_string(entityData->Id) : std::string();
    QuestEvent::Report("Building", id, "Action1", added, &GetObject());
    QuestEvent::Report("Building", id, "ActionAny", added, &GetObject());
    if (!startCraftSound.empty()) SoundManager::PlaySound(startCraftSound);
    if (RecycleBuildingPanel* shown = panel.Get()) shown->PlayQueueAnimation();
    UpdateUI();
}

void RecycleBuilding::CompleteAllCrafts() {
    Craft* queue = craft.Get();
    // The quest event and the watched-ad record depend on the queue having completed its crafts; a
    // refused call reports nothing.
    if (!queue || !queue->CompleteAllCrafts()) return;
    const std::string id = entityData ? std::to_string(entityData->Id) : std::string();
    QuestEvent::Report("Building", id, "SpeedUpAction", 1, &GetObject());
    Analytics::OnWatchRewardedAd(AD_PLACMENT_NAME, AdId(), AdUid(), "null");
    UpdateUI();
}

void RecycleBuilding::UpdateUI() {
    const Craft* queue = craft.Get();
    if (!queue) return;
    const CurrentCraftData current = queue->GetCurrentCraftData();
    // With a craft time of 20 s and 5 s elapsed the progress is 0.25; an empty queue gives 0.
    const float progress =
        current.queueCount > 0 ? current.elapsedSeconds / static_cast<float>(std::max(produceTime, 1)) : 0.0f;
    if (RecycleBuildingPanel* shown = panel.Get()) shown->UpdateQueue(progress, current.queueCount, maxCountInQueue);
    if (CostItemsPanel* prices = costPanel.Get()) prices->UpdateItems();
    UpdateButtons();
    if (engine::Animator* animated = animator.Get()) animated->SetBool("Process", current.queueCount > 0);
}

void RecycleBuilding::UpdateButtons() {
    // Craft ticks keep calling this after the hero has left, so the flag decides whether the
    // buttons may come up; the size check covers the time before StartWork has filled the list.
    if (!isShowButtonsNow || buttons.size() < 3) return;
    const Craft* queue = craft.Get();
    const bool queued = queue && queue->Record().InQueueCount > 0;
    buttons[2].CanShow = queued;
    // Works as a latch, so that the steady refreshes record one showing of the ad button: a queue
    // going 3, 2, 1 reports once, and again only after it has emptied and been refilled or the
    // hero has come back.
    if (!queued)
        needSendShowRVStatistic = true;
    else if (needSendShowRVStatistic) {
        needSendShowRVStatistic = false;
        Analytics::OnShowRewardedAd(AD_PLACMENT_NAME, AdId(), AdUid(), "null");
    }
    ButtonInteractionManager::Show(buttons);
}

void RecycleBuilding::OnAddToWarehouse() {
    const Warehouse* store = warehouse.Get();
    shownCount = store ? store->GetCount(0) : 0;
    if (RecycleBuildingPanel* shown = panel.Get()) shown->UpdateWarehouseCount(shownCount);
}

void RecycleBuilding::OnTakeFromWarehouse() {
    // The collector knocks every second the hero stands by; only a real harvest buzzes.
    if (shownCount == 0) return;
    // Must come after the check: shownCount holds the number from before the take until this call
    // refreshes it.
    OnAddToWarehouse();
    EasyVibration::Vibrate(VibrationType::MediumImpact);
    if (!WindowManager::IsSomeWindowOpen()) AdsManager::TryShowInterstitialAd();
}

void RecycleBuilding::OnPlayerTrigger() {
    BuildingBase::OnPlayerTrigger();
    if (!IsWork()) return;
    if (CostItemsPanel* prices = costPanel.Get()) prices->Show();
    isShowButtonsNow = true;
    // Each visit may record the ad button once more, even if the queue did not run empty in
    // between.
    needSendShowRVStatistic = true;
    UpdateButtons();
}

void RecycleBuilding::OnPlayerExitTrigger() {
    BuildingBase::OnPlayerExitTrigger();
    if (!IsWork()) return;
    // Cleared along with the hide, or the next craft tick would bring the buttons back up through
    // UpdateUI.
    isShowButtonsNow = false;
    if (CostItemsPanel* prices = costPanel.Get()) prices->Hide();
    ButtonInteractionManager::Hide();
    HideUpgradeWindow();
}

void RecycleBuilding::CopyFromAnother(BuildingBase& other) {
    if (!IsWork()) return;
    BuildingBase::CopyFromAnother(other);
    auto* source = dynamic_cast<RecycleBuilding*>(&other);
    Warehouse* store = warehouse.Get();
    // A building of another kind has had the base copy by now and hands over no goods.
    if (!source || !store) return;
    const Warehouse* theirs = source->warehouse.Get();
    const Craft* theirQueue = source->craft.Get();
    const int stored = theirs ? theirs->GetCount(0) : 0;
    const int queued = theirQueue ? theirQueue->Record().InQueueCount : 0;
    // Crafts still queued in the other building arrive as finished goods: 4 stored and 3 queued at
    // 2 apiece add 4 + 2 * 3 = 10. The resource type and the count per craft are this building's
    // own.
    store->Add(buildingDataComponent.ProducedResourceType,
               stored + buildingDataComponent.ProducedResourceCount * queued);
    UpdateUI();
}

std::string RecycleBuilding::AdId() const {
    return entityData ? std::to_string(entityData->Id) + "_" + entityData->ItemNameShort : std::string("_");
}

std::string RecycleBuilding::AdUid() const {
    Tile* tile = ParentTile();
    // Tile 14 and unit 3 give "14_3"; without a tile the part before the underscore is empty, as
    // in "_3".
    return (tile ? std::to_string(tile->GetTileId()) : std::string()) + "_" + std::to_string(unitId);
}

void RecycleBuilding::WhenDestroyed() {
    // Takes back the four handlers added in StartWork before the base class tears down; references
    // that StartWork has not set are empty and skipped.
    if (Warehouse* store = warehouse.Get()) {
        store->OnTake.Remove({this, &RecycleBuilding::OnTakeFromWarehouse});
        store->OnAdd.Remove({this, &RecycleBuilding::OnAddToWarehouse});
    }
    if (Craft* queue = craft.Get()) {
        queue->OnCompleteCraft.Remove({this, &RecycleBuilding::OnCompleteCraft});
        queue->OnCraftSecondTick.Remove({this, &RecycleBuilding::UpdateUI});
    }
    BuildingBase::WhenDestroyed();
}

} // namespace game
