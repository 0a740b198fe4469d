// The small records that navigation queries take and give back.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/reflect/Type.h"

namespace engine {

/// Every area; an area mask has bit `n` set for area `n`, areas 0 to 15.
constexpr int kAllAreas = -1;
/// The highest area a surface may mark.
constexpr int kMaxArea = 15;

/// A box in an object's own space, in metres: `size` is the full extent around `center`.
struct NavBox {
    static void Describe(Type<NavBox>& type);

    Vec3 center{0};
    Vec3 size{1};
};

/// How a carving obstacle is shaped.
ENGINE_ENUM(NavShape, int, Box = 0, Cylinder = 1)

/// Complete reaches the end; Partial stops at the closest reachable point; Invalid found no start or no end.
enum class NavPathStatus { Complete, Partial, Invalid };

/// A path as string-pulled corners, start and end included; a straight path has two.
struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<Vec3> corners;

    /// The length along the corners, metres.
    float Length() const;
};

/// Where a ray along the mesh stopped: at a wall (`hit`), or at its end.
struct NavRayHit {
    bool hit = false;
    /// The stopping point, on the mesh.
    Vec3 point{0};
    /// The wall's normal on the ground plane; zero when nothing was hit.
    Vec3 normal{0};
    /// From the ray's start to `point`, metres.
    float distance = 0;
};

/// An axis-aligned box in world space.
struct NavBounds {
    Vec3 min{0};
    Vec3 max{0};

    bool Overlaps(const NavBounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
               min.z <= other.max.z && max.z >= other.min.z;
    }
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    NavBounds Grown(float margin) const { return {min - Vec3(margin), max + Vec3(margin)}; }
};

} // namespace engine
