/*
 * Builds triangle meshes and answers box questions about them. Each mesh grows its box along with
 * its vertices, then takes a fresh number from one shared counter, so anything cached from it can
 * tell that it changed.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Compared with the squared length of the cross product, which is four times the squared area.
constexpr float kDegenerateArea = 1e-12f;

std::uint64_t lastVersion = 0;

} // namespace

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Bounds out;
    // The inverted limits of an empty box would otherwise turn into a huge real one.
    if (IsEmpty()) return out;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the corner picks one axis: 5, binary 101, takes max x, min y, max z.
        const Vec3 point{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z};
        out.Add(Vec3(matrix * Vec4(point, 1)));
    }
    return out;
}

bool Bounds::MeetsSegment(Vec3 from, Vec3 to) const {
    if (IsEmpty()) return false;
    // The slab test: the share of the segment inside each axis's slab, narrowed axis by axis.
    const Vec3 delta = to - from;
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        // Nearly parallel to this slab: dividing would blow up, so being between its faces
        // decides.
        if (std::abs(delta[axis]) < 1e-9f) {
            if (from[axis] < min[axis] || from[axis] > max[axis]) return false;
            continue;
        }
        float t0 = (min[axis] - from[axis]) / delta[axis];
        float t1 = (max[axis] - from[axis]) / delta[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

void Mesh::AddTriangle(Vec3 a, Vec3 b, Vec3 c, Vec4 color, float emission) {
    const Vec3 cross = glm::cross(b - a, c - a);
    const float area = glm::dot(cross, cross);
    if (area < kDegenerateArea) return;
    const Vec3 normal = cross / std::sqrt(area);
    for (Vec3 p : {a, b, c}) {
        vertices.push_back({p, normal, color, emission});
        bounds.Add(p);
    }
    Touch();
}

void Mesh::Append(const Mesh& other) {
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const MeshVertex& v : other.vertices) bounds.Add(v.position);
    Touch();
}

void Mesh::Touch() { version = ++lastVersion; }

} // namespace engine
