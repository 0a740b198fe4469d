// The quest-facing seam of world objects: the events they report and the quest state they wait for.
#pragma once

#include <string>

#include "engine/base/Event.h"

namespace engine {
class Object;
}

namespace game {

/// One report of something done in the world, named in three parts ("Tile", "Tile_12_3", "Open").
struct QuestEventData {
    std::string FirstName;
    std::string SecondName;
    std::string EventName;
    int Count = 0;
    /// The object the event happened to; may be null.
    engine::Object* Source = nullptr;
};

/// Static. The quest manager listens to OnEvent and answers the two queries; until it does, no quest is complete
/// or current, and reports go nowhere.
class QuestEvent {
public:
    /// Raised on the reporter's stack, once per report.
    static inline engine::Event<const QuestEventData&> OnEvent;
    /// Raised when the reward of a quest has been taken, with the quest id.
    static inline engine::Event<int> OnRewardTaken;
    /// Raised when a quest becomes the current one, with the quest id.
    static inline engine::Event<int> OnNewQuest;
    /// Bound by the quest manager: whether the quest with this id is complete in the current world.
    static inline bool (*IsComplete)(int questId) = nullptr;
    /// Bound by the quest manager: whether the quest with this id is the current one.
    static inline bool (*IsCurrent)(int questId) = nullptr;

    static void Report(std::string firstName, std::string secondName, std::string eventName, int count,
                       engine::Object* source) {
        OnEvent.Raise(QuestEventData{std::move(firstName), std::move(secondName), std::move(eventName), count, source});
    }
    static bool Complete(int questId) { return IsComplete && IsComplete(questId); }
    static bool Current(int questId) { return IsCurrent && IsCurrent(questId); }
};

} // namespace game
