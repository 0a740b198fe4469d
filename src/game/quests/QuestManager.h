// The quest chain of each world and the player's progress along it. Everything in the game reports here through
// Event; the manager counts, completes and tells its listeners, but never moves on by itself: the quest panel
// takes the reward and moves the chain.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Object.h"
#include "game/quests/engine/QuestData.h"
#include "game/quests/engine/QuestSave.h"
#include "game/quests/events/QuestEvents.h"

namespace game {

class QuestTarget;
class QuestTargets;

/// Static; the current world is GameManager::WorldId, read afresh by every operation. Listeners may call back in:
/// one reported event can complete, reward and advance several quests before Event returns.
class QuestManager {
public:
    static constexpr std::string_view SaveKey = "QuestManagerSave";
    /// Game-time seconds from the first use to the check that starts a fresh game's first quest.
    static constexpr float kFirstStartDelay = 1;

    /// The quest and CurrentQuestIndex, which still points at it. Each listener runs on its own.
    static inline engine::Event<const QuestData&, int> OnCompleteQuest;
    /// After a move, and once for the first quest of a fresh game.
    static inline engine::Event<const QuestData&, int> OnStartNewQuest;
    static inline engine::Event<int> OnTakeQuestReward;
    /// After a check that did not complete the quest but saw its count move or a counted event.
    static inline engine::Event<const QuestData&, const QuestSaveData&> OnUpdateQuest;
    /// A target came or went.
    static inline engine::Event<> OnUpdateTargets;

    /// Once per run: chains, the save, the save listener, the target registry, the first-start check.
    static void Initialization();

    /// Null without a chain for this world, past its end, or for an entry that is not a quest.
    static const QuestData* GetCurrentQuestData();
    /// 0 when there is no current quest.
    static int GetCurrentQuestId();
    /// Creates the world's record when missing.
    static int GetCurrentQuestIndex();
    /// Appends a fresh record when the current quest has none; null without a current quest. Valid until the next
    /// call into the manager.
    static QuestSaveData* GetCurrentQuestSave();
    /// Only reads: false for a world without a record.
    static bool IsCompleteQuest(int questId);
    /// Only reads: whether any world's record marks the quest completed (for what a quest opens in every world).
    static bool IsCompleteQuestInAnyWorld(int questId);
    /// The current world's chain in playing order; empty without one.
    static const std::vector<int>& CurrentChain();
    static bool IsNextQuestExists();
    /// The events that count for the quest; null for no quest.
    static const QuestEvents* GetEventsForComplete(const QuestData* quest);
    /// The events that name the quest's targets; null for no quest.
    static const QuestEvents* GetEventsForSearch(const QuestData* quest);
    /// True when the count is read from the world rather than summed from events.
    static bool CanAutoComplete(const QuestData& quest);
    static QuestTargets& GetQuestTargetsManager();
    /// Nothing without a current quest. Pointers valid for the frame.
    static std::optional<std::vector<QuestTarget*>> GetCurrentQuestTargets();

    /// Reports an event raised by `go` (may be null); a QuestTarget on `go` replaces the three names of `e`.
    /// Count 0 asks only for a completion check.
    static void Event(QuestEvents& e, engine::Object* go, int count);
    /// An event without a world object: stock changes, upgrades, merges, arena wins.
    static void Event(std::string firstName, std::string secondName, std::string eventName, int count,
                      std::string uniqueName = {});
    /// Re-evaluates the current quest; run after anything that may change an auto-counted value.
    static void CheckQuestComplete();
    /// Marks the current quest complete whatever its count; a repeat raises OnCompleteQuest again.
    static void CompleteQuest();
    /// The reward has been granted: marks it taken. Nothing without a current quest.
    static void OnTakeReward();
    /// Checks neither completion nor reward; nothing on the chain's last quest.
    static void MoveToNextQuest();
    static void AddQuestTarget(QuestTarget& target);
    static void RemoveQuestTarget(QuestTarget& target);

    /// Stores the record in the save store (memory only until SaveAll); written at every save event because its
    /// presence marks a save document as valid.
    static void Save();
    /// World id -> progress, owned by the manager for the run.
    static engine::OrderedMap<int, QuestsSave>& SaveData();
    /// Forgets everything; the next use starts again from the store. For tests.
    static void Reset();

private:
    static void FirstStartCheck();
};

} // namespace game
