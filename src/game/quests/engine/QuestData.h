// The authored quests: one definition per quest and one chain per world.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "game/base/costs/Cost.h"
#include "game/core/data/EntityData.h"
#include "game/quests/events/QuestEvents.h"

namespace game {

/// How the values of several targets make the count of a quest that reads the world.
ENGINE_ENUM(CountingType, int, Max = 0, Sum = 1);

/// The definition record of a Quest entity; read-only at run time.
struct QuestData final : IEntityComponent {
    /// Fixed: saves and the features that gate on quests know the quest by it.
    int QuestId = 0;
    /// Sprite name.
    std::string Icon;
    /// Shown as it stands, no lookup in the text table.
    std::string MainQuestName;
    /// Kept for authors; never shown.
    std::string Name;
    /// Shown as it stands.
    std::string Description;
    /// Names the targets in the world and, unless overridden, the events that count.
    game::QuestEvents QuestEvents;
    /// Never completes early because its targets can no longer be reached.
    bool IgnoreCanComplete = false;
    /// The dungeon entrance that guidance points at when no target is found; 0 for none.
    int DungeonTargetId = 0;
    /// The unique name only finds targets; counting matches on the second name.
    bool UniqueNameOnlyForSearch = false;
    bool OverrideQuestEventsForComplete = false;
    /// The events that count, when OverrideQuestEventsForComplete is set.
    game::QuestEvents QuestEventsForComplete;
    /// The count is read from the world at every check instead of summed from events.
    bool AutoComplete = false;
    /// Guidance picks the target again once a second while the quest runs.
    bool UpdateTarget = false;
    bool NeedArrow = false;
    /// From the target's position to the arrow's point, in world units.
    engine::Vec3 ArrowOffset{0, 0, 0};
    /// The count at which the quest is complete.
    int Count = 0;
    game::CountingType CountingType = game::CountingType::Max;
    game::CostData Reward;

    static void Describe(engine::Type<QuestData>& type);
};

/// One world's chain: quest entity ids in the order they are played.
struct QuestsHolder {
    int WorldId = 0;
    std::vector<int> Quests;

    static void Describe(engine::Type<QuestsHolder>& type);
};

/// The settings record of the quests. A world id appears at most once; a repeat is reported and ignored.
struct QuestManagerData final : IEManagerData {
    std::vector<QuestsHolder> QuestsHolders;

    static void Describe(engine::Type<QuestManagerData>& type);
};

} // namespace game
