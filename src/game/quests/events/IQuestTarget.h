// What a world object tells the quests about its own goal.
#pragma once

#include <string>

namespace game {

/// Implemented by the component that owns the goal (a tile, a building, a cage ...), on the object that carries
/// the QuestTarget.
class IQuestTarget {
public:
    virtual ~IQuestTarget() = default;
    /// How far the goal has got for this event name; read by quests that count from the world.
    virtual int GetEventValue(const std::string& eventName) = 0;
    /// False once the goal for this event name is reached or gone for good.
    virtual bool CanComplete(const std::string& eventName) = 0;
};

} // namespace game
