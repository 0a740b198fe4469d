/*
 * Extracts six inward planes from a view-projection matrix and tests boxes and points against
 * them.
 */
#include "engine/render/Frustum.h"

namespace engine {

Frustum Frustum::FromMatrix(const Mat4& m) {
    // GLM stores columns, so transposing makes each index a matrix row.
    const Mat4 t = glm::transpose(m);
    Frustum f;
    f.planes[0] = t[3] + t[0];
    f.planes[1] = t[3] - t[0];
    f.planes[2] = t[3] + t[1];
    f.planes[3] = t[3] - t[1];
    f.planes[4] = t[3] + t[2];
    f.planes[5] = t[3] - t[2];
    // Unit normals turn the plane tests into true distances.
    for (Vec4& plane : f.planes) plane /= glm::length(Vec3(plane));
    return f;
}

bool Frustum::Intersects(const Bounds& box) const {
    if (box.IsEmpty()) return false;
    for (const Vec4& plane : planes) {
        const Vec3 normal(plane);
        // Picks the corner farthest along the normal; if even that lies outside, the whole box
        // does.
        const Vec3 far{normal.x >= 0 ? box.max.x : box.min.x, normal.y >= 0 ? box.max.y : box.min.y,
                       normal.z >= 0 ? box.max.z : box.min.z};
        if (glm::dot(normal, far) + plane.w < 0) return false;
    }
    return true;
}

bool Frustum::Contains(Vec3 point) const {
    for (const Vec4& plane : planes)
        if (glm::dot(Vec3(plane), point) + plane.w < 0) return false;
    return true;
}

} // namespace engine
