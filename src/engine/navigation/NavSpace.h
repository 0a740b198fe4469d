// The meshes a query may search, each in the frame it was baked in; shared by the service and its queries.
#pragma once

#include <vector>

#include "engine/navigation/NavTileMesh.h"
#include "engine/scene/Transform.h"

namespace engine {
class NavSurface;
}

namespace engine::nav {

/// The world's mesh (no frame), or a moving surface's own mesh in that surface's space.
struct Space {
    const TileMesh* mesh = nullptr;
    const Transform* frame = nullptr;
    NavSurface* surface = nullptr;

    Vec3 In(Vec3 world) const { return frame ? frame->InverseTransformPoint(world) : world; }
    Vec3 Out(Vec3 local) const { return frame ? frame->TransformPoint(local) : local; }
    Vec3 OutDirection(Vec3 local) const { return frame ? frame->TransformDirection(local) : local; }
};

/// Bakes what changed, then lists the world's mesh (unless not `worldToo`) and the own meshes of the moving
/// surfaces that are not part of it, in the order they were enabled.
std::vector<Space> CurrentSpaces(bool worldToo);

} // namespace engine::nav
