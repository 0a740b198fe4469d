// The trophy events the loot system knows of. Trophy hunts are not switched on yet, so nothing here drops anything.
#pragma once

#include <vector>

namespace game {

/// Static; its state is made on first use and lives for the run.
class DropTrophyManager {
public:
    /// The trophy event ids, in the order they are offered.
    static const std::vector<int>& TrophyEvents();
    /// Makes the registry exist; adds no listener.
    static void Init();

private:
    struct State;
    static State& S();
    static inline State* state = nullptr;
};

} // namespace game
