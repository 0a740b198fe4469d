/*
 * Keeps a pooled unit in one of two conditions. From creation it is in the death state with its
 * navigation agent off; Activate links it to its zone and place, scales it and revives it. Death
 * switches the agent off again, and the next Activate on the same object overwrites what the last
 * one set.
 */
#include "game/units/spawn/SpawnedUnit.h"

#include "engine/scene/Object.h"
#include "game/combat/characteristics/CharacteristicsPowerMultiplier.h"
#include "game/combat/health/Health.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/units/afterbattle/AfterBattleBehaviourGoToStartPosition.h"
#include "game/units/battle/BattleUnitBase.h"
#include "game/units/movement/NavMeshMove.h"
#include "game/units/spawn/SpawnPlace.h"
#include "game/units/spawn/SpawnZone.h"

namespace game {

ENGINE_REGISTER(SpawnedUnit);

void SpawnedUnit::Describe(engine::Type<SpawnedUnit>& type) {
    type.Field("unitBase", &SpawnedUnit::unitBase);
    type.Field("afterBattleBehaviour", &SpawnedUnit::afterBattleBehaviour);
    type.Field("prefabComponent", &SpawnedUnit::prefabComponent);
    type.Field("OnActivateSceneEvent", &SpawnedUnit::OnActivateSceneEvent);
    type.Field("OnStartSpawnSceneEvent", &SpawnedUnit::OnStartSpawnSceneEvent);
}

// Once per object, not per reuse: a pooled unit keeps its listener.
void SpawnedUnit::WhenCreated() {
    // References set through the described fields win; the lookup only fills empty ones.
    // afterBattleBehaviour has no such fallback and may stay null.
    if (!prefabComponent) prefabComponent = Get<PrefabComponent>();
    if (!unitBase) unitBase = Get<BattleUnitBase>();
    health = Get<game::Health>();
    if (health) {
        health->SetDeathState(true);
        health->OnDeath.Add({this, &SpawnedUnit::OnDeath});
    }
    if (NavMeshMove* move = Get<NavMeshMove>()) move->DisableAgent();
}

void SpawnedUnit::WhenDestroyed() {
    if (health) health->OnDeath.Remove({this, &SpawnedUnit::OnDeath});
}

void SpawnedUnit::OnDeath(game::Health& dead) {
    (void)dead;
    if (NavMeshMove* move = Get<NavMeshMove>()) move->DisableAgent();
}

void SpawnedUnit::Activate(const TileDataComponent& tileData, SpawnZone* zone, SpawnPlace* place) {
    spawnZone = zone;
    spawnPlace = place;
    auto* multiplier = Get<CharacteristicsPowerMultiplier>();
    // Added on the first activation at most; a reused unit finds the same component and has its
    // three tile values overwritten.
    if (!multiplier) multiplier = &GetObject().Add<CharacteristicsPowerMultiplier>();
    multiplier->Multiplier = tileData.UnitsPowerMultiplier;
    multiplier->ZoneNetWorthMultiplier = tileData.ZoneNetWorthMultiplier;
    multiplier->UnitZoneResourceCapacityMultiplier = tileData.ResourceCapacityMultiplier;
    // Scaling is applied before RestoreHealth below, so the refill comes after the new power is in
    // place.
    multiplier->ApplyMultiplier();
    GetObject().SetActive(true);
    if (NavMeshMove* move = Get<NavMeshMove>()) move->EnableAgent();
    if (unitBase) unitBase->SetState(BattleUnitState::Idle);
    if (health) {
        health->SetDeathState(false);
        health->RestoreHealth();
    }
    // Raised last, so listeners get a unit that is already linked, active and out of the death
    // state.
    OnActivateEvent.Raise(*this);
    OnActivateSceneEvent.Raise();
}

} // namespace game
