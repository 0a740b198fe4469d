// Triangle soups of flat-shaded, coloured faces: what models are made of and what the renderer uploads.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// One corner of one face. Faces do not share corners, so every face keeps its own normal and colour.
struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec4 color{1};
    /// 0 lit as usual, 1 glows in its own colour whatever the light.
    float emission = 0;
    /// Which of the model's pieces the face belongs to, for a model that the camera sees through a piece at a time
    /// (a tree of a forest block); -1 for none.
    float piece = -1;
};

/// An axis-aligned box; empty until a point is added.
struct Bounds {
    Vec3 min{1e30f};
    Vec3 max{-1e30f};

    bool IsEmpty() const { return min.x > max.x; }
    void Add(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    Vec3 Centre() const { return IsEmpty() ? Vec3{0} : (min + max) * 0.5f; }
    Vec3 Extent() const { return IsEmpty() ? Vec3{0} : (max - min) * 0.5f; }
    /// The box around this one moved by `matrix` (which may rotate and scale).
    Bounds Transformed(const Mat4& matrix) const;
    /// Whether the segment from `from` to `to`, ends included, touches the box. Never for an empty box.
    bool MeetsSegment(Vec3 from, Vec3 to) const;
};

/// Three vertices a triangle, outward normals by the right-hand rule of their order. Owned by its model.
struct Mesh {
    std::vector<MeshVertex> vertices;
    Bounds bounds;
    /// Unique among all meshes of the run and renewed on every change: the renderer's key for what it uploaded.
    std::uint64_t version = 0;

    int TriangleCount() const { return static_cast<int>(vertices.size() / 3); }
    /// Appends a triangle with its face normal; degenerate ones are dropped.
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c, Vec4 color, float emission);
    /// Appends all of `other`'s triangles.
    void Append(const Mesh& other);
    /// Marks the vertices as changed after editing them directly.
    void Touch();
};

} // namespace engine
