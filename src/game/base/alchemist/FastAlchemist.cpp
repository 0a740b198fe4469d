/*
 * Runs one brew through three pieces of state: isCraftNow, isCraftReady and the saved StartTime.
 * OnCraftButton takes the price, stamps StartTime and enters StartCraft; EveryFrame measures the
 * clock against that stamp until CompleteCraft marks the potion ready, and TakeCraft hands it over
 * and clears all three. StartWork loads the stamp and enters StartCraft again when it is not zero,
 * which is how a brew survives a restart. A lazily loaded record shared by all alchemists picks
 * the price, duration and potion. WhenDestroyed undoes the subscriptions made in StartWork and
 * LoadBrew.
 */
#include "game/base/alchemist/FastAlchemist.h"

#include <algorithm>
#include <memory>

#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/loot/DropObjectManager.h"
#include "game/base/pieces/DropResourcesAnimation.h"
#include "game/base/stock/Stock.h"
#include "game/base/tiles/TileUnitSaveKey.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/time/UnixTime.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/zones/PlayerActionWithProgressBar.h"
#include "game/ui/markers/TargetLocationManager.h"
#include "game/ui/presentation/ShowWorldElements.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/text/TextFormater.h"

namespace game {

ENGINE_REGISTER(AlchemistSave);
ENGINE_REGISTER(AlchemistGlobalSave);
ENGINE_REGISTER(FastAlchemist);

namespace {

struct GlobalState {
    AlchemistGlobalSave save;
};

// Null means not loaded yet, which is what Global() tests; ResetForTests returns to that state.
std::unique_ptr<GlobalState> globalState;

// Loads the record and subscribes its save on the first call only. Every access goes through here,
// so nothing can read the flag before the stored value has replaced the default, and a missing
// record leaves FirstCraft false.
GlobalState& Global() {
    if (globalState) return *globalState;
    globalState = std::make_unique<GlobalState>();
    if (auto stored = SaveLoadDataManager::TryLoadValue<AlchemistGlobalSave>(AlchemistGlobalSave::SaveKey))
        globalState->save = *stored;
    ApplicationLoader::SaveEvent.Add(&FastAlchemistGlobal::Save);
    return *globalState;
}

constexpr std::uint32_t kShortColour = 0xFF4E4E;
// The price flies to a point above the cauldron in a few pieces; the potion pops out a metre above it.
constexpr engine::Vec3 kPriceLift{0, 2, 0};
constexpr int kPricePieces = 5;
constexpr engine::Vec3 kPotionLift{0, 1, 0};
constexpr int kPotionPieces = 10;
constexpr std::uint32_t kEnoughColour = 0xFFFFFF;

} // namespace

void AlchemistSave::Describe(engine::Type<AlchemistSave>& type) { type.Field("StartTime", &AlchemistSave::StartTime); }

void AlchemistGlobalSave::Describe(engine::Type<AlchemistGlobalSave>& type) {
    type.Field("FirstCraft", &AlchemistGlobalSave::FirstCraft);
}

bool FastAlchemistGlobal::GetSave() { return Global().save.FirstCraft; }

void FastAlchemistGlobal::TakeFistCraft() { Global().save.FirstCraft = true; }

void FastAlchemistGlobal::Save() { SaveLoadDataManager::SaveValue(AlchemistGlobalSave::SaveKey, Global().save); }

// The handler goes together with the record, because the next Global() call subscribes it again;
// left in place, it could end up on the event twice.
void FastAlchemistGlobal::ResetForTests() {
    ApplicationLoader::SaveEvent.Remove(&FastAlchemistGlobal::Save);
    globalState.reset();
}

void FastAlchemist::Describe(engine::Type<FastAlchemist>& type) {
    type.Base<BuildingBase>();
    type.Field("craftTime", &FastAlchemist::craftTime);
    type.Field("crafts", &FastAlchemist::crafts);
    type.Field("craftCost", &FastAlchemist::craftCost);
    type.Field("firstCraftId", &FastAlchemist::firstCraftId);
    type.Field("firstCraftTime", &FastAlchemist::firstCraftTime);
    type.Field("firstCraftCost", &FastAlchemist::firstCraftCost);
    type.Field("window", &FastAlchemist::window);
    type.Field("progressBar", &FastAlchemist::progressBar);
    type.Field("costItemsPanel", &FastAlchemist::costItemsPanel);
    type.Field("barText", &FastAlchemist::barText);
    type.Field("barImage", &FastAlchemist::barImage);
    type.Field("craftReadyImage", &FastAlchemist::craftReadyImage);
    type.Field("costItems", &FastAlchemist::costItems);
    type.Field("costIcons", &FastAlchemist::costIcons);
    type.Field("actionProgressBarController", &FastAlchemist::actionProgressBarController);
    type.Field("potionCraftFx", &FastAlchemist::potionCraftFx);
    type.Field("onTakePotion", &FastAlchemist::onTakePotion);
}

// Returns a reference to one of this object's own price fields, so the answer changes as soon as
// the shared flag flips.
const CostData& FastAlchemist::CurrentCost() const {
    return FastAlchemistGlobal::GetSave() ? craftCost : firstCraftCost;
}

// The flag flips in TakeCraft, not when a brew starts. Setting it at the start would make the brew
// just begun count against craftTime, by default 300 seconds instead of 3.
float FastAlchemist::CurrentTime() const { return FastAlchemistGlobal::GetSave() ? craftTime : firstCraftTime; }

SaveKeyPair FastAlchemist::BrewKey() const { return TileUnitSaveKey::GetSaveKey(*this, AlchemistSave::SaveKey); }

void FastAlchemist::WhenStarted() {
    BuildingBase::WhenStarted();
    if (PlayerActionWithProgressBar* bar = actionProgressBarController.Get())
        bar->Initialization({this, &FastAlchemist::OnCraftButton}, {this, &FastAlchemist::CanCraft}, kBarSeconds);
    UpdateCostItems();
}

// Reads the brew once, however often StartWork runs, since a second read would replace a running
// brew with the last stored one. The save handler is added only after the read, so a save event
// that comes earlier cannot overwrite the stored start with 0.
void FastAlchemist::LoadBrew() {
    if (loaded) return;
    loaded = true;
    save = SaveLoadDataManager::LoadValue<AlchemistSave>(BrewKey());
    ApplicationLoader::SaveEvent.Add({this, &FastAlchemist::SaveBrew});
}

void FastAlchemist::SaveBrew() { SaveLoadDataManager::SaveValue(BrewKey(), save); }

// LoadBrew must come before the StartTime test, which decides whether a brew is resumed. The price
// panel is put up first and StartCraft swaps it for the bar when there is something to resume.
void FastAlchemist::StartWork() {
    BuildingBase::StartWork();
    LoadBrew();
    if (ShowWorldElements* shown = window.Get()) shown->Hide();
    // Each handler is removed before it is added, so that a repeated StartWork still leaves one
    // subscription of each.
    Stock::OnAddResource.Remove({this, &FastAlchemist::OnStockAdded});
    Stock::OnAddResource.Add({this, &FastAlchemist::OnStockAdded});
    Stock::OnTakeResource.Remove({this, &FastAlchemist::OnStockChanged});
    Stock::OnTakeResource.Add({this, &FastAlchemist::OnStockChanged});
    ShowBar(false);
    if (save.StartTime != 0) StartCraft();
    UpdateCostItems();
    CheckFirstCraftMarker();
}

// The unit id keeps the markers of several alchemists apart: unit 7 gets "Alchemist7" and
// "AlchemistFirstCraft7".
std::string FastAlchemist::MarkerId(const char* kind) const { return kind + std::to_string(unitId); }

void FastAlchemist::CheckFirstCraftMarker() {
    if (FastAlchemistGlobal::GetSave() || isCraftNow || !Stock::IsEnough(firstCraftCost)) return;
    TargetLocationManager::CreateItem(MarkerId(kFirstCraftMarker), TargetLocationType::Activity, &GetObject());
}

// Narrows the answer passed in and never widens it: a refusal already in can stands. A finished
// potion that still waits also refuses, because isCraftNow stays true until TakeCraft.
void FastAlchemist::CanCraft(bool& can) { can = can && !isCraftNow && IsWork() && Stock::IsEnough(CurrentCost()); }

// Checks the same conditions as CanCraft again, since this method is public and can be called
// without the ring; the stock is touched only after they pass.
void FastAlchemist::OnCraftButton() {
    if (isCraftNow || !IsWork() || !Stock::IsEnough(CurrentCost())) return;
    const CostData price = CurrentCost();
    Stock::Take(price, GameAnalResType::Building);
    // The price is seen leaving the hero's bag for the cauldron.
    if (PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack())
        if (auto* flight = hero->GetObject().Get<DropResourcesAnimation>())
            flight->StartAnimation(price, GetObject(), GetTransform().Position() + kPriceLift,
                                   DropResourcesAnimationType::OneByOneWithDelayLeftRight, true, kPricePieces);
    // Must be set before StartCraft, which measures from it: with the stamp still 0, the elapsed
    // time would be the whole Unix time and the brew would finish at once.
    save.StartTime = UnixTime::TimeSeconds();
    StartCraft();
    SoundManager::PlaySound(kStartSound);
    UpdateCostItems();
}

// Serves both a brew just paid for and one loaded from the save. A default 300-second brew loaded
// 350 seconds after its start goes straight to CompleteCraft; one loaded after 100 seconds shows
// its bar a third full.
void FastAlchemist::StartCraft() {
    isCraftNow = true;
    if (PlayerActionWithProgressBar* bar = actionProgressBarController.Get()) bar->StopAction();
    // Subtracted as doubles and narrowed afterwards. A float holding present-day Unix seconds
    // moves in steps of 128, far too coarse for a 3-second brew.
    const float elapsed = static_cast<float>(UnixTime::TimeSeconds() - save.StartTime);
    if (elapsed >= CurrentTime()) {
        CompleteCraft();
        return;
    }
    ShowBar(true);
    if (engine::Object* ready = craftReadyImage.Get()) ready->SetActive(false);
    UpdateBar(elapsed);
}

void FastAlchemist::EveryFrame() {
    // Once the potion is ready the clock no longer matters; without the second test CompleteCraft
    // would run again every frame while the potion waits.
    if (!isCraftNow || isCraftReady) return;
    // The wall clock, not the frame clock: the brew goes on while the game is paused or closed.
    const float elapsed = static_cast<float>(UnixTime::TimeSeconds() - save.StartTime);
    if (elapsed >= CurrentTime()) {
        CompleteCraft();
        return;
    }
    UpdateBar(elapsed);
}

// Fills the ring by the share done and prints what is left: 75 seconds into a 300-second brew
// gives an arc of 0.25 and 225 seconds on the text. A zero duration counts as full, which avoids
// the division, and a clock set back behind the start leaves the ring empty.
void FastAlchemist::UpdateBar(float elapsed) {
    const float total = CurrentTime();
    if (engine::SpriteRenderer* fill = barImage.Get())
        fill->arc = total > 0 ? std::clamp(elapsed / total, 0.0f, 1.0f) : 1.0f;
    if (engine::WorldText* text = barText.Get()) {
        text->GetObject().SetActive(true);
        text->text = TextFormater::SecondsFormaterSmart(std::max(total - elapsed, 0.0f));
    }
}

void FastAlchemist::CompleteCraft() {
    ShowBar(true);
    if (engine::SpriteRenderer* fill = barImage.Get()) fill->arc = 1;
    if (engine::Object* ready = craftReadyImage.Get()) ready->SetActive(true);
    if (engine::WorldText* text = barText.Get()) text->GetObject().SetActive(false);
    // Has to be set before TakeCraft, which returns at once without it. With the hero away, the
    // flag stays set and the marker calls the player back.
    isCraftReady = true;
    if (heroInZone)
        TakeCraft();
    else
        TargetLocationManager::CreateItem(MarkerId(kReadyMarker), TargetLocationType::Activity, &GetObject());
}

// Does nothing unless a potion is ready, so OnPlayerTrigger can call it on every entry.
void FastAlchemist::TakeCraft() {
    if (!isCraftReady) return;
    if (engine::Object* fx = potionCraftFx.Get()) {
        fx->SetActive(false);
        fx->SetActive(true);
        // Drops the timer of an earlier flash, which would otherwise hide the new one before its
        // time.
        fxDelay.Cancel();
        fxDelay = DelayCallManager::DelayCall({this, &FastAlchemist::HideFx}, kFxSeconds);
    }
    // Read before TakeFistCraft changes it, as both the choice of potion and the marker cleanup
    // below depend on the old value. An empty crafts list also falls back to firstCraftId.
    const bool first = !FastAlchemistGlobal::GetSave();
    int potion = firstCraftId;
    if (!first && !crafts.empty())
        potion = crafts.at(engine::Random::Global().Range(0, static_cast<int>(crafts.size())));
    InventoryManager::Add(potion, 0);
    save.StartTime = 0;
    // The inventory has the potion already: the bottle that pops out and flies to the hero only shows it.
    DropObjectManager::SpawnDropObject(potion, GetTransform().Position() + kPotionLift, 1, true, 1, kPotionPieces,
                                       DropObjectAnim::DropAndTakeClear);
    if (first) {
        FastAlchemistGlobal::TakeFistCraft();
        TargetLocationManager::DestroyItem(MarkerId(kFirstCraftMarker));
    }
    isCraftNow = false;
    isCraftReady = false;
    // Comes after the first-brew flag is set, so the lines already show the price of the next,
    // regular brew.
    UpdateCostItems();
    ShowBar(false);
    SoundManager::PlaySound(kFinishSound);
    TargetLocationManager::DestroyItem(MarkerId(kReadyMarker));
    onTakePotion.Raise();
    Analytics::CustomEvent("Alchemy", {{"CraftedId", potion}});
}

void FastAlchemist::HideFx() {
    if (engine::Object* fx = potionCraftFx.Get()) fx->SetActive(false);
}

void FastAlchemist::ShowBar(bool bar) {
    if (engine::Object* shown = progressBar.Get()) shown->SetActive(bar);
    if (engine::Object* shown = costItemsPanel.Get()) shown->SetActive(!bar);
}

// Pairs text lines, icons and price entries by index. With the default price of two entries, a
// third line is hidden; holding 40 of the 150 needed gives "40/150" in the short colour, and
// exactly 150 counts as enough. A missing line skips its icon too, and costIcons may be shorter
// than costItems.
void FastAlchemist::UpdateCostItems() {
    const std::vector<Cost>& price = CurrentCost().Cost;
    for (std::size_t i = 0; i < costItems.size(); ++i) {
        engine::WorldText* line = costItems[i].Get();
        if (!line) continue;
        line->GetObject().SetActive(i < price.size());
        if (i >= price.size()) continue;
        const Cost& entry = price[i];
        const int held = Stock::GetCount(entry.ResourceType);
        line->text = std::to_string(held) + "/" + std::to_string(entry.Count);
        line->color = engine::Color::FromHex(held < entry.Count ? kShortColour : kEnoughColour);
        if (i < costIcons.size())
            if (engine::SpriteRenderer* icon = costIcons[i].Get())
                if (const EntityData* resource = EntitiesDataManager::GetEntity(entry.ResourceType))
                    icon->sprite = resource->Sprite;
    }
}

// Tests both prices, so the refresh runs whichever one is on show, and is skipped for resources in
// neither. The count is not used, because the lines read the stock afresh.
void FastAlchemist::OnStockChanged(int resourceType, int) {
    if (craftCost.GetCost(resourceType) || firstCraftCost.GetCost(resourceType)) UpdateCostItems();
}

void FastAlchemist::OnStockAdded(int resourceType, int count) {
    OnStockChanged(resourceType, count);
    if (craftCost.GetCost(resourceType)) CheckFirstCraftMarker();
}

void FastAlchemist::OnPlayerTrigger() {
    BuildingBase::OnPlayerTrigger();
    if (!IsWork()) return;
    // Set before the bar starts, so a brew that completes while the hero stands here is taken
    // directly. TakeCraft also precedes StartAction, because it clears the isCraftNow flag that
    // CanCraft checks.
    heroInZone = true;
    TakeCraft();
    UpdateCostItems();
    if (PlayerActionWithProgressBar* bar = actionProgressBarController.Get()) bar->StartAction();
    if (ShowWorldElements* shown = window.Get()) shown->Show();
}

void FastAlchemist::OnPlayerExitTrigger() {
    BuildingBase::OnPlayerExitTrigger();
    // Cleared before the IsWork test, so the flag cannot stay set after the hero leaves a building
    // that has stopped working.
    heroInZone = false;
    if (!IsWork()) return;
    if (PlayerActionWithProgressBar* bar = actionProgressBarController.Get()) bar->StopAction();
    if (ShowWorldElements* shown = window.Get()) shown->Hide();
}

// The timer and the handlers hold a pointer to this object and must not outlive it.
void FastAlchemist::WhenDestroyed() {
    fxDelay.Cancel();
    Stock::OnAddResource.Remove({this, &FastAlchemist::OnStockAdded});
    Stock::OnTakeResource.Remove({this, &FastAlchemist::OnStockChanged});
    ApplicationLoader::SaveEvent.Remove({this, &FastAlchemist::SaveBrew});
    BuildingBase::WhenDestroyed();
}

} // namespace game
