// The fights of one arena attempt: the place, the seeded waves of the level, packs spawned where the camera does
// not look, and the count of who is left.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/travel/arena/FastArenaData.h"

namespace engine {
class Transform;
} // namespace engine

namespace game {

class DungeonArea;
class Health;
class PlayerCheckPoint;
class PlayerTeleport;

/// One arena place: where enemies appear, where boosters stand and where the hero arrives.
class FastArena final : public engine::Component {
public:
    static void Describe(engine::Type<FastArena>& type);

    engine::Ref<engine::Transform> spawnPointsParent;
    engine::Ref<engine::Transform> boosterPositionsParent;
    engine::Ref<engine::Transform> playerSpawnPoint;

    /// Every object below the parent, at any depth, in hierarchy order.
    const std::vector<engine::Ref<engine::Transform>>& GetAllSpawnPositions();
    const std::vector<engine::Ref<engine::Transform>>& GetAllBoostersPositions();
    engine::Transform* PlayerSpawnPoint() const { return playerSpawnPoint.Get(); }

private:
    void Gather();

    std::vector<engine::Ref<engine::Transform>> spawnPositions;
    std::vector<engine::Ref<engine::Transform>> boosterPositions;
    bool gathered = false;
};

/// An enemy the arena can send, by its unit entity id.
struct FastArenaUnitTemplate {
    int UnitId = 0;
    std::string Template;

    static void Describe(engine::Type<FastArenaUnitTemplate>& type);
};

/// Nothing of it is saved. The seed alone decides the waves and their order; the place, the spawn points and the
/// boosters come from the engine's generator and differ between attempts.
class FastArenaSpawnerController final : public engine::Component {
public:
    static void Describe(engine::Type<FastArenaSpawnerController>& type);

    /// Seconds from the start to the first wave.
    static constexpr float kFirstBreak = 3;
    /// Seconds between spawn-point checks.
    static constexpr float kPointsCheck = 0.5f;
    /// Metres the arena's enemies search for the hero.
    static constexpr float kSearchRadius = 50;
    /// Chance multiplier of the loot an enemy shows above it.
    static constexpr float kLootChance = 0.3f;
    /// Game seconds a fallen enemy lies before it goes.
    static constexpr float kCorpseSeconds = 2;
    static constexpr int kSeedRange = 100000;

    engine::Ref<DungeonArea> dungeonArea;
    /// -1 plays the level's waves; otherwise every wave is the settings wave at this index.
    int testWaveIndex = -1;
    std::vector<engine::Ref<FastArena>> arenas;
    std::vector<FastArenaUnitTemplate> units;

    void Initialization(engine::Callback<Health&> onUnitDeath, engine::Callback<> onUnitsOver,
                        engine::Callback<> onWaveStart, engine::Callback<> onWaveEnd);
    /// Starts the attempt at the manager's level; a seed of 0 draws one. Returns the seed used.
    int StartSpawn(int seed);
    /// Into the current place's arrival point, or back to the hero's last check-point.
    void TeleportPlayer(bool toArena);
    /// Removes every enemy still standing, with no kill and no drop, and calls nothing.
    void StopSpawn();

    int UnitsCountInWave() const;
    static int GetWaveUnitsCount(const FastArenaWaveData& wave);
    static int GetPackUnitsCount(const UnitsPack& pack) { return pack.Count(); }
    int LiveUnitsCount() const { return static_cast<int>(liveUnits.size()); }
    const std::vector<FastArenaWaveData>& CurrentWaves() const { return currentWaves; }
    int CurrentWaveIndex() const { return currentWaveIndex; }
    FastArena* CurrentArena() const { return currentArena.Get(); }
    int AllUnitsCount() const { return allUnitsCount; }
    int LeftAllUnitsCount() const { return leftAllUnitsCount; }
    int LeftInWaveUnitsCount() const { return leftInWaveUnitsCount; }
    bool IsWorkNow() const { return isWorkNow; }
    /// Replaces the settings' waves for this spawner; for benchmarks and tests.
    void SetWaves(std::vector<FastArenaWaveData> waves) {
        wavesCache = std::move(waves);
        wavesSet = true;
    }
    /// The waves a seed gives at a level, in play order.
    static std::vector<FastArenaWaveData> ChooseWaves(const std::vector<FastArenaWaveData>& waves,
                                                      FastArenaWaveType type, int level, int count, std::uint32_t seed);

private:
    void EveryFrame() override;
    void WhenDestroyed() override;
    engine::Routine CheckPointsLoop();
    void CheckSpawnPoints();
    engine::Vec3 DrawSpawnPosition();
    void TrySpawnPack();
    void SpawnUnit(int unitId, engine::Vec3 position, const FastArenaWaveData& wave);
    void OnUnitDeath(Health& health);
    void ReadDeveloperKeys();

    engine::Callback<Health&> onUnitDeath;
    engine::Callback<> onUnitsOver;
    engine::Callback<> onWaveStart;
    engine::Callback<> onWaveEnd;
    engine::OrderedMap<int, std::string> templates;
    std::vector<FastArenaWaveData> wavesCache;
    engine::Ref<FastArena> currentArena;
    std::vector<engine::Ref<engine::Transform>> allSpawnPositions;
    std::vector<engine::Ref<engine::Transform>> availableSpawnPositions;
    std::vector<FastArenaWaveData> currentWaves;
    std::vector<engine::Ref<Health>> liveUnits;
    engine::Ref<PlayerCheckPoint> playerCheckPoint;
    engine::Ref<PlayerTeleport> playerTeleport;
    engine::RoutineId pointsRoutine{};
    int currentWaveIndex = 0;
    int currentPackIndex = 0;
    int allUnitsCount = 0;
    int leftAllUnitsCount = 0;
    int leftInWaveUnitsCount = 0;
    float waveBreakTime = 0;
    float nextSpawnDelay = 0;
    bool isWorkNow = false;
    bool blockOnDeathEvent = false;
    bool wavesSet = false;
};

} // namespace game
