// The three states a fighter that is not the hero moves between.
#pragma once

#include "engine/reflect/Type.h"

namespace game {

/// Inactive (new or dead), fighting a target, or searching for one.
ENGINE_ENUM(BattleUnitState, int, None = 0, Battle = 1, Idle = 2);

} // namespace game
