// One point of a spawn zone where a unit climbs out of the ground.
#pragma once

#include <string_view>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"
#include "game/core/time/DelayCallManager.h"

namespace engine {
class Transform;
}

namespace game {

class SpawnedUnit;
class SpawnZone;

/// Busy from the start of an emerge until afterSpawnDelay seconds after the unit is handed over. All waits are
/// on game time.
class SpawnPlace final : public engine::Component {
public:
    static void Describe(engine::Type<SpawnPlace>& type);

    /// The animator's float that picks the emerge, and the trigger that plays it.
    static constexpr std::string_view SpawnAnimationId = "SpawnAnimationId";
    static constexpr std::string_view SpawnAnimation = "SpawnAnimation";

    /// Places the unit and plays its emerge; does nothing while the point is busy.
    void StartSpawn(SpawnedUnit& unit);
    /// The owner's hand-over at the end of an emerge, replacing any earlier one.
    void SetOwner(SpawnZone* zone, engine::Callback<SpawnPlace&, SpawnedUnit&> onEndSpawn);

    bool IsSpawnNow() const { return isSpawnNow; }
    int AnimationId() const { return animationId; }
    SpawnedUnit* CurrentSpawnedUnit() const { return currentSpawnedUnit.Get(); }

    /// Where and facing which way the unit emerges; the point itself when not set.
    engine::Ref<engine::Transform> spawnPoint;
    /// Seconds of the emerge; the unit is handed over when it ends.
    float spawnTime = 1;
    /// Seconds the point stays busy after the hand-over.
    float afterSpawnDelay = 1;
    int animationId = 0;
    engine::SceneEvent<> onStartSpawnSceneEvent;
    engine::SceneEvent<> onEndSpawnSceneEvent;

private:
    void WhenDestroyed() override;
    void EndSpawn();
    void Free() { isSpawnNow = false; }

    engine::Ref<SpawnZone> spawnZone;
    engine::Ref<SpawnedUnit> currentSpawnedUnit;
    engine::Callback<SpawnPlace&, SpawnedUnit&> onEndSpawn;
    DelayCallData delayOnEndSpawnData;
    DelayCallData afterSpawnDelayData;
    bool isSpawnNow = false;
};

} // namespace game
