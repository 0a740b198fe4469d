/*
 * Rolls drop definitions and hands the results to the manager of their slot type. Read looks a
 * definition up, that manager's CalculateDrop makes the roll, and ReleaseRolled sends it out with
 * OnDropRelease as the event to raise. DropLoot does this in one go, while CalculateDrop keeps its
 * roll in the shared State until DropTempLoot releases it. The same State holds the type managers
 * and the saved progress through the start-game equipment order, so Initialization has to run
 * before any drop can find a manager.
 */
#include "game/base/loot/DropManager.h"
#include "game/base/loot/DropTrophyManager.h"

#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "game/base/loot/DropObjectManager.h"
#include "game/base/loot/DropSearcherManager.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/travel/events/ActiveEventsDropManager.h"

namespace game {

ENGINE_REGISTER_AS(DropManager::DropManagerSave, "DropManagerSave");

namespace {

struct State {
    engine::OrderedMap<DropSlotType, std::unique_ptr<DropTypeManagerBase>> typeManagers;
    DropManager::DropManagerSave save;
    DropRoll tempDrop{false, {}};
    bool initialized = false;
};

// Built on first use by S(). IsInitialized looks at the pointer directly, so asking does not
// create a state.
State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

void Save() { SaveLoadDataManager::SaveValue(DropManager::DropManagerSave::SaveKey, S().save); }

// The definition's data and slot manager, or null when the definition cannot be rolled.
struct Definition {
    const DropDataComponent* data = nullptr;
    DropSlotType slot{};
    DropTypeManagerBase* manager = nullptr;
};

// A null manager is the one sign of failure that callers test. It is cleared when the drop data is
// missing too, so a non-null manager means that `data` can be dereferenced.
Definition Read(const DropLootData& dropLootData) {
    Definition found;
    const EntityData* entity = EntitiesDataManager::GetEntity(dropLootData.DropId);
    found.data = EntitiesDataManager::FindComponent<DropDataComponent>(entity);
    found.slot = EntitiesDataManager::GetComponent<DropLootSlotTypeComponent>(entity).DropSlotType;
    found.manager = DropManager::GetTypeManager(found.slot);
    if (!found.data || !found.manager) {
        engine::Log::Error("Drop {} has no drop data or no known slot type", dropLootData.DropId);
        found.manager = nullptr;
    }
    return found;
}

// The loot is moved into the release record, so the caller's roll is spent afterwards.
void ReleaseRolled(const Definition& definition, DropLoot loot, const DropLootSourceData& source) {
    const DropReleaseData release{definition.slot, source, std::move(loot)};
    definition.manager->Release(DropManager::OnDropRelease, release, definition.data->DropObjectData, source);
}

} // namespace

void DropManager::DropManagerSave::Describe(engine::Type<DropManagerSave>& type) {
    type.Field("Count", &DropManagerSave::Count);
}

void DropManager::Initialization() {
    State& s = S();
    // A second call would hook Save twice and replace the type managers and the loaded record.
    if (s.initialized) return;
    s.initialized = true;
    // With no stored record the count starts at 0, the head of the equipment order.
    s.save = SaveLoadDataManager::TryLoadValue<DropManagerSave>(DropManagerSave::SaveKey).value_or(DropManagerSave{});
    s.typeManagers[DropSlotType::Resource] = std::make_unique<DropManagerResources>();
    s.typeManagers[DropSlotType::Equipment] = std::make_unique<DropManagerEquipments>();
    s.typeManagers[DropSlotType::PrecalculateUpgradeResources] =
        std::make_unique<DropManagerPrecalculateUpgradeResources>();
    // Progress is written at save events only; GetNextDropItem changes just the copy in memory.
    ApplicationLoader::SaveEvent.Add(&Save);
    DropSearcherManager::Init();
    ActiveEventsDropManager::Init();
    DropTrophyManager::Init();
}

bool DropManager::IsInitialized() { return state && state->initialized; }

DropTypeManagerBase* DropManager::GetTypeManager(DropSlotType slot) {
    auto* found = S().typeManagers.Find(slot);
    return found ? found->get() : nullptr;
}

void DropManager::DropLoot(const DropLootData& dropLootData, const DropLootSourceData& dropLootSourceData) {
    const Definition definition = Read(dropLootData);
    if (!definition.manager) return;
    auto [success, loot] = definition.manager->CalculateDrop(*definition.data, dropLootSourceData);
    if (!success) return;
    ReleaseRolled(definition, std::move(loot), dropLootSourceData);
}

DropRoll DropManager::CalculateDrop(const DropLootData& dropLootData, const DropLootSourceData& dropLootSourceData) {
    const Definition definition = Read(dropLootData);
    DropRoll roll{false, {}};
    if (definition.manager) roll = definition.manager->CalculateDrop(*definition.data, dropLootSourceData);
    // A failed roll is kept as well, so it replaces an earlier success and DropTempLoot then
    // releases nothing.
    S().tempDrop = roll;
    return roll;
}

void DropManager::DropTempLoot(const DropLootData& dropLootData, const DropLootSourceData& dropLootSourceData) {
    State& s = S();
    if (!s.tempDrop.first) return;
    // Cleared first, so that a listener that rolls again cannot have its result released twice.
    game::DropLoot loot = std::move(s.tempDrop.second);
    s.tempDrop = {false, {}};
    // The definition is read anew from the arguments, not remembered from the roll, so the caller
    // has to pass the one that was rolled.
    const Definition definition = Read(dropLootData);
    if (definition.manager) ReleaseRolled(definition, std::move(loot), dropLootSourceData);
}

std::pair<bool, int> DropManager::GetNextDropItem() {
    const auto* order = EntitiesDataManager::GetManagerData<StartGameDropLootDataManager>();
    State& s = S();
    // A negative count is refused before the cast below could turn it into a huge index. With
    // three ids in the order, counts 0, 1 and 2 each give one and 3 gives (false, 0).
    if (!order || s.save.Count < 0 || s.save.Count >= static_cast<int>(order->EquipmentsIds.size())) return {false, 0};
    return {true, order->EquipmentsIds[static_cast<std::size_t>(s.save.Count++)]};
}

void DropManager::ResetForTests() {
    // What the start hooked goes with it: a death after the reset must not roll against definitions nobody loaded.
    if (IsInitialized()) {
        // Left hooked, Save would build a new state through S() at the next save event and write
        // its empty record over the stored one.
        ApplicationLoader::SaveEvent.Remove(&Save);
        DropSearcherManager::Reset();
    }
    delete state;
    state = nullptr;
    // These events are static and outlive the deleted state, so their listeners have to be cleared
    // one by one.
    OnDropRelease.Clear();
    DropManagerEquipments::OnGrant.Clear();
    DropObjectManager::OnSpawned.Clear();
    DropManagerPrecalculateUpgradeResources::ResetForTests();
}

} // namespace game
