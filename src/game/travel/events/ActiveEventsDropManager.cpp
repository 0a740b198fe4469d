#include "game/travel/events/ActiveEventsDropManager.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/loot/DropManager.h"
#include "game/base/loot/DropRecords.h"
#include "game/base/loot/DropSearcherManager.h"
#include "game/base/loot/LocalUnitDropManager.h"
#include "game/combat/health/Health.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/travel/events/ActiveEvents.h"

namespace game {

namespace {

struct State {
    engine::OrderedMap<int, int> tempLoot;
    bool listening = false;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

} // namespace

void ActiveEventsDropManager::Init() {
    ActiveEvents::OnStartEvent.Remove(&ActiveEventsDropManager::OnStartEvent);
    ActiveEvents::OnStartEvent.Add(&ActiveEventsDropManager::OnStartEvent);
    ActiveEvents::OnFinishEvent.Remove(&ActiveEventsDropManager::OnEndEvent);
    ActiveEvents::OnFinishEvent.Add(&ActiveEventsDropManager::OnEndEvent);
    ActiveEvents::OnFailedEvent.Remove(&ActiveEventsDropManager::OnEndEvent);
    ActiveEvents::OnFailedEvent.Add(&ActiveEventsDropManager::OnEndEvent);
    S().tempLoot.Clear();
}

const engine::OrderedMap<int, int>& ActiveEventsDropManager::GetFinishLoot() { return S().tempLoot; }

void ActiveEventsDropManager::ClearLoot() { S().tempLoot.Clear(); }

void ActiveEventsDropManager::Reset() {
    if (state && state->listening) Health::OnSomeDeath.Remove(&ActiveEventsDropManager::OnSomeDeath);
    delete state;
    state = nullptr;
}

void ActiveEventsDropManager::OnStartEvent() {
    State& s = S();
    s.tempLoot.Clear();
    DropSearcherManager::BlockDrop = true;
    if (s.listening) return;
    s.listening = true;
    Health::OnSomeDeath.Add(&ActiveEventsDropManager::OnSomeDeath);
}

void ActiveEventsDropManager::OnEndEvent() {
    State& s = S();
    DropSearcherManager::BlockDrop = false;
    if (!s.listening) return;
    s.listening = false;
    Health::OnSomeDeath.Remove(&ActiveEventsDropManager::OnSomeDeath);
}

void ActiveEventsDropManager::OnSomeDeath(Health& health, int id) {
    const auto* slots = EntitiesDataManager::FindComponent<DropLootSlotDataComponent>(id);
    if (!slots) return;
    const LocalUnitDropManager::Worth worth = LocalUnitDropManager::WorthOf(health);
    for (const DropLootData& drop : slots->DropLootDatas) {
        DropLootSourceData source;
        source.Type = DropLootSourceType::Admin;
        source.DropLootData = drop;
        source.Health = &health;
        source.Position = health.GetTransform().Position();
        source.UnitNetWorth = worth.unitNetWorth;
        source.ZoneNetWorth = worth.zoneNetWorth;
        source.ResourceCoef = worth.resourceCoef;
        const DropRoll roll = DropManager::CalculateDrop(drop, source);
        if (!roll.first) continue;
        for (const auto& [entity, count] : roll.second) S().tempLoot[entity] += count;
    }
}

} // namespace game
