// What content-check finds wrong around the camp fires: a guard that comes back after its countdown, posted where
// it sees a hero who sits beside the fire.
#pragma once

#include <vector>

#include "engine/base/Value.h"

namespace game {

/// How far from a fire a resting hero may sit, in metres.
inline constexpr float kRestingSpotReach = 2;

/// Reports, at the guard's line, every tile enemy with a respawn time whose post (its beat's centre for a patrol)
/// lies within its sight (its search radius, the beat's radius added) plus `kRestingSpotReach` of a camp fire in
/// `scene`, a scene file's list of root objects. Positions add up the objects' `at` offsets, turned by the
/// parents' rotations; fields missing on an object are read from its templates.
void CheckRestingPlaces(const engine::Value& scene, std::vector<engine::ContentError>& errors);

} // namespace game
