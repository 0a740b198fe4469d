// Places that spawn waves of enemies.
#pragma once

#include "engine/base/Event.h"

namespace game {

class SpawnZone {
public:
    /// Raised when every spawn zone is told to stop and remove its units.
    static inline engine::Event<> OnDestroyAll;

    /// Stops every spawn zone and removes the units they spawned; before a level scene is unloaded.
    static void OnDestroyAllSpawns();
};

} // namespace game
