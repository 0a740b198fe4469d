/*
 * Decides whether an enemy's scene-set drops may still fall, and remembers the ones that did.
 * DropLoot checks the record, reads the unit's worth and hands each drop to DropManager; what is
 * really released comes back through OnDropRelease, which writes it into the record. The record
 * lives in one lazily created State that the save event writes out, so methods reach it through
 * S().
 */
#include "game/base/loot/LocalUnitDropManager.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/loot/DropManager.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/health/Health.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/save/SaveLoadDataManager.h"

namespace game {

ENGINE_REGISTER(UnitDropComponentSave);

namespace {

struct State {
    UnitDropComponentSave save;
};

// Null until the first S() and again after ResetForTests, so code that does not go through S() has
// to test it.
State* state = nullptr;

void Save() {
    if (state) SaveLoadDataManager::SaveValue(UnitDropComponentSave::SaveKey, state->save);
}

// Loading and hooking happen together and once per State, so the handlers are not added twice.
State& S() {
    if (state) return *state;
    state = new State();
    // With nothing saved under the key, the record starts empty.
    state->save = SaveLoadDataManager::TryLoadValue<UnitDropComponentSave>(UnitDropComponentSave::SaveKey)
                      .value_or(UnitDropComponentSave{});
    ApplicationLoader::SaveEvent.Add(&Save);
    DropManager::OnDropRelease.Add(&LocalUnitDropManager::OnDropRelease);
    return *state;
}

} // namespace

void UnitDropComponentSave::Describe(engine::Type<UnitDropComponentSave>& type) {
    type.Field("UnitDrops", &UnitDropComponentSave::UnitDrops);
}

const UnitDropComponentSave& LocalUnitDropManager::Record() { return S().save; }

LocalUnitDropManager::Worth LocalUnitDropManager::WorthOf(Health& health) {
    Worth worth;
    if (auto* stats = health.Get<Characteristics>()) {
        worth.unitNetWorth = stats->GetCharacteristic(DropScaler::UnitNetWorthId);
        worth.zoneNetWorth = stats->GetCharacteristic(DropScaler::ZoneNetWorthId);
        worth.resourceCoef = stats->GetCharacteristic(DropScaler::ResourceCoefId);
    }
    return worth;
}

bool LocalUnitDropManager::CanDropLoot(const std::string& unitUniqueId, const DropLootData& drop) {
    const std::vector<int>* given = S().save.UnitDrops.Find(unitUniqueId);
    return !given || std::find(given->begin(), given->end(), drop.DropId) == given->end();
}

bool LocalUnitDropManager::CanDropLoot(const std::string& unitUniqueId, const std::vector<DropLootData>& drops) {
    // An identity without an entry passes even with an empty list; once it has an entry, an empty
    // list fails, because any_of over nothing is false. With 1 and 2 recorded, a list of 1, 2, 3
    // passes because of 3, while a list of 1, 2 does not.
    if (!S().save.UnitDrops.Find(unitUniqueId)) return true;
    return std::any_of(drops.begin(), drops.end(),
                       [&unitUniqueId](const DropLootData& drop) { return CanDropLoot(unitUniqueId, drop); });
}

void LocalUnitDropManager::DropLoot(Health& health, const std::string& unitUniqueId,
                                    const std::vector<DropLootData>& drops) {
    // Taken before any drop is passed on: the first S() hooks OnDropRelease, without which a
    // release caused below would go unrecorded.
    State& s = S();
    if (!unitUniqueId.empty()) {
        if (!CanDropLoot(unitUniqueId, drops)) return;
        // The bare index creates an empty entry if there is none. From then on the identity is
        // known, and CanDropLoot answers by the recorded drop ids.
        s.save.UnitDrops[unitUniqueId];
    }
    // Read once, as the same unit's figures go with each drop in the list.
    const Worth worth = WorthOf(health);
    for (const DropLootData& drop : drops) {
        DropLootSourceData source;
        source.Type = DropLootSourceType::Local;
        source.SourceId = unitUniqueId;
        source.DropLootData = drop;
        source.Health = &health;
        source.Position = health.GetTransform().Position();
        source.UnitNetWorth = worth.unitNetWorth;
        source.ZoneNetWorth = worth.zoneNetWorth;
        source.ResourceCoef = worth.resourceCoef;
        DropManager::DropLoot(drop, source);
    }
}

// A drop whose roll gave nothing is never released, so it is not recorded and rolls again at the next death.
void LocalUnitDropManager::OnDropRelease(const DropReleaseData& release) {
    const DropLootSourceData& source = release.DropSourceData;
    // The event also carries releases that did not start in DropLoot, told apart by the source
    // type. An empty SourceId is an unlimited enemy, which must leave no trace or it would stop
    // dropping.
    if (source.Type != DropLootSourceType::Local || source.SourceId.empty()) return;
    S().save.UnitDrops[source.SourceId].push_back(source.DropLootData.DropId);
}

void LocalUnitDropManager::ResetForTests() {
    if (!state) return;
    // Both hooks come off with the state; otherwise the next S() would add them a second time.
    ApplicationLoader::SaveEvent.Remove(&Save);
    DropManager::OnDropRelease.Remove(&LocalUnitDropManager::OnDropRelease);
    delete state;
    state = nullptr;
}

} // namespace game
