// The fast arena's balance: how hard and how rich each level is, and every wave it can play.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Type.h"
#include "game/core/data/EntityData.h"

namespace game {

ENGINE_ENUM(FastArenaWaveType, int, Default = 0, Boss = 1);
ENGINE_ENUM(FastArenaSpawnType, int, Default = 0, WaitForClear = 1);

/// One pack of a wave: one unit of each of `UnitsIds` in order when that list is not empty, else `UnitsCount` of
/// `UnitId`.
struct UnitsPack {
    int UnitId = 0;
    std::vector<int> UnitsIds;
    int UnitsCount = 0;

    /// How many enemies the pack brings.
    int Count() const { return UnitsIds.empty() ? UnitsCount : static_cast<int>(UnitsIds.size()); }

    static void Describe(engine::Type<UnitsPack>& type);
};

/// One wave the arena can play, and the levels that may play it.
struct FastArenaWaveData {
    /// First level, from 0, that may play it.
    int StartFromArenaLevel = 0;
    /// First level that may no longer play it; 0 means no end.
    int StopFromArenaLevel = 0;
    /// Most enemies of the wave alive at once; every pack must fit in it.
    int MaxUnitsCount = 10;
    /// Seconds between two packs.
    float SpawnDelay = 1;
    /// Kept with the data; the waves do not read it.
    bool CycleSpawn = true;
    std::vector<UnitsPack> Units;
    /// Factor on the level's enemy power.
    float PowerMultiplier = 1;
    FastArenaWaveType WaveType = FastArenaWaveType::Default;
    FastArenaSpawnType SpawnType = FastArenaSpawnType::Default;

    /// True when level `level` of kind `type` may play it.
    bool Fits(FastArenaWaveType type, int level) const;
    /// The label of the wave in lists: its kind, its levels and the short names of its units, each once.
    std::string WaveName() const;

    static void Describe(engine::Type<FastArenaWaveData>& type);
};

/// The arena's settings, one record beside the definitions.
struct FastArenaData final : IEManagerData {
    /// Enemy power multiplier at level 0, and what each level adds.
    float UnitsPowerDefault = 3;
    float UnitsPowerPerLevel = 0.1f;
    /// Growth per level of the dust rewards and of the enemies' net worth and resource capacity.
    float RewardPerLevel = 0.1f;
    int DefaultDustCountWin = 20;
    int DefaultDustCountPerEnemy = 1;
    /// Every this many levels one is a boss level; 0 gives none.
    int BossLevelEveryLevel = 10;
    std::vector<FastArenaWaveData> Waves;

    static void Describe(engine::Type<FastArenaData>& type);
};

/// What the arena remembers, under "FastArenaSave".
struct FastArenaSave {
    static constexpr const char* SAVE_KEY = "FastArenaSave";
    /// The level to play next, from 0; shown plus one.
    int CurrentLevel = 0;
    /// The seed of the current level's choice of waves; 0 until one is drawn.
    int RandomSeed = 0;

    static void Describe(engine::Type<FastArenaSave>& type);
};

} // namespace game
