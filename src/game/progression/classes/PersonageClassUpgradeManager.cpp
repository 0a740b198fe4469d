/*
 * Keeps the bought levels of class upgrades in one lazily created state and answers questions
 * about them. Each access goes through S, which on first use loads the save and hooks Save to the
 * application's save event. Purchases are written by SetLevel, which then tells listeners and
 * analytics; GetCost derives the next price from how many are already bought on the row. The
 * authored upgrades come from EntitiesDataManager and are joined with the save by class, row and
 * variant index.
 */
#include "game/progression/classes/PersonageClassUpgradeManager.h"

#include "game/core/analytics/Analytics.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/PersonageClassUpgradesDataComponent.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/progression/classes/PlayerClassesManager.h"

namespace game {
namespace {

struct State {
    PersonageClassUpgradeSave save;
};

// Null until S is first called, and again after ResetForTests.
State* state = nullptr;

// The save handler is added together with the state, so it is hooked once per state. With nothing
// stored, the state starts with no upgrades.
State& S() {
    if (state) return *state;
    state = new State();
    if (auto loaded = SaveLoadDataManager::TryLoadValue<PersonageClassUpgradeSave>(PersonageClassUpgradeSave::SAVE_KEY))
        state->save = std::move(*loaded);
    ApplicationLoader::SaveEvent.Add(&PersonageClassUpgradeManager::Save);
    return *state;
}

// Gives a pointer to the value, or null, and takes the map as const, so asking about an unknown
// class or row adds no entry to the save.
template <class Map>
auto* Find(const Map& map, int key) {
    return map.Find(key);
}

} // namespace

ENGINE_REGISTER(PersonageClassUpgradeSave);

void PersonageClassUpgradeSave::Describe(engine::Type<PersonageClassUpgradeSave>& type) {
    type.Field("Upgrades", &PersonageClassUpgradeSave::Upgrades);
}

int PersonageClassUpgradeSave::GetLevel(int classId, int levelIndex, int upgradeIndex) const {
    const auto* rows = Find(Upgrades, classId);
    if (!rows) return 0;
    const auto* variants = Find(*rows, levelIndex);
    if (!variants) return 0;
    const int* level = Find(*variants, upgradeIndex);
    return level ? *level : 0;
}

void PersonageClassUpgradeSave::SetLevel(int classId, int levelIndex, int upgradeIndex, int value) {
    // A 0 is stored as an entry rather than erased; GetLevel and the row's count treat it just
    // like an absent one.
    Upgrades[classId][levelIndex][upgradeIndex] = value;
}

// Adds up levels, which equals the number bought as long as each is 0 or 1: variants at 1, 0 and 1
// give 2.
int PersonageClassUpgradeSave::GetUpgradesCountOnLevel(int classId, int levelIndex) const {
    const auto* rows = Find(Upgrades, classId);
    if (!rows) return 0;
    const auto* variants = Find(*rows, levelIndex);
    if (!variants) return 0;
    int count = 0;
    for (const auto& [index, level] : *variants) count += level;
    return count;
}

const PersonageClassUpgradesDataComponent* PersonageClassUpgradeManager::GetUpgradesData(int classId) {
    return EntitiesDataManager::FindComponent<PersonageClassUpgradesDataComponent>(classId);
}

int PersonageClassUpgradeManager::GetLevel(int classId, int levelIndex, int upgradeIndex) {
    return S().save.GetLevel(classId, levelIndex, upgradeIndex);
}

// The value is stored before the event is raised, so listeners that ask for the level or the cost
// get the new one. Setting 0 still raises the event but sends no analytics.
void PersonageClassUpgradeManager::SetLevel(int classId, int levelIndex, int upgradeIndex, int value) {
    S().save.SetLevel(classId, levelIndex, upgradeIndex, value);
    OnUpdateUpgrades.Raise(classId);
    if (value == 0) return;
    Analytics::CustomEvent("form_upgrade",
                           {{"classId", classId}, {"levelIndex", levelIndex}, {"upgradeIndex", upgradeIndex}}, 1,
                           AnalyticsCacheMergeType::Sum);
}

// The row picks the resource and the number already bought there picks the amount. With one
// variant bought on row 2, the price is CostPerUpgradeOnLevel at 1, in the resource CostIdByLevel
// has for 2. Whichever is missing goes in as 0.
CostData PersonageClassUpgradeManager::GetCost(int classId, int levelIndex, int) {
    const auto& parameters = PlayerClassesManager::Settings().PersonageClassesUpgradeParameters;
    const int bought = S().save.GetUpgradesCountOnLevel(classId, levelIndex);
    const int* resource = parameters.CostIdByLevel.Find(levelIndex);
    const int* amount = parameters.CostPerUpgradeOnLevel.Find(bought);
    CostData price;
    price.AddCount(resource ? *resource : 0, amount ? *amount : 0);
    return price;
}

// Walks the authored rows rather than the save, so a saved entry with no authored variant is left
// out. The pointers lead into the class's data, which the caller does not own.
std::vector<const PersonageClassUpgradeData*> PersonageClassUpgradeManager::GetAllUpgradedUpgrades(int classId) {
    std::vector<const PersonageClassUpgradeData*> bought;
    const PersonageClassUpgradesDataComponent* data = GetUpgradesData(classId);
    if (!data) return bought;
    const PersonageClassUpgradeSave& save = S().save;
    for (const auto& [row, variants] : data->Upgrades)
        for (std::size_t i = 0; i < variants.size(); ++i)
            if (save.GetLevel(classId, row, static_cast<int>(i)) != 0) bought.push_back(&variants[i]);
    return bought;
}

const PersonageClassUpgradeData* PersonageClassUpgradeManager::GetUpgradeData(int classId, int levelIndex,
                                                                              int upgradeIndex) {
    const PersonageClassUpgradesDataComponent* data = GetUpgradesData(classId);
    if (!data) return nullptr;
    const auto* variants = data->Upgrades.Find(levelIndex);
    // The index is checked from both ends before it is cast to an unsigned type, where a negative
    // one would become huge.
    if (!variants || upgradeIndex < 0 || upgradeIndex >= static_cast<int>(variants->size())) return nullptr;
    return &variants->at(static_cast<std::size_t>(upgradeIndex));
}

const PersonageClassUpgradeSave& PersonageClassUpgradeManager::SaveData() { return S().save; }

void PersonageClassUpgradeManager::Save() {
    SaveLoadDataManager::SaveValue(PersonageClassUpgradeSave::SAVE_KEY, S().save);
}

// Changes the state in memory without raising OnUpdateUpgrades; the stored copy follows at the
// next Save.
void PersonageClassUpgradeManager::ForgetAll() { S().save = PersonageClassUpgradeSave(); }

// The handler goes first: left in place, a later save event would create the state anew through S,
// and the next first use would add the handler a second time.
void PersonageClassUpgradeManager::ResetForTests() {
    ApplicationLoader::SaveEvent.Remove(&PersonageClassUpgradeManager::Save);
    delete state;
    state = nullptr;
}

} // namespace game
