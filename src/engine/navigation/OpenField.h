// A crowd scenario built by code: an open square field and agents converging on one point of it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Object;
class NavAgent;

/// An open square of ground, `size` metres a side, centred on the origin, in the active scene; baked at once.
Object& BuildOpenField(float size);

/// `count` agents scattered over the field by `seed`, each already walking to `target`.
std::vector<NavAgent*> AddConvergingAgents(int count, float fieldSize, Vec3 target, std::uint64_t seed);

} // namespace engine
