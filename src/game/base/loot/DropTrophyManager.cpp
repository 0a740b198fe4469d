#include "game/base/loot/DropTrophyManager.h"

namespace game {

struct DropTrophyManager::State {
    std::vector<int> trophyEvents{1038, 1039, 1040, 1041};
};

DropTrophyManager::State& DropTrophyManager::S() {
    // Lives for the whole run, like the drop manager that asks for it.
    if (!state) state = new State();
    return *state;
}

const std::vector<int>& DropTrophyManager::TrophyEvents() { return S().trophyEvents; }

void DropTrophyManager::Init() { S(); }

} // namespace game
