// The sides of a fight and the kinds of damage; spells aim at sides too.
#pragma once

#include "engine/reflect/Type.h"

namespace game {

/// The side of a health, and the side a spell is aimed at.
ENGINE_ENUM(HealthType, int, None = 0, Ally = 1, Enemy = 2, Neutral = 3, All = 4);

/// Picks the resistance a hit meets; None meets none.
ENGINE_ENUM(DamageType, int, None = 0, Magic = 1, Physic = 2);

} // namespace game
