/*
 * Runs a defensive building through its cycle: ready, bought, under construction, working, cooling
 * down and ready again. saveData holds where it stands, and isWork, which is not saved, marks the
 * working phase alone. A purchase goes from OnInteraction through BeforeStartWork and a delay to
 * StartWork; spending the stock to nothing in SetResource leads to OnStopWork, and OnSecondTick
 * counts the cooldown down. What the building does is left to the chosen mechanicUnit, told of
 * each step. UpdatePanel redraws from the state, so fields must be changed before it is called.
 */
#include "game/units/defence/DefensiveBuildingMain.h"

#include "engine/navigation/NavObstacle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/base/stock/Stock.h"
#include "game/base/tiles/TileUnitSaveKey.h"
#include "game/base/tiles/TilesScaler.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/registry/IDComponent.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/player/zones/PlayerActionWithProgressBar.h"
#include "game/quests/QuestManager.h"
#include "game/quests/events/QuestEvents.h"
#include "game/travel/bosses/BossFightComponent.h"
#include "game/travel/bosses/BossFightManager.h"
#include "game/ui/hud/ResourcesPanel.h"
#include "game/ui/presentation/StagesView.h"
#include "game/units/defence/DefensiveBuildingMechanicBase.h"
#include "game/units/defence/DefensiveBuildingPanel.h"
#include "game/units/defence/DefensiveBuildingsManager.h"

namespace game {

ENGINE_REGISTER(DefensiveBuildingMain);

void DefensiveBuildingSave::Describe(engine::Type<DefensiveBuildingSave>& type) {
    type.Field("ResourceLeft", &DefensiveBuildingSave::ResourceLeft);
    type.Field("LastUnitId", &DefensiveBuildingSave::LastUnitId);
    type.Field("Level", &DefensiveBuildingSave::Level);
    type.Field("CooldownLeft", &DefensiveBuildingSave::CooldownLeft);
}

void DefensiveBuildingMain::Describe(engine::Type<DefensiveBuildingMain>& type) {
    using D = DefensiveBuildingMain;
    type.Field("UnitId", &D::unitId);
    type.Field("IsUniqueIdByWorld", &D::isUniqueIdByWorld);
    type.Field("TileUnitType", &D::tileUnitType);
    type.Field("buildingMechanicUnits", &D::buildingMechanicUnits);
    type.Field("defaultViewStage", &D::defaultViewStage);
    type.Field("actionProgressbarController", &D::actionProgressbarController);
    type.Field("panel", &D::panel);
    type.Field("hidePanelOnWork", &D::hidePanelOnWork);
    type.Field("obstacle", &D::obstacle);
    type.Field("stagesView", &D::stagesView);
    type.Field("onBuild", &D::onBuild);
    type.Action("Initialize", &D::Initialize);
}

void DefensiveBuildingMain::WhenCreated() {
    if (!stagesView) stagesView = GetObject().GetInChildren<StagesView>(true);
    if (defaultViewStage >= 0) ShowStage(defaultViewStage);
    // Must be set before Initialize, which looks up the type's data, price and mechanic by it.
    typeId = GetID(&GetObject());
    if (panel) {
        panel->HideBuildingPanel();
        panel->HideNeedResource();
    }
}

// The order matters: the save is loaded before ChooseMechanic reads LastUnitId from it, and the
// power scale needs the mechanic to be chosen. A repeated call does nothing, so handlers are not
// added twice.
void DefensiveBuildingMain::Initialize() {
    if (initialized) return;
    initialized = true;
    if (const auto* data = EntitiesDataManager::FindComponent<DefensiveBuildingTypeDataComponent>(typeId))
        if (panel) panel->SetMainIconSprite(data->ResourceIcon);
    FrameUpdateEvent::OnSecondTick.Add({this, &DefensiveBuildingMain::OnSecondTick});
    saveData = SaveLoadDataManager::LoadValue<DefensiveBuildingSave>(TileUnitSaveKey::GetSaveKey(*this, SAVE_KEY));
    ApplicationLoader::SaveEvent.Add({this, &DefensiveBuildingMain::Save});
    for (const auto& mechanic : buildingMechanicUnits) {
        if (!mechanic) continue;
        const int id = mechanic->ID();
        // When two mechanics share an id, the first in the list is kept.
        if (!cachedUnitsByID.Contains(id)) cachedUnitsByID.InsertOrAssign(id, mechanic);
    }
    ChooseMechanic(true);
    ApplyPowerScale();
    if (actionProgressbarController)
        actionProgressbarController->Initialization(
            {this, &DefensiveBuildingMain::OnInteraction}, {this, &DefensiveBuildingMain::CanAct}, 0,
            {this, &DefensiveBuildingMain::OnRingEnter}, {this, &DefensiveBuildingMain::OnRingExit});
    BossFightManager::OnStartBossFight.Add({this, &DefensiveBuildingMain::OnBossFightStart});
    BossFightManager::OnEndBossFight.Add({this, &DefensiveBuildingMain::OnBossFightEnd});
    UpdatePanel();
    // A building saved at level 1 or above was already paid for, so it goes straight to work with
    // its saved stock, without price or build time.
    if (saveData.Level > 0) return StartWork();
    if (obstacle) obstacle->SetEnabled(true);
    ShowStage(0);
    ShowMechanic(false);
}

void DefensiveBuildingMain::WhenDestroyed() {
    ApplicationLoader::SaveEvent.Remove({this, &DefensiveBuildingMain::Save});
    FrameUpdateEvent::OnSecondTick.Remove({this, &DefensiveBuildingMain::OnSecondTick});
    BossFightManager::OnStartBossFight.Remove({this, &DefensiveBuildingMain::OnBossFightStart});
    BossFightManager::OnEndBossFight.Remove({this, &DefensiveBuildingMain::OnBossFightEnd});
    // A delayed call still pending would otherwise reach this object after it is gone.
    onAfterStartWorkDelay.Cancel();
    onBuildDelay.Cancel();
}

// At loading a saved unit id wins; otherwise the unit of level 1 is taken. An id of 0, or one not
// among the cached mechanics, leaves the current choice as it is. A mechanic that is replaced is
// stopped first.
void DefensiveBuildingMain::ChooseMechanic(bool fromInitialize) {
    int id = fromInitialize && saveData.LastUnitId != 0 ? saveData.LastUnitId
                                                        : DefensiveBuildingsManager::GetUnitIdAtLevel(typeId, 1);
    const auto* found = cachedUnitsByID.Find(id);
    if (id == 0 || !found || !*found) return;
    if (mechanicUnit && mechanicUnit != *found) mechanicUnit->OnStopWork();
    mechanicUnit = *found;
    if (!mechanicUnit->IsInitialized()) mechanicUnit->Initialization(*this);
}

void DefensiveBuildingMain::ApplyPowerScale() {
    if (!mechanicUnit) return;
    auto* stats = mechanicUnit->GetObject().Get<Characteristics>();
    auto* scaler = engine::FindAny<TilesScaler>();
    if (!stats || !scaler) return;
    powerMultiplier = scaler->UnitsPowerMultiplier;
    const float m = powerMultiplier;
    // A multiplier of 1.5 gives health a boost of 0.5 in the last field and power 50 in the middle
    // one; a multiplier of 1 gives zeros for both.
    const std::vector<CharacteristicBoostValue> boosts{{HEALTH_ID, 0, m - 1}, {POWER_PERCENT_ID, (m - 1) * 100, 0}};
    const std::string source(SCALE_SOURCE);
    // One named source is updated in place, so applying the scale again replaces the boost and
    // does not stack it.
    if (stats->IsContainsBoost(source))
        stats->UpdateBoost(source, boosts);
    else
        stats->AddBoost(source, boosts);
}

// Only narrows the answer: a false set by another listener stays false.
void DefensiveBuildingMain::CanAct(bool& can) { can = can && CanInteraction() && EnoughResources(); }

void DefensiveBuildingMain::OnRingEnter() {
    // Remembered because UpdatePanel shows the price during a boss fight only to a hero standing
    // here.
    heroAtRing = true;
    CheckEnoughResource();
    UpdatePanel();
}

void DefensiveBuildingMain::OnRingExit() {
    heroAtRing = false;
    UpdatePanel();
}

void DefensiveBuildingMain::OnBossFightStart(BossFightComponent&) { UpdatePanel(); }

void DefensiveBuildingMain::OnBossFightEnd(BossFightComponent&, bool) { UpdatePanel(); }

// Refused while cooling down and from the moment of purchase until the building stops; the
// mechanic can refuse as well.
bool DefensiveBuildingMain::CanInteraction() const {
    if (saveData.CooldownLeft > 0 || saveData.Level > 0) return false;
    return !mechanicUnit || mechanicUnit->CanInteraction();
}

bool DefensiveBuildingMain::EnoughResources() const {
    // The price is that of the next level, so an unbuilt building at level 0 asks for level 1.
    return Stock::IsEnough(DefensiveBuildingsManager::GetCost(typeId, saveData.Level + 1));
}

void DefensiveBuildingMain::CheckEnoughResource() {
    const CostData cost = DefensiveBuildingsManager::GetCost(typeId, saveData.Level + 1);
    // An empty price has no first entry to report below.
    if (cost.Cost.empty() || Stock::IsEnough(cost)) return;
    if (ResourcesPanel* resources = ResourcesPanel::Instance())
        resources->CheckEnoughResource(cost.Cost.front().ResourceType, cost.Cost.front().Count);
}

// Conditions are checked again here, since the stock may have changed while the progress bar
// filled. The price is read before the level goes up, because afterwards it would be the following
// level's.
void DefensiveBuildingMain::OnInteraction() {
    if (!mechanicUnit || !CanInteraction()) return;
    const CostData cost = DefensiveBuildingsManager::GetCost(typeId, saveData.Level + 1);
    if (!Stock::IsEnough(cost)) return;
    Stock::Take(cost, GameAnalResType::PlayerActivity, {}, true);
    // The old value is compared but the new one is stored: from 0 the branch is FirstBuild, which
    // already sees level 1 when it asks for the maximum stock.
    if (saveData.Level++ == 0)
        FirstBuild();
    else
        mechanicUnit->OnUpgrade();
    BeforeStartWork();
}

void DefensiveBuildingMain::FirstBuild() {
    saveData.ResourceLeft = DefensiveBuildingsManager::GetMaxResources(mechanicUnit->ID(), saveData.Level);
    const EntityData* entity = EntitiesDataManager::GetEntity(typeId);
    Analytics::CreateBuilding(entity ? entity->ItemNameShort : std::string(), 0);
    // Called after the default stock is set, so a mechanic can put its own amount in its place, as
    // the barricade does.
    mechanicUnit->OnFirstBuild();
    onBuild.Raise();
    ProgressTrackerComplete();
}

// The level is already raised, so the building cannot be bought twice during the build time. A
// save made in this gap holds that level, and loading it starts work at once.
void DefensiveBuildingMain::BeforeStartWork() {
    isWork = false;
    onBuildDelay.Cancel();
    mechanicUnit->BeforeStartWorkAnimation();
    onBuildDelay = DelayCallManager::DelayCall({this, &DefensiveBuildingMain::StartWork}, mechanicUnit->BuildTime());
    UpdatePanel();
}

void DefensiveBuildingMain::StartWork() {
    if (!mechanicUnit) return;
    if (obstacle) obstacle->SetEnabled(true);
    ShowStage(saveData.Level);
    QuestEvents event;
    event.EventName = std::string(BUILDING_LEVEL_EVENT);
    QuestManager::Event(event, &GetObject(), 0);
    // Set before the mechanic starts, because mechanics ask IsWork in their handlers.
    isWork = true;
    onAfterStartWorkDelay.Cancel();
    onAfterStartWorkDelay = DelayCallManager::DelayCall({this, &DefensiveBuildingMain::RaiseAfterStartWork}, 0);
    // The object is made active before OnStartWork, which may start routines and tweens on it.
    ShowMechanic(true);
    mechanicUnit->OnStartWork();
    UpdatePanel();
    // Takes nothing but runs the empty check: a building restored with no stock stops here at
    // once. It comes last so that the mechanic's stop follows its start.
    TakeResource(0);
}

void DefensiveBuildingMain::OnStopWork() {
    // Cleared first, so a stock change made by the mechanic while it stops cannot enter this
    // method again.
    isWork = false;
    onBuildDelay.Cancel();
    saveData.Level = 0;
    saveData.CooldownLeft = DefensiveBuildingsManager::GetCooldownTime(typeId);
    saveData.ResourceLeft = 0;
    ShowStage(0);
    if (!mechanicUnit) return UpdatePanel();
    mechanicUnit->OnStartCooldown();
    UpdatePanel();
    mechanicUnit->OnStopWork();
    ShowMechanic(false);
}

// Mechanics without hideWhenIdle stay visible in every phase.
void DefensiveBuildingMain::ShowMechanic(bool show) {
    if (mechanicUnit && mechanicUnit->hideWhenIdle) mechanicUnit->GetObject().SetActive(show);
}

void DefensiveBuildingMain::TakeResource(float count) { SetResource(saveData.ResourceLeft - count, true); }

void DefensiveBuildingMain::AddResource(float count) {
    saveData.ResourceLeft += count;
    ShowStock();
}

// With the check on, taking 3 from a stock of 2 gives -1, which is stored as 0 and stops a working
// building. With it off, the value is kept as given and nothing stops, even at 0. The stopping
// path skips ShowStock because OnStopWork redraws the panel itself.
void DefensiveBuildingMain::SetResource(float count, bool checkResourceCount) {
    saveData.ResourceLeft = count;
    if (count <= 0 && checkResourceCount) {
        saveData.ResourceLeft = 0;
        // Only a defence at work can run dry; a stop while ready or cooling would restart its cooldown.
        if (isWork) OnStopWork();
        return;
    }
    ShowStock();
}

void DefensiveBuildingMain::OnSecondTick() {
    // Keeps the end from being announced every second: once the cooldown is 0, nothing below runs
    // until the next stop.
    if (saveData.CooldownLeft <= 0) return;
    saveData.CooldownLeft -= 1;
    if (saveData.CooldownLeft > 0) return ShowCooldown();
    // A fractional rest such as 0.5 would go to -0.5. It is set to 0 before UpdatePanel, which
    // then finds the building ready.
    saveData.CooldownLeft = 0;
    if (mechanicUnit) mechanicUnit->OnEndCooldown();
    UpdatePanel();
}

void DefensiveBuildingMain::ShowStage(int stage) {
    if (stagesView) stagesView->SetStage(stage);
}

void DefensiveBuildingMain::UpdatePanel() {
    ActiveZonePlayerTrigger* zone =
        actionProgressbarController ? actionProgressbarController->GetPlayerTrigger() : nullptr;
    const CostData cost = DefensiveBuildingsManager::GetCost(typeId, saveData.Level + 1);
    const bool ready = CanInteraction();
    if (zone) ready ? zone->ShowView() : zone->HideView();
    // A boss fight hides the price from afar but not from a hero at the ring; the zone's own view
    // depends on readiness alone.
    const bool priceShown = ready && (heroAtRing || !BossFightManager::IsBossFightNow());
    if (panel && priceShown && !cost.Cost.empty())
        panel->ShowNeedResource(cost.Cost.front());
    else if (panel && !priceShown)
        panel->HideNeedResource();
    if (!panel) return;
    // The cooldown comes before the stock, as both use the same panel.
    if (saveData.CooldownLeft > 0) {
        ShowCooldown();
        panel->ShowBuildingPanel();
        return;
    }
    if (saveData.ResourceLeft <= 0) return panel->HideBuildingPanel();
    ShowStock();
    panel->ShowBuildingPanel();
    // With hidePanelOnWork the stock is still seen during construction, when isWork is false, and
    // disappears once work starts.
    if (isWork && hidePanelOnWork) panel->HideBuildingPanel();
}

void DefensiveBuildingMain::ShowStock() {
    if (!panel || !mechanicUnit) return;
    panel->UpdateValue(DefensiveBuildingPanelType::Resource, saveData.ResourceLeft,
                       DefensiveBuildingsManager::GetMaxResources(mechanicUnit->ID(), saveData.Level));
}

void DefensiveBuildingMain::ShowCooldown() {
    if (panel)
        panel->UpdateValue(DefensiveBuildingPanelType::Cooldown, saveData.CooldownLeft,
                           DefensiveBuildingsManager::GetCooldownTime(typeId));
}

void DefensiveBuildingMain::Save() {
    // The key must be built as in Initialize, or the saved state would not be found on loading.
    SaveLoadDataManager::SaveValue(TileUnitSaveKey::GetSaveKey(*this, SAVE_KEY), saveData);
}

} // namespace game
