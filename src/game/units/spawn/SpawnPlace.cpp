/*
 * Runs one emerge at a time as a chain of delayed calls: StartSpawn places the unit and starts its
 * animation, EndSpawn passes it to the owner's callback, and Free opens the point again.
 * isSpawnNow spans the whole chain, so with the default times of 1 s each the point is busy for 2
 * s.
 */
#include "game/units/spawn/SpawnPlace.h"

#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/units/spawn/SpawnZone.h"
#include "game/units/spawn/SpawnedUnit.h"
#include "game/units/visuals/AnimatorHolder.h"

namespace game {

ENGINE_REGISTER(SpawnPlace);

void SpawnPlace::Describe(engine::Type<SpawnPlace>& type) {
    type.Field("spawnPoint", &SpawnPlace::spawnPoint);
    type.Field("spawnTime", &SpawnPlace::spawnTime);
    type.Field("afterSpawnDelay", &SpawnPlace::afterSpawnDelay);
    type.Field("animationId", &SpawnPlace::animationId);
    type.Field("onStartSpawnSceneEvent", &SpawnPlace::onStartSpawnSceneEvent);
    type.Field("onEndSpawnSceneEvent", &SpawnPlace::onEndSpawnSceneEvent);
}

void SpawnPlace::SetOwner(SpawnZone* zone, engine::Callback<SpawnPlace&, SpawnedUnit&> callback) {
    spawnZone = zone;
    onEndSpawn = callback;
}

void SpawnPlace::WhenDestroyed() {
    // Both pending calls would run on this component, so they must not outlive it.
    delayOnEndSpawnData.Cancel();
    afterSpawnDelayData.Cancel();
}

void SpawnPlace::StartSpawn(SpawnedUnit& unit) {
    if (isSpawnNow) return;
    currentSpawnedUnit = &unit;
    isSpawnNow = true;
    delayOnEndSpawnData.Cancel();
    onStartSpawnSceneEvent.Raise();
    const engine::Transform& point = spawnPoint ? *spawnPoint : GetTransform();
    engine::Transform& body = unit.GetTransform();
    body.SetPosition(point.Position());
    body.SetRotation(point.Rotation());
    if (AnimatorHolder* animator = unit.Get<AnimatorHolder>()) {
        // Set before the trigger, so the emerge it starts already finds the right id.
        animator->SetFloat(SpawnAnimationId, static_cast<float>(animationId));
        animator->SetTrigger(std::string(SpawnAnimation));
    }
    delayOnEndSpawnData = DelayCallManager::DelayCall({this, &SpawnPlace::EndSpawn}, spawnTime);
}

void SpawnPlace::EndSpawn() {
    onEndSpawnSceneEvent.Raise();
    // The unit may have been destroyed while emerging. The hand-over is then skipped, but the
    // point still frees itself below.
    if (SpawnedUnit* unit = currentSpawnedUnit.Get(); unit && onEndSpawn) onEndSpawn(*this, *unit);
    afterSpawnDelayData.Cancel();
    afterSpawnDelayData = DelayCallManager::DelayCall({this, &SpawnPlace::Free}, afterSpawnDelay);
}

} // namespace game
