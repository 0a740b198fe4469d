/*
 * Sends enemies after the hero in pulses while the stock lasts, and keeps the shared spawn flag
 * raised for that time. OnStartWork raises the flag and starts Beacon, whose pulses run
 * CallEnemies and spend the stock. OnStopWork and WhenDestroyed both go through SetCalling, so the
 * count of calling beacons stays right.
 */
#include "game/units/defence/ZombieBeaconDefensiveBuilding.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "game/combat/health/Health.h"
#include "game/combat/targets/TriggerHolder.h"
#include "game/ui/sound/SoundManager.h"
#include "game/units/defence/DefensiveBuildingMain.h"
#include "game/units/search/SearchTarget.h"
#include "game/units/spawn/SpawnZone.h"

namespace game {

ENGINE_REGISTER(ZombieBeaconDefensiveBuilding);

void ZombieBeaconDefensiveBuilding::Describe(engine::Type<ZombieBeaconDefensiveBuilding>& type) {
    using Z = ZombieBeaconDefensiveBuilding;
    type.Base<DefensiveBuildingMechanicBase>();
    type.Field("sound", &Z::sound);
    type.Field("volume", &Z::volume);
    type.Field("particle", &Z::particle);
    type.Field("trigger", &Z::trigger);
}

void ZombieBeaconDefensiveBuilding::WhenCreated() {
    if (!trigger) trigger = GetObject().GetInChildren<TriggerHolder>(true);
}

// Leaving the station while the beacon works would otherwise leave every later zone spawning without the hero.
// Only the shared flag is cleared: the building's record keeps its stock for the next visit.
void ZombieBeaconDefensiveBuilding::WhenDestroyed() {
    SetCalling(false);
    DefensiveBuildingMechanicBase::WhenDestroyed();
}

void ZombieBeaconDefensiveBuilding::OnStartWork() {
    SetCalling(true);
    StopRoutine(beaconRoutine);
    beaconRoutine = StartRoutine(Beacon());
    PlayStartWorkSound();
}

void ZombieBeaconDefensiveBuilding::OnStopWork() {
    SetCalling(false);
    StopRoutine(beaconRoutine);
}

void ZombieBeaconDefensiveBuilding::SetCalling(bool value) {
    // Repeating the same value changes nothing, so a stop followed by destruction lowers the count
    // once, not twice.
    if (value == calling) return;
    calling = value;
    callingBeacons += value ? 1 : -1;
    // With two beacons calling the count is 2; when one stops it falls to 1 and the flag stays set
    // for the other.
    SpawnZone::IgnoreTriggerSpawn = callingBeacons > 0;
}

engine::Routine ZombieBeaconDefensiveBuilding::Beacon() {
    // A stock of 3 gives three pulses. Each shows its effect first, then waits, and only then
    // calls.
    while (buildingMain && buildingMain->GetResourceCount() > 0) {
        if (particle) particle->Play();
        if (!sound.empty()) SoundManager::PlaySound(sound, false, false, 1, false, volume);
        co_await engine::Seconds(PULSE_PERIOD);
        CallEnemies();
        // The unit is spent even when CallEnemies found nobody or the hero is dead. The frame is
        // tested again because it may have gone during the wait.
        if (buildingMain) buildingMain->TakeResource(1);
    }
}

void ZombieBeaconDefensiveBuilding::CallEnemies() {
    Health* hero = Health::PlayerHealth();
    if (!trigger || !hero || hero->IsDeath()) return;
    TargetQuery query;
    query.customRadius = CALL_RADIUS;
    query.orderByDistance = true;
    query.orderByInBattleCondition = true;
    query.checkWalls = true;
    for (const TargetCandidate& candidate : trigger->GetTriggersHealths(query)) {
        Health* enemy = candidate.health.Get();
        if (!enemy || enemy->IsDeath() || enemy->HealthType != HealthType::Enemy) continue;
        // Sorting only sets the order here: each living enemy the query returns is turned on the
        // hero, and one without a SearchTarget is passed over.
        if (auto* search = enemy->GetObject().GetInChildren<SearchTarget>(true))
            search->SetMainTarget(*hero, CALL_TIME, true);
    }
}

} // namespace game
