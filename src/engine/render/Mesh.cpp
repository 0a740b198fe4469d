#include "engine/render/Mesh.h"

namespace engine {
namespace {

constexpr float kDegenerateArea = 1e-12f;

std::uint64_t lastVersion = 0;

} // namespace

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Bounds out;
    if (IsEmpty()) return out;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z};
        out.Add(Vec3(matrix * Vec4(point, 1)));
    }
    return out;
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
