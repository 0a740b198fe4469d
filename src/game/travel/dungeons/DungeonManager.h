// The rules every dungeon shares: which entrance is which, which levels may be entered, what they pay, and the
// start, finish, leave and reward of a run.
#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "game/travel/dungeons/DungeonData.h"

namespace game {

class DungeonArea;
class DungeonBase;
class DungeonLoader;

/// One dungeon's progress. Levels up to ProgressLevel are unlocked, those below it completed.
struct DungeonSaveData {
    int ProgressLevel = 0;
    /// Unix seconds of the run's first entry; 0 when no run is going. The cooldown counts from it.
    double EnterTime = 0;
    /// The level the running run is bound to; -1 for none.
    int CurrentSelectedLevel = -1;
    bool CurrentSelectedLevelComplete = false;
    /// The best time of each completed level, seconds.
    engine::OrderedMap<int, float> TimeSpent;
    bool RewardTaken = false;

    static void Describe(engine::Type<DungeonSaveData>& type);
};

/// Every dungeon's record, by dungeon id.
struct DungeonSave {
    static constexpr const char* SaveKey = "Dungeon";
    engine::OrderedMap<int, DungeonSaveData> Dungeons;

    static void Describe(engine::Type<DungeonSave>& type);
};

/// Static. Dungeon ids are the ids of the entrances' objects and of the dungeon definitions.
class DungeonManager {
public:
    static inline engine::Event<int, int> OnStartDungeon;
    /// Dungeon id, level, and whether the level was beaten.
    static inline engine::Event<int, int, bool> OnFinishDungeon;
    static inline engine::Event<int, int> OnTakeReward;

    /// The dungeon whose level the hero was last put into and which has not been finished; 0 for none. Leaving
    /// without finishing keeps it.
    static int CurrentDungeonId();
    static void SetCurrentDungeonId(int id);

    /// Null before the first registry build or for an id no loaded scene has.
    static DungeonBase* GetDungeon(int id);
    static DungeonBase* GetCurrentDungeon();
    /// Every entrance of the loaded scenes, inactive ones too, found anew; also the registry's rebuild.
    static void BuildRegistry();

    /// The definition's record; an empty one for an unknown id.
    static DungeonDataComponent GetDungeonData(int id);
    static DungeonLevelData GetDungeonLevelData(int id, int level);
    /// The level's rewards, resource counts grown for the level unless the level is written out on its own.
    static std::vector<DungeonLevelRewardData> GetDungeonReward(int id, int level);

    /// Seconds until the dungeon resets, never below 0.
    static float GetCooldown(int id);
    static bool HasCooldown(int id);
    static bool NeedResetDungeon(int id) { return !HasCooldown(id); }
    /// While a cooldown runs only the running run's level may be entered.
    static bool CanEnterDungeon(int id, int level);
    /// The running run's level, else the first level not yet completed.
    static int GetDungeonCurrentLevel(int id);
    static bool IsDungeonCompleteLevelProgress(int id, int level);
    static bool IsDungeonLevelProgress(int id, int level);
    static bool IsDungeonCompleteSelectedLevel(int id);
    static bool IsRewardTaken(int id);

    /// Builds or reuses the level; nothing for a level that may not be entered or an entrance with no loader.
    static void StartDungeon(int id, int level);
    /// The loader's callback once the level stands: the hero goes in and the run starts.
    static void OnLoadedDungeon(int id, int level);
    static void FinishDungeon(int id, int level, bool result);
    /// Puts the hero back beside the entrance; the run goes on.
    static void ExitDungeon(int id);
    /// Pays the level's rewards at once; the chest guards against a second opening.
    static void TakeReward(int id, int level, engine::Vec3 chestPosition);
    /// From a dungeon scene as it loads: links its loader and area to the entrance of the id.
    static void UpdateDungeonLoader(int id, DungeonLoader* loader, DungeonArea* area);

    /// A piece of the fortune wheel's craft list of the kind (None: any) and rarity, chosen at random; 0 when
    /// the list holds none.
    static int RandomEquipment(EquipmentType kind, RarityType rarity);

    /// Forgets the registry and the subscriptions; for tests.
    static void Reset();

    /// Names the area the hero stands in after a move (0: no dungeon). Raised on every teleport; whoever aims by
    /// that area calls it first, since the listeners of a teleport are heard in no set order.
    static void OnHeroTeleported(int dungeonId);

private:
    static void SetUp();
    static void GrantEquipment(int id, int count, engine::Vec3 at);
};

/// Static. Owns the "Dungeon" record for the whole run and keeps it up to date from the manager's events; it
/// subscribes before any chest or boss, so they read the record it has just updated.
class DungeonSaveManager {
public:
    /// The dungeon's record, created when missing.
    static DungeonSaveData& GetSave(int id);
    static const engine::OrderedMap<int, DungeonSaveData>& GetSave();
    static void Save();

    /// Ends a run whose cooldown is over; progress and best times stay.
    static void CheckCooldown(int id);
    static void CheckCooldown();
    /// A failed run of a timed dungeon ends its cooldown at once.
    static void RestartDungeon(int id, int level, bool result);

    /// Forgets the record so that the next use loads it again; for tests.
    static void Reset();

private:
    static void SetUp();
    static void HandleStart(int id, int level);
    static void HandleFinish(int id, int level, bool result);
    static void HandleTakeReward(int id, int level);
};

} // namespace game
