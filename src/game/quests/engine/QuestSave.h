// The player's progress along the quest chains, as it is stored.
#pragma once

#include <vector>

#include "engine/reflect/Type.h"

namespace game {

/// One quest's progress; a new one has the quest's id, count 0 and both flags clear.
struct QuestSaveData {
    int QuestId = 0;
    /// Not clamped: senders may pass any count, negative ones included.
    int Count = 0;
    bool IsCompleted = false;
    /// The reward has reached the stock.
    bool IsGetReward = false;

    static void Describe(engine::Type<QuestSaveData>& type);
};

/// One world's progress; the world is the key of the map it is stored in.
struct QuestsSave {
    /// Never assigned: the map key identifies the world.
    int WorldId = 0;
    /// Index into the world's chain, from 0; it stays on the last quest once the chain is done.
    int CurrentQuestIndex = 0;
    /// One record per quest that has been current, in that order; kept for good.
    std::vector<QuestSaveData> Quests;

    static void Describe(engine::Type<QuestsSave>& type);
};

} // namespace game
