// A tween along a smooth curve through points.
#pragma once

#include <span>

#include "engine/tween/TransformTweens.h"

namespace engine::tween {

/// How a transform follows a path.
struct PathOptions {
    /// The points' space: the world, or the transform's parent.
    Space space = Space::World;
    /// When above 0, the transform faces the point this far ahead along the path (a fraction of its length).
    float lookAhead = 0;
    /// The up kept while facing along the path.
    Vec3 up = axis::Up;
};

/// From where the transform is when the delay ends through every point, at an even speed along the curve.
/// Incremental loops carry on from the last point by the path's start-to-end offset.
Tween& Path(Transform& transform, std::span<const Vec3> points, float duration, PathOptions options = {});

} // namespace engine::tween
