/*
 * Gathers what enemies would have dropped while an active event runs. Init hooks the static events
 * of ActiveEvents: a start blocks ordinary drops and listens for deaths, and either kind of end
 * undoes both. The sums outlive the end, because ActiveEvents reads them through GetFinishLoot
 * when the prize is taken and then calls ClearLoot.
 */
#include "game/travel/events/ActiveEventsDropManager.h"

#include "game/base/loot/DropManager.h"
#include "game/base/loot/DropRecords.h"
#include "game/base/loot/DropSearcherManager.h"
#include "game/combat/health/Health.h"
#include "game/travel/events/ActiveEvents.h"

namespace game {

namespace {

struct State {
    engine::OrderedMap<int, int> tempLoot;
    // True exactly while OnSomeDeath is subscribed to Health.
    bool listening = false;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

} // namespace

void ActiveEventsDropManager::Init() {
    // Each Remove before its Add keeps a repeated Init from subscribing a handler twice, which
    // would run it twice per event.
    ActiveEvents::OnStartEvent.Remove(&ActiveEventsDropManager::OnStartEvent);
    ActiveEvents::OnStartEvent.Add(&ActiveEventsDropManager::OnStartEvent);
    ActiveEvents::OnFinishEvent.Remove(&ActiveEventsDropManager::OnEndEvent);
    ActiveEvents::OnFinishEvent.Add(&ActiveEventsDropManager::OnEndEvent);
    ActiveEvents::OnFailedEvent.Remove(&ActiveEventsDropManager::OnEndEvent);
    ActiveEvents::OnFailedEvent.Add(&ActiveEventsDropManager::OnEndEvent);
    S().tempLoot.Clear();
}

// The reference points into the live state: ClearLoot empties it and Reset leaves it dangling.
const engine::OrderedMap<int, int>& ActiveEventsDropManager::GetFinishLoot() { return S().tempLoot; }

void ActiveEventsDropManager::ClearLoot() { S().tempLoot.Clear(); }

void ActiveEventsDropManager::Reset() {
    // Unsubscribes before the delete; a later death would otherwise build a new state through S()
    // and gather into it.
    if (state && state->listening) Health::OnSomeDeath.Remove(&ActiveEventsDropManager::OnSomeDeath);
    delete state;
    state = nullptr;
}

void ActiveEventsDropManager::OnStartEvent() {
    State& s = S();
    s.tempLoot.Clear();
    DropSearcherManager::BlockDrop = true;
    // A second start without an end between them must not subscribe again, or each death would be
    // counted twice.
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
    for (const DropLootSourceData& source : DropSearcherManager::DeathSources(health, id)) {
        const DropRoll roll = DropManager::CalculateDrop(source.DropLootData, source);
        if (!roll.first) continue;
        // Adds up over all deaths: a drop of 2 and a later one of 3 of the same entity leave 5.
        for (const auto& [entity, count] : roll.second) S().tempLoot[entity] += count;
    }
}

} // namespace game
