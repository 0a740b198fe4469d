// A place that keeps a pack of one kind of enemy alive while the hero is near.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/base/tiles/Tile.h"

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace game {

class Health;
class SpawnPlace;
class SpawnedUnit;
class TriggerHolder;

/// A tile unit. Every spawn tick (0.8 to 1.2 s of game time) it works out how many units it may add and starts
/// one at each free point. A dead unit leaves the zone at once, goes back to its pool 4 s later and gives its slot
/// back only after spawnCooldown ticks.
class SpawnZone final : public engine::Component, public ITileUnit {
public:
    static void Describe(engine::Type<SpawnZone>& type);

    static constexpr float MIN_TICK = 0.8f;
    static constexpr float MAX_TICK = 1.2f;
    /// Game seconds from a unit's death to its return to the pool.
    static constexpr float POOL_DELAY = 4;
    /// Game seconds a spawned unit keeps the hero as its main target.
    static constexpr float TARGET_PLAYER_TIME = 5;
    /// The trigger grows by this much while the hero rages, so that a raging hero draws the dead from farther.
    static constexpr float RAGE_TRIGGER_SCALE = 1.5f;
    /// Lowers a cooldown past any authored length.
    static constexpr float IGNORED_COOLDOWN_STEP = 999999;

    /// Every initialised zone, in initialisation order.
    static const std::vector<engine::Ref<SpawnZone>>& SpawnZones();
    /// Blocks every zone's automatic spawning; direct calls still spawn.
    static inline bool BlockAutoSpawn = false;
    /// Every zone spawns without anyone in its trigger.
    static inline bool IgnoreTriggerSpawn = false;
    /// Raised after any zone's unit is activated.
    static inline engine::Event<SpawnedUnit&> OnSpawnStaticEvent;
    /// Raised when every spawn zone is told to stop and remove its units.
    static inline engine::Event<> OnDestroyAll;

    /// Stops every zone and kills its units; before a level scene is unloaded.
    static void OnDestroyAllSpawns();

    void Initialize() override;
    /// Clears the cooldowns, recomputes the capacity from the living units and starts ticking.
    void StartSpawn();
    /// Stops ticking; with `isDestroy` also kills the units without a kill and forgets them for good.
    void StopSpawn(bool isDestroy);
    /// One unit of spawnId when the zone has capacity and a free point.
    void TrySpawnOne();
    void TrySpawnMax();
    /// One unit of `unitId` at the first free point, capacity or not; an empty `templateName` takes the unit's
    /// own template. A kind without a template starts nothing.
    void Spawn(int unitId, std::string_view templateName = {});
    /// Technical deaths for every unit; their ordinary death handling follows.
    void KillSpawnedUnits();
    const std::vector<engine::Ref<SpawnedUnit>>& GetSpawnedUnits() const { return spawnedUnits; }

    int SpawnId() const { return spawnId; }
    int MaxCount() const { return maxCount; }
    float SpawnCooldown() const { return spawnCooldown; }
    int AvailableSpawnCount() const { return avaliableSpawnCount; }
    bool CanSpawn() const { return canSpawn; }

    Tile* ParentTile() const override { return parentTile.Get(); }
    void SetParentTile(Tile* tile) override { parentTile = tile; }
    engine::Object& UnitObject() override { return GetObject(); }
    int UnitId() const override { return unitId; }
    bool IsUniqueIdByWorld() const override { return isUniqueIdByWorld; }
    TileUnitType GetTileUnitType() const override { return tileUnitType; }

    /// Raised after each of this zone's units is activated.
    engine::Event<SpawnedUnit&> OnSpawnEvent;

    int spawnId = 0;
    int maxCount = 3;
    /// Spawn ticks a dead unit's slot stays blocked.
    float spawnCooldown = 30;
    /// Spawn ticks the zone keeps spawning after the last contact with its trigger.
    float activeTime = 5;
    bool targetPlayerOnSpawn = false;
    engine::Ref<engine::Transform> spawnPlacesParent;
    engine::Ref<engine::Transform> spawnedEnemiesParent;
    engine::Ref<TriggerHolder> triggerHolder;
    bool BlockCurrentAutoSpawn = false;
    bool IgnoreCooldown = false;
    bool IgnoreCurrentTriggerSpawn = false;
    int unitId = 0;
    bool isUniqueIdByWorld = false;
    TileUnitType tileUnitType = TileUnitType::Enemy;

private:
    void WhenDestroyed() override;
    void EveryFixedStep() override;
    engine::Routine SpawnCoro();
    void Tick();
    bool MaySpawnByItself() const;
    SpawnPlace* FreePlace() const;
    void OnTriggerStay(engine::Collider& other);
    void OnSpawn(SpawnPlace& place, SpawnedUnit& unit);
    void OnUnitDeath(game::Health& health);
    void OnRageModeStart();
    void OnRageModeStop();

    engine::Ref<Tile> parentTile;
    std::string cachedPrefab;
    std::vector<engine::Ref<SpawnPlace>> spawnPlaces;
    std::vector<float> spawnCooldowns;
    std::vector<engine::Ref<SpawnedUnit>> spawnedUnits;
    engine::Vec3 defaultTriggerScale{1};
    engine::RoutineId spawnRoutine{};
    int avaliableSpawnCount = 0;
    float curretActiveTime = 0;
    bool canSpawn = false;
    bool spawning = false;
    bool initialized = false;
    /// False after StopSpawn(true): the zone holds no units any more and spawns nothing.
    bool hasUnitList = false;
};

} // namespace game
