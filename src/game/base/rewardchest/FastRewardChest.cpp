/*
 * Runs a station that turns a chest from the stock into equipment and resources after a wait on
 * the wall clock. The saved record drives the flow: id 0 means an empty station, and a known chest
 * id goes through StartCraft, Countdown if time is left, CompleteCraft and TakeReward, which
 * empties the record again. Loading and a fresh opening share that path, so a chest that ran out
 * while the game was closed is ready at once. Whether the hero stands in the zone decides if a
 * finished chest pays out immediately or puts up a marker.
 */
#include "game/base/rewardchest/FastRewardChest.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/delivery/NeedResources.h"
#include "game/base/loot/DropObjectManager.h"
#include "game/base/pieces/DropResourcesAnimation.h"
#include "game/base/stock/Stock.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/StaticIds.h"
#include "game/core/device/AdsManager.h"
#include "game/core/locale/LocalesManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/UnixTime.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/player/zones/PlayerActionWithProgressBar.h"
#include "game/shop/RewardAdWorldPromoWindowController.h"
#include "game/ui/markers/TargetLocationDataManager.h"
#include "game/ui/markers/TargetLocationManager.h"
#include "game/ui/presentation/ShowWorldElements.h"
#include "game/ui/resources/CostItem.h"
#include "game/ui/showable/ShowableComponent.h"
#include "game/ui/text/TextFormater.h"

namespace game {

ENGINE_REGISTER(RewardChestSave);
ENGINE_REGISTER(FastRewardChest);

namespace {

struct State {
    engine::OrderedMap<int, RewardChestData> chests;
};

State* state = nullptr;

// Builds the table on first use. The pointer is set before the entries go in because `add` writes
// through it.
State& S() {
    if (state) return *state;
    state = new State();
    auto add = [](int id, float seconds, std::vector<int> equipments, std::vector<Cost> resources, int stage) {
        state->chests[id] = RewardChestData{std::move(equipments), std::move(resources), seconds, Cost(id, 1), stage};
    };
    // Opening times are in seconds: 10 minutes here, then 30 and 60. The last argument is the
    // index of the chest's model in viewStages.
    add(FastRewardChest::kChestSmall, 600, {2011},
        {{StaticIds::Gem, 2}, {StaticIds::Wood, 250}, {StaticIds::Gold, 100}}, 0);
    add(FastRewardChest::kChestMedium, 1800, {2, 2012},
        {{StaticIds::Gem, 3}, {StaticIds::Wood, 1000}, {StaticIds::Crystal, 500}, {StaticIds::Gold, 300}}, 1);
    add(FastRewardChest::kChestLarge, 3600, {2, 2010, 2013},
        {{StaticIds::Gem, 4}, {StaticIds::Wood, 1500}, {StaticIds::Crystal, 1000}, {StaticIds::Gold, 1000}}, 2);
    return *state;
}

} // namespace

void RewardChestSave::Describe(engine::Type<RewardChestSave>& type) {
    type.Field("StartTime", &RewardChestSave::StartTime);
    type.Field("ChestId", &RewardChestSave::ChestId);
    type.Field("FirstChest", &RewardChestSave::FirstChest);
}

// Only the zone trigger and the action bar are marked required; the code tests these two for null
// all the same, as it does the optional parts.
void FastRewardChest::Describe(engine::Type<FastRewardChest>& type) {
    type.Field("TempSaveId", &FastRewardChest::TempSaveId);
    type.Field("activeZonePlayerTrigger", &FastRewardChest::activeZonePlayerTrigger).Required();
    type.Field("actionProgressBar", &FastRewardChest::actionProgressBar).Required();
    type.Field("window", &FastRewardChest::window);
    type.Field("viewStages", &FastRewardChest::viewStages);
    type.Field("ghostColor", &FastRewardChest::ghostColor);
    type.Field("realColor", &FastRewardChest::realColor);
    type.Field("progressBar", &FastRewardChest::progressBar);
    type.Field("costItemsPanel", &FastRewardChest::costItemsPanel);
    type.Field("barImage", &FastRewardChest::barImage);
    type.Field("barText", &FastRewardChest::barText);
    type.Field("chestIconImage", &FastRewardChest::chestIconImage);
    type.Field("craftReadyImage", &FastRewardChest::craftReadyImage);
    type.Field("costItems", &FastRewardChest::costItems);
    type.Field("arrow", &FastRewardChest::arrow);
    type.Field("onStartOpenChest", &FastRewardChest::onStartOpenChest);
}

const engine::OrderedMap<int, RewardChestData>& FastRewardChest::ChestDatas() { return S().chests; }

// Goes through the whole table without stopping at a hit, so a later kind replaces an earlier one:
// with 1011 and 1013 in stock the answer is 1013.
int FastRewardChest::BestChestOwned() {
    int best = 0;
    for (const auto& [id, data] : ChestDatas()) {
        if (Stock::IsEnough(id, 1)) best = id;
    }
    return best;
}

// A record that names a chest resumes whatever its start time: an opening finished by an ad saves a start of 0,
// and must load as a ready chest rather than as an empty station that the next chest would overwrite.
void FastRewardChest::WhenStarted() {
    if (PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack()) {
        dropResourcesAnimation = hero->GetObject().GetInChildren<DropResourcesAnimation>();
    }
    // Loaded before the handlers are hooked up, because Save, CanOpen and UpdateArrow all read the
    // record.
    save = SaveLoadDataManager::LoadValue<RewardChestSave>(RewardChestSave::SaveKey + TempSaveId);
    ApplicationLoader::SaveEvent.Add({this, &FastRewardChest::Save});
    if (actionProgressBar) {
        actionProgressBar->Initialization({this, &FastRewardChest::StartOpenChest}, {this, &FastRewardChest::CanOpen},
                                          0);
    }
    if (activeZonePlayerTrigger) {
        activeZonePlayerTrigger->Initialization({this, &FastRewardChest::OnZoneEnter},
                                                {this, &FastRewardChest::OnZoneExit});
        activeZonePlayerTrigger->Activate();
    }
    Stock::OnAddResource.Add({this, &FastRewardChest::OnStockAdded});
    Stock::OnTakeResource.Add({this, &FastRewardChest::OnStockTaken});
    if (BestChestOwned() != 0) UpdateArrow();
    UpdateCostItem();
    if (save.ChestId != 0 && ChestDatas().Contains(save.ChestId)) {
        StartCraft();
    } else {
        // An id that the table does not know is wiped here. Left in place, it would make CanOpen
        // refuse every chest while Current finds nothing to open.
        save = {};
        ShowStage(0, false);
    }
}

// The events are static and hold handlers bound to this object, so each one added in WhenStarted
// has to be taken off again.
void FastRewardChest::WhenDestroyed() {
    ApplicationLoader::SaveEvent.Remove({this, &FastRewardChest::Save});
    Stock::OnAddResource.Remove({this, &FastRewardChest::OnStockAdded});
    Stock::OnTakeResource.Remove({this, &FastRewardChest::OnStockTaken});
}

void FastRewardChest::Save() { SaveLoadDataManager::SaveValue(RewardChestSave::SaveKey + TempSaveId, save); }

// Null while the station is empty, since 0 is not a chest id in the table.
const RewardChestData* FastRewardChest::Current() const { return ChestDatas().Find(save.ChestId); }

// Subtracts in double and narrows afterwards: around 1.7 billion seconds neighbouring floats lie
// 128 apart, too coarse for a countdown. With a start time of 0 the result is the whole Unix time,
// far above every craft time in the table, and that is how an ad finishes an opening.
float FastRewardChest::Elapsed() const { return static_cast<float>(UnixTime::TimeSeconds() - save.StartTime); }

// Can only narrow the answer: a `can` that arrives false stays false.
void FastRewardChest::CanOpen(bool& can) { can = can && save.ChestId == 0 && BestChestOwned() != 0; }

// A ready chest is paid out on the way in, which empties the record, so ShowAdPopup then returns
// at once. The offer comes up only while an opening is still running.
void FastRewardChest::OnZoneEnter() {
    isTrigger = true;
    if (window) window->Show();
    if (actionProgressBar) actionProgressBar->StartAction();
    if (isCraftReady) TakeReward();
    ShowAdPopup();
}

void FastRewardChest::OnZoneExit() {
    isTrigger = false;
    if (window) window->Hide();
    if (actionProgressBar) actionProgressBar->StopAction();
    RewardAdWorldPromoWindowController::CloseCurrent();
}

void FastRewardChest::OnStockAdded(int resourceId, int count) {
    OnStockChanged(resourceId, count);
    if (ChestDatas().Contains(resourceId)) UpdateArrow();
}

void FastRewardChest::OnStockTaken(int resourceId, int count) {
    OnStockChanged(resourceId, count);
    if (ChestDatas().Contains(resourceId) && arrow) arrow->SetActive(false);
}

void FastRewardChest::OnStockChanged(int resourceId, int) {
    if (ChestDatas().Contains(resourceId)) UpdateCostItem();
}

// Tied to an empty station, so a chest gained during an opening does not bring the arrow up.
void FastRewardChest::UpdateArrow() {
    if (arrow) arrow->SetActive(save.ChestId == 0);
}

// With no chest owned the small one is shown instead, as one needed and none held.
void FastRewardChest::UpdateCostItem() {
    if (costItems.empty() || !costItems.front()) return;
    const int best = BestChestOwned();
    const int shown = best != 0 ? best : kChestSmall;
    const EntityData* entity = EntitiesDataManager::GetEntity(shown);
    costItems.front()->UpdateItemFull(1, Stock::GetCount(shown), entity ? entity->Sprite : std::string());
}

void FastRewardChest::StartOpenChest() {
    // A second completion during an opening must not overwrite the record, or the chest already
    // inside would be lost.
    if (save.ChestId != 0) return;
    const int chest = BestChestOwned();
    if (chest == 0) {
        ShowAdPopup();
        return;
    }
    // The start time and the chest id must both be in the record before StartCraft, which reads
    // them through Elapsed and Current.
    save.StartTime = UnixTime::TimeSeconds();
    if (dropResourcesAnimation) {
        dropResourcesAnimation->StartAnimation(CostData({Cost(chest, 1)}), GetObject(), GetTransform().Position(),
                                               DropResourcesAnimationType::OneByOneWithDelayLeftRight, true,
                                               kMaxFlyingPieces);
    }
    save.ChestId = chest;
    Stock::Take(chest, 1, GameAnalResType::PlayerActivity);
    StartCraft();
    onStartOpenChest.Raise();
    Analytics::CustomEvent("FastRewardChest", {{"StartCraft", std::to_string(chest)}});
    ShowAdPopup();
}

// Activates just the model at `stage` and hides the others; an index outside the list hides them
// all.
void FastRewardChest::ShowStage(int stage, bool real) {
    for (std::size_t i = 0; i < viewStages.size(); ++i) {
        engine::MeshRenderer* model = viewStages[i].Get();
        if (!model) continue;
        const bool shown = static_cast<int>(i) == stage;
        model->GetObject().SetActive(shown);
        if (shown) model->color = real ? realColor : ghostColor;
    }
}

// Expects the record to be filled, by a new opening or by a load. A small chest put in 700 seconds
// before the load is past its 600, so it completes here without a countdown.
void FastRewardChest::StartCraft() {
    const RewardChestData* data = Current();
    if (!data) return;
    ShowStage(data->Stage, true);
    // Ends a countdown left from before; two at once would both write the bar and both reach
    // CompleteCraft.
    StopRoutine(countdown);
    if (Elapsed() >= data->CraftTime) {
        CompleteCraft();
        return;
    }
    const EntityData* entity = EntitiesDataManager::GetEntity(save.ChestId);
    if (chestIconImage && entity) chestIconImage->SetSprite(entity->Sprite);
    if (barImage) barImage->fillAmount = Elapsed() / data->CraftTime;
    if (craftReadyImage) craftReadyImage->SetActive(false);
    if (progressBar) progressBar->Show();
    if (costItemsPanel) costItemsPanel->Hide();
    if (barText) barText->GetObject().SetActive(true);
    countdown = StartRoutine(Countdown());
}

// The wall clock decides, so the bar is read again every frame: a paused game, a changed clock or an ad that
// cleared the start time all show at once.
engine::Routine FastRewardChest::Countdown() {
    // A medium chest 450 seconds in has 1350 of its 1800 left, so the bar stands at 0.25. The
    // clamp matters when the clock is set back and Elapsed turns negative. The loop also ends once
    // the record no longer names a chest.
    while (const RewardChestData* data = Current()) {
        const float left = data->CraftTime - Elapsed();
        if (left <= 0) {
            CompleteCraft();
            co_return;
        }
        if (barImage) barImage->fillAmount = std::clamp(Elapsed() / data->CraftTime, 0.0f, 1.0f);
        if (barText) barText->SetText(TextFormater::SecondsFormaterSmart(left, true));
        co_await engine::NextFrame();
    }
}

void FastRewardChest::CompleteCraft() {
    // A repeated call stops here, so the marker is not created twice for one chest.
    if (isCraftReady) return;
    const EntityData* entity = EntitiesDataManager::GetEntity(save.ChestId);
    if (progressBar) progressBar->Show();
    if (costItemsPanel) costItemsPanel->Hide();
    if (chestIconImage && entity) chestIconImage->SetSprite(entity->Sprite);
    if (barImage) barImage->fillAmount = 1;
    if (craftReadyImage) craftReadyImage->SetActive(true);
    if (barText) barText->GetObject().SetActive(false);
    // Must be set before TakeReward, which returns without paying while the flag is false.
    isCraftReady = true;
    if (isTrigger) {
        TakeReward();
    } else {
        // With the hero away nothing is paid yet; TakeReward later removes the marker by the same
        // id.
        TargetLocationManager::CreateItem(kMarkerId, TargetLocationType::Activity, &GetObject());
    }
}

// Credits the goods first, then clears the record and puts the station back to empty. It needs
// both the ready flag and a known chest, so a second call finds the flag down and pays nothing.
void FastRewardChest::TakeReward() {
    const RewardChestData* data = Current();
    if (!isCraftReady || !data) return;
    const engine::Vec3 at = GetTransform().Position();
    DropObjectData shown;
    shown.AutoTake = true;
    shown.DropAndTake = true;
    for (int equipment : data->Equipments) {
        // An equipment id without an entity is passed over: it reaches neither the inventory nor
        // the drop.
        if (!EntitiesDataManager::GetEntity(equipment)) continue;
        InventoryManager::Add(equipment, 0);
        DropObjectManager::SpawnDropObject(equipment, 1, at, shown, 0);
    }
    // Each entry is credited in one go and spawned with one call that carries its full count, so
    // 250 wood is a single call.
    for (const Cost& resource : data->Resources) {
        Stock::Add(resource, GameAnalResType::PlayerActivity);
        DropObjectManager::SpawnDropObject(resource.ResourceType, resource.Count, at, shown, 0);
    }
    // Reported before the record is cleared, since the chest id is read from it.
    Analytics::CustomEvent("FastRewardChest", {{"TakeCraft", std::to_string(save.ChestId)}});
    // An id of 0 is what lets CanOpen accept the next chest, and the lowered flag lets
    // CompleteCraft run for it.
    save.StartTime = 0;
    save.ChestId = 0;
    isCraftReady = false;
    UpdateCostItem();
    if (progressBar) progressBar->Hide();
    if (costItemsPanel) costItemsPanel->Show();
    TargetLocationManager::DestroyItem(kMarkerId);
    ShowStage(0, false);
    // The "OPEN" offer is for a chest that is no longer there; an ad watched from it would give nothing.
    RewardAdWorldPromoWindowController::CloseCurrent();
    AdsManager::TryShowInterstitialAd();
}

void FastRewardChest::ShowAdPopup() {
    if (save.ChestId == 0 || isCraftReady) return;
    const RewardChestData* data = Current();
    auto* promo = RewardAdWorldPromoWindowController::Instance();
    if (!data || !promo) return;
    // Both lists go into one map by id, so an id that occurs more than once is shown with its
    // counts added up.
    engine::OrderedMap<int, int> rewards;
    for (int equipment : data->Equipments) ++rewards[equipment];
    for (const Cost& resource : data->Resources) rewards[resource.ResourceType] += resource.Count;
    promo->UpdateContent(LocalesManager::LocaleNameEntity(save.ChestId).value_or(""), rewards);
    promo->UpdateRewardButton({this, &FastRewardChest::SpeedUp}, kAdPlacement, "", LocalesManager::Locale("OPEN"),
                              true);
    promo->OpenWindowData(GetTransform().Position());
}

// Moves only the start time. Countdown notices on its next pass and completes the chest, which
// pays out at once if the hero is still in the zone. The id stays, because it decides what the
// chest gives. If the station is already empty, a late call changes and reports nothing.
void FastRewardChest::SpeedUp() {
    if (save.ChestId == 0) return;
    const int chest = save.ChestId;
    save.StartTime = 0;
    Analytics::OnWatchRewardedAd(kAdPlacement, std::to_string(chest), "null", "null");
}

} // namespace game
