// What a quest asks of an object in the world that it counts or waits for.
#pragma once

#include <string_view>

namespace game {

/// Implemented by world objects that quests aim at (a tile, a resource node, a building).
class IQuestTarget {
public:
    virtual ~IQuestTarget() = default;
    /// The object's current value for the named event; 0 for names it does not know.
    virtual int GetEventValue(std::string_view eventName) = 0;
    /// False when the object can never again produce the named event, so a quest on it cannot be finished.
    virtual bool CanComplete(std::string_view eventName) = 0;
    /// A general source (a body's health, a station's countdown) yields to any other source on the same object.
    virtual bool IsGeneralSource() const { return false; }
};

} // namespace game
