// Where the hero is: the area it was last teleported into.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"

namespace game {

class DungeonArea;

/// Static. Every teleport of the hero sets the area first and then raises the event.
class PlayerTeleport {
public:
    /// Null in the open world.
    static inline engine::Ref<DungeonArea> CurrentDungeon;
    static inline engine::Event<> OnTeleport;
};

} // namespace game
