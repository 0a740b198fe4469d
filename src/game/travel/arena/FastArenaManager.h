// The fast arena's flow: one attempt at the current level from the portal to its win or loss, its dust, and the
// level and seed it remembers.
#pragma once

#include "engine/base/Event.h"
#include "game/travel/arena/FastArenaData.h"

namespace game {

class FastArenaBoosterManager;
class FastArenaSpawnerController;
class Health;

/// A static service for the run. It loads its record on first use; the attempt itself is never saved, so quitting
/// during one ends it without a result and the next run starts idle at the saved level and seed.
class FastArenaManager {
public:
    static constexpr int kBossWaves = 1;
    static constexpr int kDefaultWaves = 3;
    /// Seconds between two waves.
    static constexpr float WaveBreakSeconds = 5;
    /// Game seconds from a win to the hero's way back and the win's dust.
    static constexpr float kWinPayDelay = 2;
    /// Most pieces a dust pack shows.
    static constexpr int kDustPieces = 10;

    static inline engine::Event<> OnArenaStartEvent;
    /// True when won.
    static inline engine::Event<bool> OnArenaEndEvent;
    static inline engine::Event<> OnWaveStartEvent;
    static inline engine::Event<> OnWaveEndEvent;

    /// True from the start of an attempt to its end.
    static bool IsArenaNow();
    /// Starts an attempt at the current level; nothing while one runs or when the scene holds no arena.
    static void StartArena();
    /// Ends the attempt: won when forced (a developer key) or when no enemy of any wave is left.
    static void CheckCompleteLevel(bool forceWin);

    static int ArenaLevel();
    static int RandomSeed();
    static float UnitsPower();
    static float ZoneNetWorthMultiplier();
    static float ResourceCapacityMultiplier();
    static int DustPerUnit();
    static int RewardWindDustCount();
    static FastArenaWaveType LevelType();
    static int WavesCount();
    static const FastArenaData& Data();
    static FastArenaSpawnerController* ArenaSpawner();

    static void Save();
    /// Forgets the record and the settings, as a new process would; for tests.
    static void Reset();

private:
    static void Initialize();
    static void OnUnitDeath(Health& health);
    static void OnUnitsOver();
    static void OnWaveStart();
    static void OnWaveEnd();
    static void OnPlayerDeath(Health& health);
    static void PayWin();
};

} // namespace game
