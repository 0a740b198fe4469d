// Unique source ids for boosts, effects, auras and casts.
#pragma once

#include <string>
#include <string_view>

namespace game {

/// Static; one counter for every prefix, starting afresh with each run and never saved.
class SourceIdManager {
public:
    /// The prefix followed by the next number; the first id of a run ends in 2.
    static std::string RegisterNewSource(std::string_view prefix = {});
    /// Starts the count again; for tests.
    static void Reset();
};

} // namespace game
