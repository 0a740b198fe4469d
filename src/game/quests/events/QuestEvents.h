// The four names that tie a quest to what happens in the world.
#pragma once

#include <string>

#include "engine/reflect/Type.h"

namespace game {

/// Made empty by every sender. In a quest's own events a `SecondName` of "0" means any.
struct QuestEvents {
    /// The category: "Resource", "Tile", "Building", "Stock" ...
    std::string FirstName;
    /// The id (decimal) or kind within the category.
    std::string SecondName;
    /// One particular object of the world; empty when not needed.
    std::string UniqueName;
    /// The verb: "Kill", "Open", "Collect" ...
    std::string EventName;

    static constexpr std::string_view AnyName = "0";

    static void Describe(engine::Type<QuestEvents>& type);
};

} // namespace game
