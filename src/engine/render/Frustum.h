// The six planes of a camera's view, for leaving out what cannot be seen.
#pragma once

#include "engine/base/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Planes face inward; a point is inside when it is on the inner side of all six.
struct Frustum {
    Vec4 planes[6];

    /// From a view-projection matrix with depth in -1..1.
    static Frustum FromMatrix(const Mat4& viewProjection);
    /// False only when the box is wholly outside some plane; boxes near a corner may pass.
    bool Intersects(const Bounds& box) const;
    bool Contains(Vec3 point) const;
};

} // namespace engine
