// Feeds an active event's kill count: drives ordinary spawn zones while it runs and sends what they raise
// straight at the hero.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace game {

class ActiveEventKillThemAll;
class ActiveEvents;
class Health;
class SpawnZone;
class SpawnedUnit;

/// The shared spawn block also holds unrelated zones between its releases while the event runs; stopping clears
/// it for all. A hero who dies during the event finds its enemies gone when he respawns.
class ActiveEventSpawner final : public engine::Component {
public:
    static void Describe(engine::Type<ActiveEventSpawner>& type);

    /// Seconds an enemy keeps the hero as its main target.
    static constexpr float kTargetSeconds = 30;

    std::vector<engine::Ref<SpawnZone>> spawnZones;
    /// Zones that stay blocked until the event is won.
    std::vector<engine::Ref<SpawnZone>> activateAfterComplete;
    engine::Ref<ActiveEventKillThemAll> eventKillThemAll;
    engine::Ref<ActiveEvents> activeEvents;
    /// Seconds between releases of the spawn block.
    float spawnCycleDelay = 10;

    void OnStartEvent();
    void OnStopEvent();
    void Initialization();
    void KillSpawnedUnits();

    bool IsWork() const { return isWork; }
    int LeftSpawnCount() const { return leftSpawnCount; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void StopWork();
    void OnUnitSpawn(SpawnedUnit& unit);
    engine::Routine Pacing();
    bool EventComplete() const;

    engine::Ref<Health> playerHealth;
    engine::RoutineId pacing{};
    int leftSpawnCount = 0;
    bool isWork = false;
    bool waitingRespawn = false;
};

} // namespace game
