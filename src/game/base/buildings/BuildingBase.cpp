/*
 * Takes a building from construction site to working building and on through its upgrades.
 * Initialize loads its data and save, then either starts work at once or hands over to
 * NeedResources, whose callback leads through the first build to StartWork. BuildingSaveData is
 * the state the methods share: at Level 0 the zone and window calls go to the site's backpack
 * check, while Upgrades holds the level reached on each upgrade line. The upgrade queries combine
 * that with the entity's data, and TryUpgrade pays from the stock and raises a level. The upgrade
 * window opens only once StartWork has set isWork.
 */
#include "game/base/buildings/BuildingBase.h"

#include <algorithm>

#include "game/base/buildings/BuildingDoneAnimation.h"
#include "game/base/buildings/BuildingUpgradeWindow.h"
#include "game/base/delivery/NeedResources.h"
#include "game/base/stock/Stock.h"
#include "game/base/tiles/TileUnitSaveKey.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/device/AdsManager.h"
#include "game/core/registry/IDComponent.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/quests/QuestEvent.h"
#include "game/ui/presentation/StagesView.h"
#include "game/ui/resources/WindowsNeedResourcePanel.h"
#include "game/ui/windows/WindowManager.h"

namespace game {

ENGINE_REGISTER(BuildingSave);
ENGINE_REGISTER(BuildingBase);

namespace {
/// The lines that quests ask about by name.
constexpr int kQuestUpgradeLines = 3;
} // namespace

void BuildingSave::Describe(engine::Type<BuildingSave>& type) {
    type.Field("Level", &BuildingSave::Level);
    type.Field("Upgrades", &BuildingSave::Upgrades);
}

void BuildingBase::Describe(engine::Type<BuildingBase>& type) {
    type.Field("UnitId", &BuildingBase::unitId);
    type.Field("IsUniqueIdByWorld", &BuildingBase::isUniqueIdByWorld);
    type.Field("TileUnitType", &BuildingBase::tileUnitType);
    type.Field("defaultViewStage", &BuildingBase::defaultViewStage);
    type.Field("useCustomUpgradeWindow", &BuildingBase::useCustomUpgradeWindow);
    type.Field("playerTrigger", &BuildingBase::playerTrigger);
    type.Field("obstacle", &BuildingBase::obstacle);
    type.Field("onBuild", &BuildingBase::onBuild);
    type.Action("ShowUpgradeWindow", &BuildingBase::ShowUpgradeWindow);
    type.Action("HideUpgradeWindow", &BuildingBase::HideUpgradeWindow);
}

void BuildingBase::WhenCreated() {
    // A negative stage leaves the view as the scene has it.
    if (defaultViewStage >= 0) SetStage(defaultViewStage);
}

SaveKeyPair BuildingBase::BuildingKey() const { return TileUnitSaveKey::GetSaveKey(*this, BuildingSave::SAVE_KEY); }

void BuildingBase::Initialize() {
    entityData = EntitiesDataManager::GetEntity(GetID(&GetObject()));
    upgradeData = EntitiesDataManager::FindComponent<BuildingUpgradeComponent>(entityData);
    // Rebuilt from nothing at each Initialize. Each resource is listed once, in order of first
    // appearance, and 0 is passed over: costs of (1, 2), (2, 0) and (3, 1) give 1, 2, 3.
    resourcesIdsForUpgrade.clear();
    if (upgradeData)
        for (const BuildingUpgrade& upgrade : upgradeData->Upgrades)
            for (int id : {upgrade.MainCostResourceId, upgrade.AdditionalCostResourceId})
                if (id != 0 && std::find(resourcesIdsForUpgrade.begin(), resourcesIdsForUpgrade.end(), id) ==
                                   resourcesIdsForUpgrade.end())
                    resourcesIdsForUpgrade.push_back(id);

    // Must come before the site is set up below, which is told whether the building already
    // stands.
    LoadSave();
    ApplicationLoader::SaveEvent.Remove({this, &BuildingBase::Save});
    ApplicationLoader::SaveEvent.Add({this, &BuildingBase::Save});

    needResources = GetObject().Get<NeedResources>();
    // Subscribed before the site's Initialization call at the end, so that an event raised inside
    // that call is heard.
    if (NeedResources* site = needResources.Get()) site->OnInitialization.Add({this, &BuildingBase::OnSiteInitialized});
    if (ActiveZonePlayerTrigger* zone = playerTrigger.Get())
        zone->Initialization({this, &BuildingBase::OnPlayerTrigger}, {this, &BuildingBase::OnPlayerExitTrigger});
    // Off until the outcome is known: OnSiteInitialized turns it on for a waiting site, StartWork
    // for a working building.
    SetObstacle(false);

    NeedResources* site = needResources.Get();
    // With no site there is nothing to pay for, so the building counts as built and goes to work
    // without the first-build report, the ad or onBuild.
    if (!site) {
        BuildingSaveData.Level = 1;
        StartWork();
        return;
    }
    site->Initialization(BuildingKey(), {this, &BuildingBase::OnEnoughResources}, GameAnalResType::Building,
                         BuildingSaveData.Level == 1, playerTrigger.Get());
}

// Shows the construction stage only while resources are still awaited; otherwise the stage is left
// for StartWork to set.
void BuildingBase::OnSiteInitialized(NeedResources* site) {
    if (!site || !site->IsWaitForResources()) return;
    SetObstacle(true);
    SetStage(0);
}

void BuildingBase::OnEnoughResources() {
    // A building that already stands just starts work, so the first-build steps below happen once.
    if (BuildingSaveData.Level != 0) {
        StartWork();
        return;
    }
    BuildingSaveData.Level = 1;
    // The building counts as built from this moment, also when the game is closed during the show.
    Save();
    OnFirstBuild();
    BuildingDoneAnimation* show = GetObject().Get<BuildingDoneAnimation>();
    StagesView* stages = GetObject().Get<StagesView>();
    // With both a show and stages, StartWork is handed over as the show's callback; if either is
    // missing it runs at once.
    if (show && stages)
        show->StartAnimation({this, &BuildingBase::StartWork}, *stages, 1);
    else
        StartWork();
    // Raised without waiting for the show's callback, so a listener cannot rely on isWork being
    // set.
    onBuild.Raise();
}

void BuildingBase::OnFirstBuild() {
    Analytics::CreateBuilding(entityData ? entityData->ItemNameShort : std::string(), 0);
    AdsManager::TryShowInterstitialAd();
}

// Brings the building into service: needs Level to be set already, since the stage shown is the
// level itself.
void BuildingBase::StartWork() {
    SetObstacle(true);
    SetStage(BuildingSaveData.Level);
    // A hero already standing in the zone hears a fresh exit and enter, so the working building greets him.
    if (ActiveZonePlayerTrigger* zone = playerTrigger.Get()) {
        zone->Deactivate();
        zone->Activate();
    }
    ReportQuest("BuildingLevel", 0);
    isWork = true;
    // A repeated StartWork replaces the pending call instead of adding a second one.
    onAfterStartWorkDelay.Cancel();
    onAfterStartWorkDelay = DelayCallManager::DelayCall({this, &BuildingBase::RaiseAfterStartWork}, 0);
}

void BuildingBase::OnPlayerTrigger() {
    if (BuildingSaveData.Level != 0) return;
    if (NeedResources* site = needResources.Get()) site->StartCheckPlayerBackPack();
}

void BuildingBase::OnPlayerExitTrigger() {
    if (BuildingSaveData.Level != 0) return;
    if (NeedResources* site = needResources.Get()) site->StopCheckPlayerBackPack();
}

// Takes over another building's progress, but only once this one works. If the other has no
// upgrade record, the levels here are kept rather than wiped. Only the data changes; it is written
// at the next save event.
void BuildingBase::CopyFromAnother(BuildingBase& other) {
    if (!isWork) return;
    BuildingSaveData.Level = other.BuildingSaveData.Level;
    if (other.BuildingSaveData.Upgrades) BuildingSaveData.Upgrades = other.BuildingSaveData.Upgrades;
}

const std::vector<BuildingUpgrade>* BuildingBase::Upgrades() const {
    return upgradeData ? &upgradeData->Upgrades : nullptr;
}

bool BuildingBase::IsAvailableUpgrade(int upgradeIndex) const {
    const std::vector<BuildingUpgrade>* upgrades = Upgrades();
    return upgrades && upgradeIndex >= 0 && upgradeIndex < static_cast<int>(upgrades->size());
}

// Level 0 means not upgraded and gives the default values; level n reads record n - 1. With three
// records, level 2 reads index 1, level 9 is clamped to 3 and reads index 2, and -1 becomes 0.
BuildingBase::UpgradeValues BuildingBase::GetUpgradeValuesByLevel(int upgradeIndex, int upgradeLevel) const {
    if (!IsAvailableUpgrade(upgradeIndex)) return {};
    const BuildingUpgrade& upgrade = Upgrades()->at(static_cast<std::size_t>(upgradeIndex));
    const int level = std::clamp(upgradeLevel, 0, static_cast<int>(upgrade.Levels.size()));
    if (level == 0) return {upgrade.DefaultValue, upgrade.DefaultAdditionalValue};
    const WorkerBuildingUpgradeLevelData& record = upgrade.Levels.at(static_cast<std::size_t>(level - 1));
    return {record.Value, record.AdditionalValue};
}

UpgradeLevelAndValue BuildingBase::GetUpgradeLevelAndValue(int upgradeIndex) const {
    if (!IsAvailableUpgrade(upgradeIndex)) return {};
    const int levels = static_cast<int>(Upgrades()->at(static_cast<std::size_t>(upgradeIndex)).Levels.size());
    int level = 0;
    // No record at all, or none for this line, means level 0. A saved level beyond the data is cut
    // back: a saved 5 with three records counts as 3.
    if (BuildingSaveData.Upgrades)
        if (const int* saved = BuildingSaveData.Upgrades->Find(upgradeIndex)) level = std::clamp(*saved, 0, levels);
    const UpgradeValues values = GetUpgradeValuesByLevel(upgradeIndex, level);
    return {level, values.value, values.additionalValue};
}

// The price of the next step, looked up by the level reached so far; empty when the line does not
// exist.
std::optional<CostData> BuildingBase::GetUpgradeCost(int upgradeIndex) const {
    if (!IsAvailableUpgrade(upgradeIndex)) return std::nullopt;
    const BuildingUpgrade& upgrade = Upgrades()->at(static_cast<std::size_t>(upgradeIndex));
    return upgrade.GetCost(GetUpgradeLevelAndValue(upgradeIndex).level);
}

bool BuildingBase::CanUpgrade(int upgradeIndex) const {
    return CanUpgrade(upgradeIndex, GetUpgradeLevelAndValue(upgradeIndex).level);
}

// currentLevel only selects the price. Whether the line is finished is judged by the saved level:
// with three records, a saved 3 is refused whatever is passed in.
bool BuildingBase::CanUpgrade(int upgradeIndex, int currentLevel) const {
    if (!IsAvailableUpgrade(upgradeIndex)) return false;
    const BuildingUpgrade& upgrade = Upgrades()->at(static_cast<std::size_t>(upgradeIndex));
    if (GetUpgradeLevelAndValue(upgradeIndex).level >= static_cast<int>(upgrade.Levels.size())) return false;
    const auto cost = upgrade.GetCost(currentLevel);
    if (!cost) return false;
    for (const Cost& entry : cost->Cost)
        if (!Stock::IsEnough(entry.ResourceType, entry.Count)) return false;
    return true;
}

// All checks come before the first payment, so a refused upgrade takes nothing from the stock.
bool BuildingBase::TryUpgrade(int upgradeIndex) {
    if (!IsAvailableUpgrade(upgradeIndex)) return false;
    const int level = GetUpgradeLevelAndValue(upgradeIndex).level;
    if (!CanUpgrade(upgradeIndex, level)) return false;
    // Holds a price here, because CanUpgrade has just returned false for a level without one.
    const auto cost = Upgrades()->at(static_cast<std::size_t>(upgradeIndex)).GetCost(level);
    // A price entry of resource 0 or count 0 is an empty slot, not a payment.
    for (const Cost& entry : cost->Cost)
        if (entry.ResourceType != 0 && entry.Count > 0)
            Stock::Take(entry.ResourceType, entry.Count, GameAnalResType::Building, {}, true);

    ReportQuest("Upgrade" + std::to_string(upgradeIndex), 1);
    // The record is created by the first upgrade, so until then the save carries none.
    if (!BuildingSaveData.Upgrades) BuildingSaveData.Upgrades.emplace();
    (*BuildingSaveData.Upgrades)[upgradeIndex] = level + 1;
    OnUpgraded(upgradeIndex);
    ReportQuest("UpgradeAny", 1);
    Analytics::CustomEvent("BuildingUpgrade", {{"id", entityData ? entityData->ItemNameShort : std::string()},
                                               {"index", upgradeIndex},
                                               {"currentLevel", level + 1}});
    return true;
}

void BuildingBase::OnUpgradeButtonClick(int upgradeIndex) {
    // The payment can already have refreshed the window through the stock event, but before the
    // new level was stored; this refresh shows it.
    if (TryUpgrade(upgradeIndex) && !useCustomUpgradeWindow) UpdateWindow();
}

void BuildingBase::ShowUpgradeWindow() {
    // A site has no upgrades to show, so the same action starts the delivery check instead.
    if (BuildingSaveData.Level == 0) {
        if (NeedResources* site = needResources.Get()) site->StartCheckPlayerBackPack();
        return;
    }
    if (!isWork || useCustomUpgradeWindow || !Upgrades() || Upgrades()->empty()) return;
    WindowManager::OpenWindow(WindowType::BuildingUpgradeWindow);
    // Filled after opening, because UpdateWindow looks the window up and does nothing if it is not
    // found.
    UpdateWindow();
    if (WindowsNeedResourcePanel* strip = WindowsNeedResourcePanel::Instance())
        strip->ShowPanel(resourcesIdsForUpgrade);
    // Keeps the window in step with the stock while it is open. Removing first avoids a double
    // subscription when it is shown twice.
    Stock::OnUpdateStock.Remove({this, &BuildingBase::UpdateWindow});
    Stock::OnUpdateStock.Add({this, &BuildingBase::UpdateWindow});
    windowSubscribed = true;
}

void BuildingBase::UpdateWindow() {
    if (useCustomUpgradeWindow) return;
    if (auto* window = WindowManager::GetWindow<BuildingUpgradeWindow>(WindowType::BuildingUpgradeWindow))
        window->UpdateParams(*this, {this, &BuildingBase::OnUpgradeButtonClick});
}

void BuildingBase::HideUpgradeWindow() {
    if (BuildingSaveData.Level == 0) {
        if (NeedResources* site = needResources.Get()) site->StopCheckPlayerBackPack();
        return;
    }
    if (!isWork || useCustomUpgradeWindow) return;
    // Unsubscribed before closing, so no stock change refreshes a window that is on its way out.
    Stock::OnUpdateStock.Remove({this, &BuildingBase::UpdateWindow});
    windowSubscribed = false;
    WindowManager::CloseWindow(WindowType::BuildingUpgradeWindow);
}

// Answers a quest from the present state rather than from counted events. UpgradeAny gives the
// best of the first three lines, so levels 1, 3 and 0 give 3. Names it does not know give 0, and
// so does Upgrade3, as the lines run from 0 to 2.
int BuildingBase::GetEventValue(std::string_view eventName) {
    if (eventName == "BuildingLevel") return BuildingSaveData.Level;
    if (eventName == "UpgradeAny") {
        int best = 0;
        for (int i = 0; i < kQuestUpgradeLines; ++i) best = std::max(best, GetUpgradeLevelAndValue(i).level);
        return best;
    }
    for (int i = 0; i < kQuestUpgradeLines; ++i)
        if (eventName == "Upgrade" + std::to_string(i)) return GetUpgradeLevelAndValue(i).level;
    return 0;
}

void BuildingBase::LoadSave() { BuildingSaveData = SaveLoadDataManager::LoadValue<BuildingSave>(BuildingKey()); }

void BuildingBase::Save() { SaveLoadDataManager::SaveValue(BuildingKey(), BuildingSaveData); }

void BuildingBase::SetObstacle(bool on) {
    if (engine::Object* carve = obstacle.Get()) carve->SetActive(on);
}

void BuildingBase::SetStage(int stage) {
    if (StagesView* stages = GetObject().Get<StagesView>()) stages->SetStage(stage);
}

void BuildingBase::ReportQuest(const std::string& eventName, int count) {
    // Without entity data the report carries an empty id instead of failing.
    const std::string id = entityData ? std::to_string(entityData->Id) : std::string();
    QuestEvent::Report("Building", id, eventName, count, &GetObject());
}

// Each subscription and the delayed call hold this object, so all must go before it does.
// windowSubscribed covers a building destroyed while its window is open.
void BuildingBase::WhenDestroyed() {
    ApplicationLoader::SaveEvent.Remove({this, &BuildingBase::Save});
    if (windowSubscribed) Stock::OnUpdateStock.Remove({this, &BuildingBase::UpdateWindow});
    if (NeedResources* site = needResources.Get())
        site->OnInitialization.Remove({this, &BuildingBase::OnSiteInitialized});
    onAfterStartWorkDelay.Cancel();
}

} // namespace game
