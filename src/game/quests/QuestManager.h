// The quest chain of each world and the player's progress along it. For now: the progress record that every
// save holds, which is also what marks a save document as valid.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"

namespace game {

/// One quest's progress.
struct QuestSaveData {
    int QuestId = 0;
    int Count = 0;
    bool IsCompleted = false;
    bool IsGetReward = false;

    static void Describe(engine::Type<QuestSaveData>& type);
};

/// One world's progress; the world is the key of the map it is stored in.
struct QuestsSave {
    /// Never assigned: the map key identifies the world.
    int WorldId = 0;
    int CurrentQuestIndex = 0;
    /// One record per quest that has been current, in that order.
    std::vector<QuestSaveData> Quests;

    static void Describe(engine::Type<QuestsSave>& type);
};

/// Static. The record is loaded on first use and written under "QuestManagerSave" at every save event, even
/// when nothing changed, because its presence is what makes a save document valid.
class QuestManager {
public:
    static constexpr std::string_view SaveKey = "QuestManagerSave";

    /// Loads the record once; a second call does nothing.
    static void Initialization();
    /// Stores the record in the save store (memory only until SaveAll).
    static void Save();
    /// World id -> progress, owned by the manager for the run.
    static engine::OrderedMap<int, QuestsSave>& SaveData();
    /// Forgets the loaded record; the next use reads the store again. For tests.
    static void Reset();
};

} // namespace game
