/*
 * Turns upgrade levels into characteristic values and prices, keeps the levels in the save, and
 * puts the resulting values on the hero as one boost. UpgradesManager holds a copy of the content
 * data and the saved levels in a single State, built on first use. Raising a level fires
 * OnUpgrade, and PlayerUpgrades answers by rebuilding its boost from the levels of all listed
 * characteristics. Nothing is paid here: GetCost only reports a price, and UpgradeToNextLevel
 * takes no resources. The last part checks the raw content for mistakes that the price and value
 * code would pass over without a word.
 */
#include "game/progression/upgrades/UpgradesManager.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/reflect/Content.h"
#include "engine/reflect/ContentChecks.h"
#include "engine/scene/Object.h"
#include "game/combat/characteristics/CharacteristicData.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/registry/CacheComponents.h"
#include "game/core/save/SaveLoadDataManager.h"

namespace game {

ENGINE_REGISTER(OverridePlayerUpgradeData);
ENGINE_REGISTER(PlayerUpgradeAdditionalResourceData);
ENGINE_REGISTER(PlayerUpgradeValueData);
ENGINE_REGISTER(PlayerUpgradeManageData);
ENGINE_REGISTER(UpgradesManager::UpgradeSave);
ENGINE_REGISTER(PlayerUpgrades);

void OverridePlayerUpgradeData::Describe(engine::Type<OverridePlayerUpgradeData>& type) {
    type.Field("FromLevel", &OverridePlayerUpgradeData::FromLevel);
    type.Field("ValueByLevel", &OverridePlayerUpgradeData::ValueByLevel);
    type.Field("CostByLevel", &OverridePlayerUpgradeData::CostByLevel);
}

// CheckRule looks up NeedResourceOnlevel and EveryLevelPeriodCostAdditional in the raw content by
// these same strings, odd capitals included, so a renamed field has to change in both places.
void PlayerUpgradeAdditionalResourceData::Describe(engine::Type<PlayerUpgradeAdditionalResourceData>& type) {
    type.Field("StartFromLevel", &PlayerUpgradeAdditionalResourceData::StartFromLevel);
    type.Field("EveryLevelPeriodCostAdditional", &PlayerUpgradeAdditionalResourceData::EveryLevelPeriodCostAdditional);
    type.Field("CostMultiplierPerPeriodInTier", &PlayerUpgradeAdditionalResourceData::CostMultiplierPerPeriodInTier);
    type.Field("DefaultCostCount", &PlayerUpgradeAdditionalResourceData::DefaultCostCount);
    type.Field("ResourcesLevel", &PlayerUpgradeAdditionalResourceData::ResourcesLevel);
    type.Field("NeedResourceOnlevel", &PlayerUpgradeAdditionalResourceData::NeedResourceOnlevel);
}

void PlayerUpgradeValueData::Describe(engine::Type<PlayerUpgradeValueData>& type) {
    type.Field("CustomMultiplier", &PlayerUpgradeValueData::CustomMultiplier);
    type.Field("CostMultiplier", &PlayerUpgradeValueData::CostMultiplier);
    type.Field("BoostMultiplier", &PlayerUpgradeValueData::BoostMultiplier);
    type.Field("CharacteristicID", &PlayerUpgradeValueData::CharacteristicID);
    type.Field("ResourceType", &PlayerUpgradeValueData::ResourceType);
    type.Field("MaxLevel", &PlayerUpgradeValueData::MaxLevel);
    type.Field("DefaultValueByLevel", &PlayerUpgradeValueData::DefaultValueByLevel);
    type.Field("DefaultCostByLevel", &PlayerUpgradeValueData::DefaultCostByLevel);
    type.Field("OverrideAdditionalResourceData", &PlayerUpgradeValueData::OverrideAdditionalResourceData);
    type.Field("Overrides", &PlayerUpgradeValueData::Overrides);
}

void PlayerUpgradeManageData::Describe(engine::Type<PlayerUpgradeManageData>& type) {
    type.Base<IEManagerData>();
    type.Field("AllCostMultiplier", &PlayerUpgradeManageData::AllCostMultiplier);
    type.Field("AllBoostMultiplier", &PlayerUpgradeManageData::AllBoostMultiplier);
    type.Field("CharacteristicsData", &PlayerUpgradeManageData::CharacteristicsData);
    type.Field("additionalResourceData", &PlayerUpgradeManageData::additionalResourceData);
}

// This is the part written to the save: upgrade type to level. Changing the field name would keep
// levels stored under the old name from being read.
void UpgradesManager::UpgradeSave::Describe(engine::Type<UpgradeSave>& type) {
    type.Field("Upgrades", &UpgradeSave::Upgrades);
}

// Value and cost are piecewise linear in the level. The cost is the price of that one level, not
// the sum of all prices up to it: with DefaultCostByLevel 10 and no overrides, level 3 costs 30.
std::pair<float, int> PlayerUpgradeValueData::GetData(int level) const {
    float value = 0;
    int cost = 0;
    if (Overrides.empty()) {
        value = DefaultValueByLevel * static_cast<float>(level);
        cost = DefaultCostByLevel * level;
    } else {
        // Levels up to the first override use the default steps, and each override then adds its
        // own step for the levels it covers. With a default cost of 10 and one override from level
        // 5 at 20, level 8 costs 5 * 10 + 3 * 20 = 110.
        const int first = std::min(level, Overrides.front().FromLevel);
        value = DefaultValueByLevel * static_cast<float>(first);
        cost = DefaultCostByLevel * first;
        for (std::size_t k = 0; k < Overrides.size(); ++k) {
            const OverridePlayerUpgradeData& segment = Overrides[k];
            // Stopping here is right only while the overrides ascend by FromLevel, which
            // CheckAscending enforces on the content.
            if (segment.FromLevel > level) break;
            // A segment ends where the next one starts. The last one ends at MaxLevel, or has no
            // end when MaxLevel is 0, so past a set maximum it adds nothing more.
            const int end = k + 1 < Overrides.size() ? Overrides[k + 1].FromLevel : MaxLevel != 0 ? MaxLevel : INT_MAX;
            const int span = std::min(end, level) - segment.FromLevel;
            value += static_cast<float>(span) * segment.ValueByLevel;
            cost += span * segment.CostByLevel;
        }
    }
    if (CustomMultiplier) {
        // Rounded up, so a fraction never lowers the price: 5 at a multiplier of 1.5 is 7.5 and
        // becomes 8. The flag gates both multipliers; without it CostMultiplier and
        // BoostMultiplier are ignored.
        cost = static_cast<int>(std::ceil(CostMultiplier * static_cast<float>(cost)));
        value *= BoostMultiplier;
    }
    return {value, cost};
}

// Returns a copy of the first record with this id. An unknown id gives a default record with both
// multipliers at zero, so a caller has to compare CharacteristicID to tell the two apart.
PlayerUpgradeValueData PlayerUpgradeManageData::GetDataComponent(int characteristicId) const {
    for (const PlayerUpgradeValueData& record : CharacteristicsData)
        if (record.CharacteristicID == characteristicId) return record;
    PlayerUpgradeValueData empty;
    empty.CostMultiplier = 0;
    empty.BoostMultiplier = 0;
    return empty;
}

std::vector<int> PlayerUpgradeManageData::GetAllCharacteristicsIds() const {
    std::vector<int> ids;
    for (const PlayerUpgradeValueData& record : CharacteristicsData) ids.push_back(record.CharacteristicID);
    return ids;
}

// Combines the record's own value and cost with the multipliers shared by all characteristics,
// then adds the extra resource where a rule asks for it.
std::pair<float, std::optional<CostData>> PlayerUpgradeManageData::GetData(int characteristicId, int level) const {
    const auto found = std::find_if(CharacteristicsData.begin(), CharacteristicsData.end(),
                                    [&](const auto& record) { return record.CharacteristicID == characteristicId; });
    // An unknown id has no price at all, which differs from a price of zero; callers must test the
    // optional before reading it.
    if (found == CharacteristicsData.end()) return {0.0f, std::nullopt};
    const auto [value, cost] = found->GetData(level);
    // A record's own rule replaces the shared one as a whole; single fields are not merged.
    const std::optional<PlayerUpgradeAdditionalResourceData>& rule =
        found->OverrideAdditionalResourceData ? found->OverrideAdditionalResourceData : additionalResourceData;
    CostData price;
    // This is a second rounding up, after the one in the record's GetData: 8 at an
    // AllCostMultiplier of 1.1 is 8.8 and becomes 9.
    price.AddCount(found->ResourceType, static_cast<int>(std::ceil(AllCostMultiplier * static_cast<float>(cost))));
    // The order of the tests matters: the period is known to be above zero before the modulo
    // divides by it, and the tier list is known to have an entry before one is indexed below. With
    // StartFromLevel 10 and a period of 5, levels 10, 15 and 20 need the extra resource, and 12
    // does not.
    if (rule && !rule->NeedResourceOnlevel.empty() && rule->EveryLevelPeriodCostAdditional > 0 &&
        level >= rule->StartFromLevel && level % rule->EveryLevelPeriodCostAdditional == 0) {
        // Picks the last tier whose x, its first level, is not above the level. Index 0 is also
        // the fallback when even the first tier starts later.
        std::size_t chosen = 0;
        for (std::size_t k = 0; k < rule->NeedResourceOnlevel.size(); ++k) {
            if (rule->NeedResourceOnlevel[k].x > level) break;
            chosen = k;
        }
        const engine::IVec2 tier = rule->NeedResourceOnlevel[chosen];
        int delta = level - tier.x;
        // The first tier counts its periods from StartFromLevel on top of its own x; later tiers
        // count from x alone. With a start of 10, a period of 5 and tiers at 0 and 30, level 20
        // gives 20 - 0 - 10 = 10, and level 40 gives 40 - 30 = 10: two periods each.
        if (chosen == 0) delta -= rule->StartFromLevel;
        // The first tier can go below zero, for example x 10, start 10 and level 15 give -5; the
        // amount is then just DefaultCostCount.
        delta = std::max(delta, 0);
        // A period that has only begun counts as whole, which matters when a tier does not start
        // on a multiple of the period: from 33 to 40 is 7 levels, so two periods of 5.
        const int periods = static_cast<int>(
            std::ceil(static_cast<float>(delta) / static_cast<float>(rule->EveryLevelPeriodCostAdditional)));
        // Two periods at a multiplier of 2 with a DefaultCostCount of 3 make 7 of the tier's
        // resource, whose id is in y.
        const int amount =
            static_cast<int>(std::ceil(static_cast<float>(periods) * rule->CostMultiplierPerPeriodInTier +
                                       static_cast<float>(rule->DefaultCostCount)));
        price.AddCount(tier.y, amount);
    }
    return {AllBoostMultiplier * value, price};
}

namespace {

struct State {
    bool initialized = false;
    UpgradeValues values;
    UpgradesManager::UpgradeSave save;
};

State* state = nullptr;

// The way in for code that needs loaded data. Initialization and LoadSave use the state pointer
// directly instead, since Initialization is what this calls.
State& S() {
    if (!state) state = new State();
    UpgradesManager::Initialization();
    return *state;
}

// One negative level rejects the whole save, not just its entry. An empty save passes, and levels
// above a maximum are not looked at here.
bool IsSound(const UpgradesManager::UpgradeSave& save) {
    return std::all_of(save.Upgrades.begin(), save.Upgrades.end(), [](const auto& entry) { return entry.second >= 0; });
}

} // namespace

void UpgradesManager::Initialization() {
    if (!state) state = new State();
    if (state->initialized) return;
    // Set before the work below, so a call that comes back here through S() during loading returns
    // at once instead of starting over.
    state->initialized = true;
    if (const auto* data = EntitiesDataManager::GetManagerData<PlayerUpgradeManageData>()) state->values.data = *data;
    LoadSave();
    // Removed before it is added, so Save is registered once even if it was already on the event.
    ApplicationLoader::SaveEvent.Remove(&UpgradesManager::Save);
    ApplicationLoader::SaveEvent.Add(&UpgradesManager::Save);
}

// Replaces all the levels at once and raises no OnUpgrade. It needs the state to exist, which
// Initialization sees to. A save that is absent or fails IsSound leaves an empty map, where a
// level reads as 0.
void UpgradesManager::LoadSave() {
    auto loaded = SaveLoadDataManager::TryLoadValue<UpgradeSave>(SAVE_KEY);
    state->save = loaded && IsSound(*loaded) ? std::move(*loaded) : UpgradeSave{};
}

void UpgradesManager::Save() {
    // Does not go through S(), so a save event alone never creates the state, and nothing is
    // written over a stored save that was not loaded first.
    if (state && state->initialized) SaveLoadDataManager::SaveValue(SAVE_KEY, state->save);
}

// Adds a missing type at level 0. Even plain reads such as GetLevel pass through here, so asking
// about a type puts it in the next save.
void UpgradesManager::CheckAvailableUpgradeType(int upgradeType) {
    State& s = S();
    if (!s.save.Upgrades.Find(upgradeType)) s.save.Upgrades[upgradeType] = 0;
}

int UpgradesManager::GetLevel(int upgradeType) {
    CheckAvailableUpgradeType(upgradeType);
    return S().save.Upgrades[upgradeType];
}

// A maximum of 0 means no limit. With a maximum of 10, level 9 may still go up and level 10 may
// not.
bool UpgradesManager::CanUpgradeToNextLevel(int upgradeType) {
    const int max = S().values.GetMaxLevel(upgradeType);
    return max == 0 || GetLevel(upgradeType) < max;
}

// At the maximum this returns without an event or any result, so a caller that takes payment
// should ask CanUpgradeToNextLevel first.
void UpgradesManager::UpgradeToNextLevel(int upgradeType) {
    if (!CanUpgradeToNextLevel(upgradeType)) return;
    S().save.Upgrades[upgradeType] += 1;
    // Raised after the level has changed, because listeners such as PlayerUpgrades read the new
    // level back.
    OnUpgrade.RaiseGuarded(upgradeType);
}

float UpgradesManager::GetValueByLevel(int upgradeType, int level) {
    CheckAvailableUpgradeType(upgradeType);
    return S().values.GetValue(upgradeType, level);
}

float UpgradesManager::GetCurrentValue(int upgradeType) { return GetValueByLevel(upgradeType, GetLevel(upgradeType)); }

// The price of the level after the current one. The maximum is not compared here; that is
// CanUpgradeToNextLevel's part.
std::optional<CostData> UpgradesManager::GetCost(int upgradeType) {
    return S().values.GetCost(upgradeType, GetLevel(upgradeType) + 1);
}

std::vector<int> UpgradesManager::GetAllCharacteristicsIds() { return S().values.GetAllCharacteristicsIds(); }

// The reference points into the state and dies with it in ResetForTests.
const UpgradeValues& UpgradesManager::Values() { return S().values; }

// Drops levels not yet saved. The next call that needs the state builds it again and reads the
// save anew; listeners of OnUpgrade stay in place.
void UpgradesManager::ResetForTests() {
    ApplicationLoader::SaveEvent.Remove(&UpgradesManager::Save);
    delete state;
    state = nullptr;
}

// The hero's component.

void PlayerUpgrades::Describe(engine::Type<PlayerUpgrades>& type) { (void)type; }

void PlayerUpgrades::WhenStarted() { Initialization(); }

// Put on again once the world is up: the hero's stats take their definition's values while the world starts.
void PlayerUpgrades::Initialization() {
    // Calling this again must not add the handlers twice, or one upgrade would rebuild the boost
    // several times. The boost itself is refreshed on every call.
    if (!subscribed) {
        UpgradesManager::OnUpgrade.Add({this, &PlayerUpgrades::OnUpgrade});
        WorldManager::OnAfterAllInitialization.Add({this, &PlayerUpgrades::OnWorldReady});
    }
    subscribed = true;
    AddUpgradesToCharacteristics();
}

// All characteristics go into one list under SOURCE_ID. Because an existing boost is updated and
// not added a second time, repeated calls do not stack the upgrades.
void PlayerUpgrades::AddUpgradesToCharacteristics() {
    std::vector<CharacteristicBoostValue> boosts;
    for (int id : UpgradesManager::GetAllCharacteristicsIds())
        boosts.push_back(CharacteristicBoostValue{id, UpgradesManager::GetCurrentValue(id), 0});
    auto* stats = CacheComponents::GetCachedComponent<Characteristics>(&GetObject());
    // A hero without a Characteristics component is left alone; a later upgrade or world start
    // tries again.
    if (!stats) return;
    if (stats->IsContainsBoost(SOURCE_ID))
        stats->UpdateBoost(SOURCE_ID, boosts);
    else
        stats->AddBoost(SOURCE_ID, boosts, true);
}

// The id is not needed, since the list is rebuilt for all the characteristics.
void PlayerUpgrades::OnUpgrade(int /*characteristicId*/) { AddUpgradesToCharacteristics(); }

// Put on anew, so that everything that reads the hero's stats hears of every upgraded one.
void PlayerUpgrades::OnWorldReady() {
    // With the source gone, the call below takes its AddBoost branch rather than UpdateBoost.
    if (auto* stats = CacheComponents::GetCachedComponent<Characteristics>(&GetObject()))
        stats->RemoveBoost(SOURCE_ID, false);
    AddUpgradesToCharacteristics();
}

// The events are static and their callbacks hold a pointer to this component, so they have to be
// taken off before it goes away.
void PlayerUpgrades::WhenDestroyed() {
    if (subscribed) {
        UpgradesManager::OnUpgrade.Remove({this, &PlayerUpgrades::OnUpgrade});
        WorldManager::OnAfterAllInitialization.Remove({this, &PlayerUpgrades::OnWorldReady});
    }
    subscribed = false;
}

namespace {

// Tiers and overrides are read in order and the walk stops at the first one above the level, so any out of order
// would be silently skipped: they are a content error instead.
void CheckAscending(const engine::Value* list, bool pairs, const char* what,
                    std::vector<engine::ContentError>& errors) {
    if (!list || !list->IsList()) return;
    long long previous = LLONG_MIN;
    for (const engine::Value& entry : list->AsList()) {
        // An entry whose level cannot be read keeps the lowest number, which is never above
        // previous, so it is reported too.
        long long from = LLONG_MIN;
        if (pairs && entry.IsList() && !entry.AsList().empty() && entry.AsList()[0].IsScalar())
            from = entry.AsList()[0].AsInt();
        if (!pairs)
            if (const engine::Value* field = entry.Find("FromLevel"); field && field->IsScalar()) from = field->AsInt();
        // Equal levels are an error as well: 0, 10, 10 is reported at the second 10.
        if (from <= previous)
            errors.emplace_back(entry.Spot(), std::string("expected ") + what + " in ascending level, found " +
                                                  std::to_string(from) + " after " + std::to_string(previous));
        // Moves on even after an error, so each entry is compared with its neighbour: 10, 5, 7
        // gives one error, at 5.
        previous = from;
    }
}

// An absent rule passes, because a record may rely on the shared one; CheckPlayerUpgrades reports
// when neither exists. An empty tier list or a period below 1 would make GetData leave out the
// extra resource without any sign.
void CheckRule(const engine::Value* rule, std::vector<engine::ContentError>& errors) {
    if (!rule || !rule->IsMap()) return;
    const engine::Value* tiers = rule->Find("NeedResourceOnlevel");
    if (!tiers || !tiers->IsList() || tiers->AsList().empty())
        errors.emplace_back(rule->Spot(), "expected at least one tier in NeedResourceOnlevel");
    const engine::Value* period = rule->Find("EveryLevelPeriodCostAdditional");
    if (!period || !period->IsScalar() || period->AsInt() < 1)
        errors.emplace_back(rule->Spot(), "expected EveryLevelPeriodCostAdditional of at least 1");
    CheckAscending(tiers, true, "tiers", errors);
}

void CheckPlayerUpgrades(std::vector<engine::ContentError>& errors) {
    for (const std::string& path : engine::Content::List("Data/Entities")) {
        const engine::Value& file = engine::Content::File(path);
        if (!file.IsList()) continue;
        for (const engine::Value& entry : file.AsList()) {
            const engine::Value* settings = entry.Find("ManagerData");
            const engine::Value* type = settings ? settings->Find("type") : nullptr;
            // Entity files hold other kinds of entries too, so anything that is not this manager's
            // data is skipped without an error.
            if (!type || !type->IsScalar() || type->AsText() != "PlayerUpgradeManageData") continue;
            const engine::Value* shared = settings->Find("additionalResourceData");
            CheckRule(shared, errors);
            const engine::Value* list = settings->Find("CharacteristicsData");
            if (!list || !list->IsList()) continue;
            for (const engine::Value& record : list->AsList()) {
                const engine::Value* own = record.Find("OverrideAdditionalResourceData");
                CheckRule(own, errors);
                // One rule is enough, the record's own or the shared one. With neither, GetData
                // would charge the main resource alone at every level.
                if ((!own || !own->IsMap()) && (!shared || !shared->IsMap()))
                    errors.emplace_back(record.Spot(), "expected an extra-resource rule: none of its own and no "
                                                       "additionalResourceData");
                const engine::Value* resource = record.Find("ResourceType");
                // A resource id of 0 counts as not set.
                if (!resource || !resource->IsScalar() || resource->AsInt() == 0)
                    errors.emplace_back(record.Spot(), "expected a main price resource (ResourceType)");
                CheckAscending(record.Find("Overrides"), false, "overrides", errors);
            }
        }
    }
}

} // namespace

ENGINE_CONTENT_CHECK("PlayerUpgrades", &CheckPlayerUpgrades);

} // namespace game
