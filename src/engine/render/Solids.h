// The solids models are assembled from: bevelled boxes, wedges, cones, cylinders and low spheres.
#pragma once

#include <cstdint>

#include "engine/base/Math.h"
#include "engine/reflect/Type.h"
#include "engine/render/Mesh.h"

namespace engine {

ENGINE_ENUM(SolidShape, int, Box = 0, Wedge = 1, Cone = 2, Cylinder = 3, Sphere = 4);

/// One solid of a model part, in the part's own space. Sizes are whole extents in metres.
struct Solid {
    SolidShape shape = SolidShape::Box;
    Vec3 at{0};
    /// Euler angles in degrees.
    Vec3 rotation{0};
    Vec3 size{1};
    Color color;
    /// 0 keeps the top as wide as the bottom; 1 pinches it to a point (a box becomes a pyramid).
    float taper = 0;
    /// Adds a copy reflected through the part's x = 0 plane (the other arm, the other wheel).
    bool mirrorX = false;
    /// Moves each corner by up to this many metres, the same way wherever faces meet, for a hand-cut look;
    /// capped at a fifth of the smallest half extent (and under a third of a box's bevel) so no face turns over.
    float jitter = 0;
    /// 0 lit, 1 glowing.
    float emission = 0;
    /// Box edges cut off by this many metres; 0 for sharp edges.
    float bevel = 0;
    /// Around a cone, cylinder or sphere; at least 3.
    int segments = 8;
    /// Latitude bands of a sphere; at least 2.
    int rings = 4;
    /// Varies the jitter between otherwise equal solids.
    std::uint32_t seed = 0;
};

/// Appends the solid's triangles (and its mirror's) to `mesh`, flat shaded with outward normals.
void AddSolid(Mesh& mesh, const Solid& solid);

} // namespace engine
