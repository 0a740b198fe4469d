// The level counter, its two save keys, and which scene each level plays in.
#pragma once

#include <string>

namespace game {

struct LevelResult;

/// A static service that loads its counters and joins the save event on first use.
class LevelsManager {
public:
    static constexpr const char* CurrentLevelKey = "LevelsManager_CurrentLevel";
    static constexpr const char* CurrentZoneKey = "LevelsManager_CurrentZone";
    /// The highest level with a scene of its own; later levels loop over the last few.
    static constexpr int maxLevel = 4;

    /// Counts from 0; loaded from the save on first use.
    static int CurrentLevel();
    static int CurrentZone();
    static int MaxLevel() { return maxLevel; }
    /// One level on, unless a bonus level is being played.
    static void SetNextLevel();
    static void SetLevel(int level);
    static void SetZone(int zoneId);

    /// The scene number of the current or the given level: 0..4 as they are, then 2, 3, 4, 2, 3, 4 ...
    static int GetLevelId();
    static int GetLevelId(int level);
    static std::string GetMainSceneName();
    static std::string GetLevelSceneName();
    /// "Level<n>b" when the previous level has a bonus, else empty.
    static std::string GetBonusLevelSceneName();
    static bool IsNextLevelBonus();
    static int GetSoftCount();
    static std::string GetLevelNameIndex();

    /// Handlers of the level result and of the save event.
    static void OnLevelResultReady(const LevelResult& result);
    static void OnSave();
    static void Load();
    /// Forgets the counters and the subscriptions; the next use reads the store again. For tests.
    static void ResetForTests();
};

} // namespace game
