/*
 * Ties a craft queue, a warehouse, a panel and one action button into a building. StartWork loads
 * the definition, sets up the warehouse and then the queue, and builds the button. From then on
 * queue ticks, completions and warehouse additions all lead to UpdateUI, which redraws everything
 * from the current state and notes the stored amount in heldBefore. A press either starts a craft
 * or finishes the running one, and a take is judged against heldBefore before the next redraw. The
 * player's zone only decides whether the button is on screen.
 */
#include "game/base/crafting/OneItemCraftBuilding.h"

#include <algorithm>
#include <limits>

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/crafting/Craft.h"
#include "game/base/crafting/GardenBedBuildingPanel.h"
#include "game/base/crafting/OneCraftSteps.h"
#include "game/base/delivery/CostItemsPanel.h"
#include "game/base/stock/Stock.h"
#include "game/base/warehouse/Warehouse.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/device/EasyVibration.h"
#include "game/quests/QuestEvent.h"
#include "game/quests/QuestManager.h"
#include "game/ui/interaction/ButtonInteractionPanel.h"

namespace game {

ENGINE_REGISTER(OneItemCraftBuildingDataComponent);
ENGINE_REGISTER(OneItemCraftBuilding);

namespace {

constexpr const char* kButtonText = "Craft";

std::string SpriteOf(int id) {
    const EntityData* entity = EntitiesDataManager::GetEntity(id);
    return entity ? entity->Sprite : std::string();
}

} // namespace

void OneItemCraftBuildingDataComponent::Describe(engine::Type<OneItemCraftBuildingDataComponent>& type) {
    type.Base<IEntityComponent>();
    type.Field("IsRandomCraft", &OneItemCraftBuildingDataComponent::IsRandomCraft);
    type.Field("OnlyKnownCrafts", &OneItemCraftBuildingDataComponent::OnlyKnownCrafts);
    type.Field("RandomItemSprite", &OneItemCraftBuildingDataComponent::RandomItemSprite);
    type.Field("Crafts", &OneItemCraftBuildingDataComponent::Crafts);
    type.Field("CraftId", &OneItemCraftBuildingDataComponent::CraftId);
    type.Field("CountPerCraft", &OneItemCraftBuildingDataComponent::CountPerCraft);
    type.Field("CraftTimeInSeconds", &OneItemCraftBuildingDataComponent::CraftTimeInSeconds);
    type.Field("MaxQueueCount", &OneItemCraftBuildingDataComponent::MaxQueueCount);
    type.Field("Cost", &OneItemCraftBuildingDataComponent::Cost);
    type.Field("TutorialCraft", &OneItemCraftBuildingDataComponent::TutorialCraft);
}

void OneItemCraftBuilding::Describe(engine::Type<OneItemCraftBuilding>& type) {
    type.Base<BuildingBase>();
    type.Field("panel", &OneItemCraftBuilding::panel);
    type.Field("costPanel", &OneItemCraftBuilding::costPanel);
    type.Field("animator", &OneItemCraftBuilding::animator);
    type.Field("startCraftSound", &OneItemCraftBuilding::startCraftSound);
    type.Field("takeCraftSound", &OneItemCraftBuilding::takeCraftSound);
    type.Field("onStartCraft", &OneItemCraftBuilding::onStartCraft);
    type.Field("onTakeCraft", &OneItemCraftBuilding::onTakeCraft);
    type.Action("OnButtonClick", &OneItemCraftBuilding::OnButtonClick);
}

void OneItemCraftBuilding::WhenCreated() {
    BuildingBase::WhenCreated();
    // The panel stays hidden until StartWork has data to put on it.
    if (GardenBedBuildingPanel* shown = panel.Get()) shown->Hide();
}

// Only the current quest id is looked up, not the item. A building with a fixed item therefore
// gets the short time during such a quest as well, while GetCraftId still returns its CraftId.
bool OneItemCraftBuilding::IsTutorialCraft() const {
    return buildingDataComponent.TutorialCraft.Contains(QuestManager::GetCurrentQuestId());
}

int OneItemCraftBuilding::CraftSeconds() const {
    return IsTutorialCraft() ? Craft::TUTORIAL_CRAFT_TIME : std::max(buildingDataComponent.CraftTimeInSeconds, 1);
}

void OneItemCraftBuilding::StartWork() {
    BuildingBase::StartWork();
    buildingDataComponent = EntitiesDataManager::GetComponent<OneItemCraftBuildingDataComponent>(entityData);
    produceTime = std::max(buildingDataComponent.CraftTimeInSeconds, 1);
    if (CostItemsPanel* prices = costPanel.Get()) prices->SetCosts(buildingDataComponent.Cost.Cost);
    const SaveKeyPair key = BuildingKey();
    warehouse = GetObject().Get<Warehouse>();
    if (Warehouse* store = warehouse.Get()) {
        // With MaxQueueCount 1 and CountPerCraft 3 the warehouse holds 3. The test reads the
        // definition's value, so a random building with MaxQueueCount 5 has no such bound although
        // its queue is cut to one below.
        const int capacity = buildingDataComponent.MaxQueueCount == 1 ? buildingDataComponent.CountPerCraft
                                                                      : std::numeric_limits<int>::max();
        store->Initialization(key.first, key.second, capacity, true);
        // Removing before adding keeps one subscription per handler if StartWork runs again.
        store->OnTake.Remove({this, &OneItemCraftBuilding::OnTakeFromWarehouse});
        store->OnTake.Add({this, &OneItemCraftBuilding::OnTakeFromWarehouse});
        store->OnAdd.Remove({this, &OneItemCraftBuilding::UpdateUI});
        store->OnAdd.Add({this, &OneItemCraftBuilding::UpdateUI});
    }
    craft = GetObject().Get<Craft>();
    if (Craft* queue = craft.Get()) {
        // Subscribed ahead of Initialization, because the catch-up in there can complete crafts
        // and raise this event at once. The warehouse has to be set up by then too, since those
        // products go straight into it.
        queue->OnCompleteCraft.Remove({this, &OneItemCraftBuilding::OnCompleteCraft});
        queue->OnCompleteCraft.Add({this, &OneItemCraftBuilding::OnCompleteCraft});
        // The crafts in a queue all share one item, so a longer queue would repeat a single draw.
        const int queueSize = buildingDataComponent.IsRandomCraft ? 1 : buildingDataComponent.MaxQueueCount;
        queue->Initialization(key, produceTime, queueSize, warehouse.Get());
        queue->OnCraftSecondTick.Remove({this, &OneItemCraftBuilding::UpdateUI});
        queue->OnCraftSecondTick.Add({this, &OneItemCraftBuilding::UpdateUI});
    }
    // This icon is set once: UpdateButtons changes the button's type, text and visibility but not
    // its sprite. A random building's button thus keeps the placeholder even when a result is
    // stored, while the panel's icon follows the result.
    const std::string sprite =
        buildingDataComponent.IsRandomCraft ? buildingDataComponent.RandomItemSprite : GetCraftSprite();
    ButtonInteractionData button(ButtonInteractionType::Free, {this, &OneItemCraftBuilding::OnButtonClick}, sprite,
                                 kButtonText, true);
    button.PlacementName = AD_PLACMENT_NAME;
    buttons = {button};
    if (GardenBedBuildingPanel* shown = panel.Get()) shown->Show();
    UpdateUI();
    UpdateUI();
}

// A random building draws anew on each call, so two calls may disagree; a caller must keep the
// value it got, as TryStartCraft does by passing it straight to the queue. A current tutorial
// quest overrides the draw. With Crafts 5, 8 and 9 and only 8 known, the known-only draw gives 8;
// with none known it falls back to all three, and an empty Crafts gives 0.
int OneItemCraftBuilding::GetCraftId() const {
    const OneItemCraftBuildingDataComponent& data = buildingDataComponent;
    if (!data.IsRandomCraft) return data.CraftId;
    if (const int* tutorial = data.TutorialCraft.Find(QuestManager::GetCurrentQuestId())) return *tutorial;
    engine::Random& random = engine::Random::Global();
    if (data.OnlyKnownCrafts) {
        std::vector<int> known;
        std::copy_if(data.Crafts.begin(), data.Crafts.end(), std::back_inserter(known),
                     [](int id) { return Stock::Contains(id); });
        if (!known.empty()) return known.at(std::size_t(random.Range(0, int(known.size()))));
    }
    if (data.Crafts.empty()) return 0;
    return data.Crafts.at(std::size_t(random.Range(0, int(data.Crafts.size()))));
}

std::string OneItemCraftBuilding::GetCraftSprite() const {
    if (!buildingDataComponent.IsRandomCraft) return SpriteOf(buildingDataComponent.CraftId);
    const Warehouse* store = warehouse.Get();
    if (store && store->HasSomething()) return SpriteOf(store->GetFirstItemId());
    return buildingDataComponent.RandomItemSprite;
}

bool OneItemCraftBuilding::TryStartCraft() {
    Craft* queue = craft.Get();
    if (!queue) return false;
    // The same value goes to the queue and stays in produceTime, so the panel's countdown and the
    // queue's clock measure the same length.
    produceTime = CraftSeconds();
    const int queued = OneCraftSteps::Queue(*queue, GetCraftId(), buildingDataComponent.Cost.Cost,
                                            buildingDataComponent.CountPerCraft, produceTime);
    if (queued > 0) OneCraftSteps::AnnounceStart(*this, queued, startCraftSound, onStartCraft);
    UpdateUI();
    return queued > 0;
}

void OneItemCraftBuilding::OnButtonClick() {
    Craft* queue = craft.Get();
    if (!queue) return;
    // The record decides, by the same count that UpdateButtons uses to pick between a free button
    // and an ad button.
    if (queue->Record().InQueueCount == 0) {
        TryStartCraft();
        return;
    }
    // The button only offers this as an ad button, so reaching here means the ad was watched.
    const std::string id = entityData ? std::to_string(entityData->Id) : std::string();
    QuestEvent::Report("Building", id, "SpeedUpAction", 1, &GetObject());
    queue->CompleteAllCrafts();
    UpdateUI();
    Analytics::OnWatchRewardedAd(AD_PLACMENT_NAME, AdId(), AdUid(), "null");
}

void OneItemCraftBuilding::UpdateButtons() {
    // During the first StartWork the queue's catch-up can reach this point through UpdateUI before
    // the button exists, and front() on an empty vector is undefined.
    if (buttons.empty()) return;
    const Craft* queue = craft.Get();
    const Warehouse* store = warehouse.Get();
    const bool queued = queue && queue->Record().InQueueCount > 0;
    ButtonInteractionData& button = buttons.front();
    button.Type = queued ? ButtonInteractionType::Ad : ButtonInteractionType::Free;
    button.AdditionalText = queued ? std::string() : kButtonText;
    // The next craft waits until the last result has been carried off.
    button.CanShow = !store || store->GetCount(0) == 0;
    // The button's data above is refreshed even with the player away, so Buttons() stays current;
    // only the display waits for the player.
    if (!isShowButtonsNow) return;
    // Ticks bring this code round every second while a craft runs, so the flag limits the report
    // to one per craft and visit: standing by a 10-second craft sends one, not ten. An idle queue
    // or a new entry into the zone arms it again.
    if (!queued)
        needSendShowRVStatistic = true;
    else if (needSendShowRVStatistic) {
        needSendShowRVStatistic = false;
        Analytics::OnShowRewardedAd(AD_PLACMENT_NAME, AdId(), AdUid(), "null");
    }
    ButtonInteractionManager::Show(buttons);
}

void OneItemCraftBuilding::UpdateUI() {
    const Warehouse* store = warehouse.Get();
    const Craft* queue = craft.Get();
    if (!store || !queue) return;
    // A take does not come here until OnTakeFromWarehouse has read this value, so that handler
    // still sees the amount from before the take.
    heldBefore = store->GetCount(0);
    const bool ready = heldBefore > 0;
    const CurrentCraftData current = queue->GetCurrentCraftData();
    if (GardenBedBuildingPanel* shown = panel.Get()) {
        shown->UpdateMark(ready);
        // A waiting result counts as fully passed: with produceTime 30 the countdown reads 0 and
        // the ring is full. A craft 12 seconds in shows 18 left and a ring at 0.4, and an idle
        // queue gives 0, which hides the text.
        const float passed = ready ? static_cast<float>(produceTime) : current.elapsedSeconds;
        shown->UpdateTimer(static_cast<float>(produceTime), passed);
        shown->SetResourceIcon(GetCraftSprite());
    }
    UpdateButtons();
    if (CostItemsPanel* prices = costPanel.Get()) prices->UpdateItems();
    if (engine::Animator* animated = animator.Get()) {
        animated->SetBool("Process", current.queueCount > 0);
        animated->SetBool("CraftReady", store->HasSomething());
    }
}

void OneItemCraftBuilding::OnTakeFromWarehouse() {
    // The collector knocks every second the hero stands by; only a real harvest counts.
    if (heldBefore == 0) return;
    EasyVibration::Vibrate(VibrationType::MediumImpact);
    // Redrawing first brings heldBefore down to what is left, so after 3 stored units are taken
    // the next knock finds 0 and is ignored. Listeners to the announcement also find the building
    // already updated.
    UpdateUI();
    OneCraftSteps::AnnounceTake(*this, takeCraftSound, onTakeCraft);
}

void OneItemCraftBuilding::OnPlayerTrigger() {
    BuildingBase::OnPlayerTrigger();
    // Built is enough: the zone greets a hero already standing there while the building is still starting work.
    if (Level() == 0) return;
    // Set even if the button is not built yet: UpdateButtons then returns early, and the UpdateUI
    // call at the end of StartWork shows the button.
    isShowButtonsNow = true;
    needSendShowRVStatistic = true;
    UpdateButtons();
    if (CostItemsPanel* prices = costPanel.Get()) prices->Show();
}

void OneItemCraftBuilding::OnPlayerExitTrigger() {
    BuildingBase::OnPlayerExitTrigger();
    if (Level() == 0) return;
    // Cleared along with hiding, or the next second tick would bring the button back.
    isShowButtonsNow = false;
    ButtonInteractionManager::Hide();
    if (CostItemsPanel* prices = costPanel.Get()) prices->Hide();
}

void OneItemCraftBuilding::CopyFromAnother(BuildingBase& other) {
    if (!IsWork()) return;
    BuildingBase::CopyFromAnother(other);
    auto* source = dynamic_cast<OneItemCraftBuilding*>(&other);
    Warehouse* store = warehouse.Get();
    if (!source || !store) return;
    // A craft still running there arrives here as finished goods, counted with this building's own
    // CountPerCraft. The source's queue and warehouse are only read.
    if (const Craft* theirQueue = source->craft.Get(); theirQueue && theirQueue->Record().InQueueCount > 0)
        store->Add(theirQueue->GetCurrentCraftId(), buildingDataComponent.CountPerCraft);
    if (const Warehouse* theirs = source->warehouse.Get())
        for (const auto& [item, count] : theirs->GetAll()) store->Add(item, count);
    UpdateUI();
}

std::string OneItemCraftBuilding::AdId() const {
    return entityData ? std::to_string(entityData->Id) + "_" + entityData->ItemNameShort : std::string("_");
}

// Tile 12 and unit 3 give "12_3"; without a tile it is "_3".
std::string OneItemCraftBuilding::AdUid() const {
    Tile* tile = ParentTile();
    return (tile ? std::to_string(tile->GetTileId()) : std::string()) + "_" + std::to_string(UnitId());
}

void OneItemCraftBuilding::WhenDestroyed() {
    // These events hold a pointer to this building, so they must let go of it before it is gone.
    // The references are checked because either component may no longer be there.
    if (Warehouse* store = warehouse.Get()) {
        store->OnTake.Remove({this, &OneItemCraftBuilding::OnTakeFromWarehouse});
        store->OnAdd.Remove({this, &OneItemCraftBuilding::UpdateUI});
    }
    if (Craft* queue = craft.Get()) {
        queue->OnCompleteCraft.Remove({this, &OneItemCraftBuilding::OnCompleteCraft});
        queue->OnCraftSecondTick.Remove({this, &OneItemCraftBuilding::UpdateUI});
    }
    // The button display is shared between buildings, so it is hidden only if this one has the
    // player in its zone; otherwise another building's button could vanish.
    if (isShowButtonsNow) ButtonInteractionManager::Hide();
    BuildingBase::WhenDestroyed();
}

} // namespace game
