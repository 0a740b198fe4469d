/*
 * Works out whether the lab has something for the player to do and announces it, by toast outside
 * the train and by a marker inside. Initialization caches the resource ids that matter and
 * subscribes to stock, research and train events. Stock changes are filtered by those ids, and a
 * relevant event restarts a delayed check. When the delay ends, the evaluation rewrites its flag
 * in the shared State, may show a toast, refreshes the marker and raises OnChanged.
 */
#include "game/equipment/lab/LabNotifications.h"

#include "engine/scene/Object.h"
#include "game/base/stock/Stock.h"
#include "game/base/tiles/TilesManager.h"
#include "game/core/locale/LocalesManager.h"
#include "game/core/time/DelayCallManager.h"
#include "game/equipment/lab/LabBuilding.h"
#include "game/equipment/lab/LabData.h"
#include "game/equipment/lab/LabResearchManager.h"
#include "game/equipment/lab/LabUpgradesManager.h"
#include "game/travel/train/TrainBaseManager.h"
#include "game/travel/train/TrainPlayerImmortal.h"
#include "game/ui/markers/TargetLocationManager.h"
#include "game/ui/notifications/GameNotifications.h"

namespace game {

namespace {

struct State {
    bool initialized = false;
    bool canUpgrade = false;
    bool canResearch = false;
    std::set<int> stockResearchTriggerIds;
    std::set<int> stockUpgradeTriggerIds;
    std::set<int> samples;
    /// Samples the stock has held at some time; the first of each kind is announced.
    std::set<int> samplesSeen;
    DelayCallData delayedCheckUpgrades;
    DelayCallData delayedCheckResearches;
};

State* state = nullptr;

// Builds the State on first use, so the getters work before Initialization and simply answer
// false. A reference taken from here must not be kept across Reset.
State& S() {
    if (!state) state = new State();
    return *state;
}

void OnResearchComplete(LabResearchSlot&) { LabNotifications::CheckResearch(); }

void OnTrainLevel() {
    LabNotifications::CheckUpgrades();
    LabNotifications::CheckResearch();
}

// The tests are independent: an id in both sets starts both checks, and an id in neither starts
// none.
void OnStock(int id) {
    State& s = S();
    if (s.stockResearchTriggerIds.contains(id)) LabNotifications::CheckResearch();
    if (s.stockUpgradeTriggerIds.contains(id)) LabNotifications::CheckUpgrades();
}

} // namespace

void LabNotifications::Initialization() {
    State& s = S();
    // A second run would add every handler again.
    if (s.initialized) return;
    s.initialized = true;
    // Filled before the subscriptions, so the first stock event already finds its ids.
    CacheStockTriggerIds();
    Stock::OnAddResource.Add(&LabNotifications::OnAddResource);
    Stock::OnTakeResource.Add(&LabNotifications::OnTakeResource);
    LabResearchManager::OnCompleteResearch.Add(&OnResearchComplete);
    LabResearchManager::OnNewResearchAvailable.Add(&LabNotifications::CheckResearch);
    TrainPlayerImmortal::OnEnterTrain.Add(&LabNotifications::CheckTrain);
    TrainPlayerImmortal::OnExitTrain.Add(&LabNotifications::CheckTrain);
    TrainBaseManager::OnUpgradeLevel.Add(&OnTrainLevel);
    // Covers what the stock and the slots allow already, for which no event will come.
    CheckUpgrades();
    CheckResearch();
}

void LabNotifications::CacheStockTriggerIds() {
    State& s = S();
    const LabManagerData& data = LabResearchManager::Data();
    s.stockResearchTriggerIds = {data.LabMainResource};
    s.stockResearchTriggerIds.insert(data.Samples.begin(), data.Samples.end());
    s.stockUpgradeTriggerIds = {data.Mutagens.begin(), data.Mutagens.end()};
    s.samples = {data.Samples.begin(), data.Samples.end()};
    // Samples already in stock count as seen, so gaining more of them brings no first-sample
    // toast.
    for (int id : data.Samples)
        if (Stock::Contains(id)) s.samplesSeen.insert(id);
}

void LabNotifications::OnAddResource(int id, int) {
    State& s = S();
    // insert reports true only for a new id, so one call both tests and marks the sample.
    if (s.samples.contains(id) && s.samplesSeen.insert(id).second)
        GameNotifications::Show(LocalesManager::Locale(FIRST_SAMPLE_LOC), kToastSeconds);
    OnStock(id);
}

void LabNotifications::OnTakeResource(int id, int) { OnStock(id); }

// Each call cancels the pending check and starts the wait again. With kCheckDelay at 1, calls at
// 0, 0.4 and 0.8 lead to a single evaluation at 1.8.
void LabNotifications::CheckUpgrades() {
    State& s = S();
    s.delayedCheckUpgrades.Cancel();
    s.delayedCheckUpgrades = DelayCallManager::DelayCall(&LabNotifications::EvaluateUpgrades, kCheckDelay);
}

void LabNotifications::CheckResearch() {
    State& s = S();
    s.delayedCheckResearches.Cancel();
    s.delayedCheckResearches = DelayCallManager::DelayCall(&LabNotifications::EvaluateResearch, kCheckDelay);
}

bool LabNotifications::CanToast() {
    const TilesManager* tiles = TilesManager::Instance();
    return !TrainPlayerImmortal::IsInTrain && tiles && tiles->Initialized() && LabBuilding::Instance();
}

void LabNotifications::EvaluateUpgrades() {
    State& s = S();
    s.canUpgrade = false;
    const int labLevel = LabUpgradesManager::LabLevel();
    for (const auto& [level, upgrades] : LabUpgradesManager::UpgradesByLevel()) {
        // Stopping here relies on the levels coming in ascending order.
        if (level > labLevel) break;
        for (const LabUpgrade* upgrade : upgrades) {
            const CostList* price = upgrade->GetCost();
            // Only an upgrade still at Level 0 counts, and one without a price is passed over.
            if (upgrade->Level == 0 && price && Stock::IsEnough(price->Cost)) s.canUpgrade = true;
        }
    }
    if (s.canUpgrade && CanToast()) GameNotifications::Show(LocalesManager::Locale(CAN_UPGRADE_LOC), kToastSeconds);
    // The flag and the marker are settled before OnChanged, so listeners read the new state.
    CheckTrain();
    OnChanged.RaiseGuarded();
}

void LabNotifications::EvaluateResearch() {
    State& s = S();
    s.canResearch = false;
    // A slot that is running or closed never counts. An open, idle one counts if its reward waits,
    // its samples are all in, or the stock can supply them.
    for (const auto& slot : LabResearchManager::GetSlots())
        if (!slot->IsResearchNow() && slot->IsOpen() &&
            (slot->IsComplete() || slot->IsResearchReadyToStart() || slot->IsEnoughSamplesForResearch()))
            s.canResearch = true;
    if (s.canResearch && CanToast()) GameNotifications::Show(LocalesManager::Locale(CAN_RESEARCH_LOC), kToastSeconds);
    CheckTrain();
    OnChanged.RaiseGuarded();
}

// Uses the flags of the last evaluation without working them out again, so stepping in or out of
// the train changes the marker at once.
void LabNotifications::CheckTrain() {
    const State& s = S();
    LabBuilding* lab = LabBuilding::Instance();
    if (lab && TrainPlayerImmortal::IsInTrain && (s.canUpgrade || s.canResearch))
        TargetLocationManager::CreateItem(TARGET_LOCATION_ID, TargetLocationType::Lab, &lab->GetObject());
    else
        TargetLocationManager::DestroyItem(TARGET_LOCATION_ID);
}

bool LabNotifications::CanUpgrade() { return S().canUpgrade; }
bool LabNotifications::CanResearch() { return S().canResearch; }

void LabNotifications::Reset() {
    delete state;
    // S() tests this pointer, so the next use starts from a blank State.
    state = nullptr;
}

} // namespace game
