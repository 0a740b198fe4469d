/*
 * Lays a flat square of ground and scatters agents over it, all sent to one target. The ground is
 * baked as soon as it is made, and walkers are placed at height 0, level with its top.
 */
#include "engine/navigation/OpenField.h"

#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr float kGroundThickness = 0.5f;
// Agents start this far in from the field's edge.
constexpr float kEdgeMargin = 2.0f;

} // namespace

Object& BuildOpenField(float size) {
    Object& ground = Object::Create("Field");
    // The slab's centre lies half its thickness below the origin, so it spans y from -0.5 to 0.
    ground.Add<NavSurface>().SetSlab(Vec3(0, -kGroundThickness * 0.5f, 0), Vec3(size, kGroundThickness, size));
    Navigation::Bake();
    return ground;
}

std::vector<NavAgent*> AddConvergingAgents(int count, float fieldSize, Vec3 target, std::uint64_t seed) {
    Random random(seed);
    // A field of 20 metres gives 8, so walkers start between -8 and 8 on both x and z.
    const float half = fieldSize * 0.5f - kEdgeMargin;
    std::vector<NavAgent*> agents;
    for (int i = 0; i < count; ++i) {
        Object& walker = Object::Create("Walker");
        walker.GetTransform().SetPosition(Vec3(random.Range(-half, half), 0, random.Range(-half, half)));
        NavAgent& agent = walker.Add<NavAgent>();
        agent.SetDestination(target);
        agents.push_back(&agent);
    }
    return agents;
}

} // namespace engine
