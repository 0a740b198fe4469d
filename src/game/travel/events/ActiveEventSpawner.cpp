/*
 * Drives spawn zones while a kill event runs. OnStartEvent lifts the zones' usual limits, listens
 * for their spawns and starts the Pacing loop; each counted spawn is sent after the hero and sets
 * a block shared by all zones, which Pacing lifts at intervals. OnStopEvent undoes this through
 * StopWork and, if the hero is dead, leaves the clearing of units to his respawn. A second group
 * of zones stays blocked outside the event until it has been completed.
 */
#include "game/travel/events/ActiveEventSpawner.h"

#include "engine/scene/Object.h"
#include "game/combat/health/Health.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/death/PlayerDeath.h"
#include "game/travel/events/ActiveEventKillThemAll.h"
#include "game/travel/events/ActiveEvents.h"
#include "game/units/search/SearchTarget.h"
#include "game/units/spawn/SpawnZone.h"
#include "game/units/spawn/SpawnedUnit.h"

namespace game {

ENGINE_REGISTER(ActiveEventSpawner);

void ActiveEventSpawner::Describe(engine::Type<ActiveEventSpawner>& type) {
    type.Field("spawnZones", &ActiveEventSpawner::spawnZones);
    type.Field("activateAfterComplete", &ActiveEventSpawner::activateAfterComplete);
    type.Field("eventKillThemAll", &ActiveEventSpawner::eventKillThemAll).Required();
    type.Field("activeEvents", &ActiveEventSpawner::activeEvents).Required();
    type.Field("spawnCycleDelay", &ActiveEventSpawner::spawnCycleDelay);
    type.Action("OnStartEvent", &ActiveEventSpawner::OnStartEvent);
    type.Action("OnStopEvent", &ActiveEventSpawner::OnStopEvent);
}

void ActiveEventSpawner::WhenCreated() {
    if (PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack())
        if (Health* health = hero->GetObject().Get<Health>()) playerHealth = *health;
    if (activeEvents) activeEvents->OnInitialization.Add({this, &ActiveEventSpawner::Initialization});
}

// A missing activeEvents reads as not complete, which keeps the activateAfterComplete zones
// blocked.
bool ActiveEventSpawner::EventComplete() const { return activeEvents && activeEvents->IsComplete(); }

void ActiveEventSpawner::Initialization() {
    const bool blocked = !EventComplete();
    for (const engine::Ref<SpawnZone>& zone : activateAfterComplete)
        if (zone) zone->BlockCurrentAutoSpawn = blocked;
}

void ActiveEventSpawner::OnStartEvent() {
    // A restart first unhooks the previous run, otherwise each zone would hold the spawn handler
    // twice and one unit would use up two of leftSpawnCount.
    if (isWork) StopWork();
    // Open for the length of the event whatever its completion state; StopWork sets the block
    // anew.
    for (const engine::Ref<SpawnZone>& zone : activateAfterComplete)
        if (zone) zone->BlockCurrentAutoSpawn = false;
    isWork = true;
    leftSpawnCount = eventKillThemAll ? eventKillThemAll->NeedKillCount() : 0;
    for (const engine::Ref<SpawnZone>& zone : spawnZones) {
        if (!zone) continue;
        zone->OnSpawnEvent.Add({this, &ActiveEventSpawner::OnUnitSpawn});
        zone->IgnoreCooldown = true;
        zone->IgnoreCurrentTriggerSpawn = true;
        // Units already in the zone go through the same path as new ones: with 10 kills needed and
        // 3 standing, 7 spawns are left to count.
        const std::vector<engine::Ref<SpawnedUnit>> standing = zone->GetSpawnedUnits();
        for (const engine::Ref<SpawnedUnit>& unit : standing)
            if (unit) OnUnitSpawn(*unit);
    }
    // Any earlier loop is stopped first, so that two of them never lift the block at different
    // beats.
    if (pacing) StopRoutine(pacing);
    pacing = StartRoutine(Pacing());
}

void ActiveEventSpawner::OnUnitSpawn(SpawnedUnit& unit) {
    // Once the count is used up, further units are neither sent after the hero nor cause a block.
    if (leftSpawnCount <= 0) return;
    --leftSpawnCount;
    if (Health* hero = playerHealth.Get())
        if (auto* search = unit.GetObject().Get<SearchTarget>()) search->SetMainTarget(*hero, kTargetSeconds, true);
    // Static, so one spawn holds back automatic spawning in every zone until Pacing next lifts it.
    SpawnZone::BlockAutoSpawn = true;
}

// The loop has no end of its own and must be stopped from outside. It keeps its own beat whatever
// spawns: with a delay of 5 seconds, a block set at second 4 is lifted 1 second later. Waiting
// comes first, so a block set by units already standing at the start lasts one full delay.
engine::Routine ActiveEventSpawner::Pacing() {
    while (true) {
        co_await engine::Seconds(spawnCycleDelay);
        SpawnZone::BlockAutoSpawn = false;
    }
}

void ActiveEventSpawner::OnStopEvent() {
    // With the hero dead, the remaining units stay until he respawns. The flag prevents a second
    // subscription if the event stops again before that.
    if (const Health* hero = playerHealth.Get(); hero && hero->IsDeath() && !waitingRespawn) {
        waitingRespawn = true;
        PlayerDeath::OnPlayerRespawn.Add({this, &ActiveEventSpawner::KillSpawnedUnits});
    }
    StopWork();
}

// Also on the way out with the station: zones unloaded with it are skipped, and the shared block is cleared.
void ActiveEventSpawner::StopWork() {
    if (spawnZones.empty() || !isWork) return;
    // Read at the moment of stopping, so activeEvents must already report completion by then, or
    // the zones are blocked again after a win.
    const bool blocked = !EventComplete();
    for (const engine::Ref<SpawnZone>& zone : activateAfterComplete)
        if (zone) zone->BlockCurrentAutoSpawn = blocked;
    for (const engine::Ref<SpawnZone>& zone : spawnZones) {
        if (!zone) continue;
        zone->OnSpawnEvent.Remove({this, &ActiveEventSpawner::OnUnitSpawn});
        zone->IgnoreCooldown = false;
        zone->IgnoreCurrentTriggerSpawn = false;
    }
    isWork = false;
    // The last spawn may have set the block, and with Pacing stopped nothing here would lift it,
    // leaving zones outside this event held back too.
    SpawnZone::BlockAutoSpawn = false;
    if (pacing) StopRoutine(pacing);
    pacing = {};
}

void ActiveEventSpawner::KillSpawnedUnits() {
    // Runs for one respawn only; the next death during an event has to subscribe again.
    if (waitingRespawn) PlayerDeath::OnPlayerRespawn.Remove({this, &ActiveEventSpawner::KillSpawnedUnits});
    waitingRespawn = false;
    for (const engine::Ref<SpawnZone>& zone : spawnZones) {
        if (!zone) continue;
        // A separate list, so the loop stays valid even if a death takes its unit out of the
        // zone's own list.
        const std::vector<engine::Ref<SpawnedUnit>> standing = zone->GetSpawnedUnits();
        for (const engine::Ref<SpawnedUnit>& unit : standing)
            if (unit && unit->Health()) unit->Health()->TechnicDeath();
    }
}

void ActiveEventSpawner::WhenDestroyed() {
    StopWork();
    // The respawn event is static and may still be pending when the spawner goes.
    if (waitingRespawn) PlayerDeath::OnPlayerRespawn.Remove({this, &ActiveEventSpawner::KillSpawnedUnits});
    waitingRespawn = false;
    if (activeEvents) activeEvents->OnInitialization.Remove({this, &ActiveEventSpawner::Initialization});
}

} // namespace game
