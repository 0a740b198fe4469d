/*
 * Builds triangle meshes from solid descriptions with engine::AddSolid and checks them as
 * geometry: exact triangle counts, a closed surface and normals that face outward. Make supplies
 * the solids, IsClosed judges the edges, and Inside gives CountOutward the point to look from. The
 * helpers read vertices three at a time, as a plain triangle list without indices.
 */
#include <map>
#include <tuple>

#include "Support.h"
#include "engine/render/Model.h"
#include "engine/render/Solids.h"

namespace {

using engine::Solid;
using engine::SolidShape;
using engine::Vec3;

Solid Make(SolidShape shape, float bevel = 0, int segments = 8, int rings = 4) {
    Solid solid;
    solid.shape = shape;
    solid.size = {1.0f, 2.0f, 1.5f};
    solid.bevel = bevel;
    solid.segments = segments;
    solid.rings = rings;
    return solid;
}

// Every edge of a closed surface belongs to exactly two triangles, once in each direction; a crack or a
// flipped face breaks that.
bool IsClosed(const engine::Mesh& mesh) {
    // Corners are compared on a grid of 1/10000, so copies of one corner that differ only by float
    // rounding still count as the same point.
    auto key = [](Vec3 p) {
        return std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f));
    };
    std::map<std::pair<decltype(key(Vec3{})), decltype(key(Vec3{}))>, int> edges;
    for (std::size_t t = 0; t < mesh.vertices.size(); t += 3)
        for (int i = 0; i < 3; ++i) {
            const auto a = key(mesh.vertices[t + i].position), b = key(mesh.vertices[t + (i + 1) % 3].position);
            ++edges[{a, b}];
        }
    for (const auto& [edge, count] : edges) {
        // A directed edge counted twice means two faces run the same way along it; a missing
        // reverse means a gap. A mesh without triangles passes, so the triangle count has to be
        // checked as well.
        auto back = edges.find({edge.second, edge.first});
        if (count != 1 || back == edges.end() || back->second != 1) return false;
    }
    return true;
}

// The mean of all triangle corners lies inside a convex solid, though not always at its middle,
// since a corner used by more triangles weighs more. The mesh must not be empty: the sum is
// divided by its vertex count.
Vec3 Inside(const engine::Mesh& mesh) {
    Vec3 sum{0};
    for (const engine::MeshVertex& v : mesh.vertices) sum += v.position;
    return sum / static_cast<float>(mesh.vertices.size());
}

// Judges each triangle by the normal of its first vertex alone, which holds for convex solids seen
// from a point within.
int CountOutward(const engine::Mesh& mesh, Vec3 centre) {
    int outward = 0;
    for (std::size_t t = 0; t < mesh.vertices.size(); t += 3) {
        const Vec3 middle =
            (mesh.vertices[t].position + mesh.vertices[t + 1].position + mesh.vertices[t + 2].position) / 3.0f;
        if (glm::dot(mesh.vertices[t].normal, middle - centre) > 0) ++outward;
    }
    return outward;
}

TEST(Solids, TessellateClosedWithOutwardNormals) {
    struct Case {
        const char* name;
        Solid solid;
        int triangles;
    };
    // The bevelled box has 12 triangles on its faces, 24 on its 12 edge strips and 8 at its
    // corners, 44 in all. The sphere of 4 rings by 8 has 8 at each pole and 16 in each of two
    // middle bands, 48 in all.
    const Case cases[] = {
        {"box", Make(SolidShape::Box), 12},
        {"bevelled box", Make(SolidShape::Box, 0.1f), 44},
        {"wedge", Make(SolidShape::Wedge), 8},
        {"cone of 8", Make(SolidShape::Cone), 14},
        {"cylinder of 8", Make(SolidShape::Cylinder), 28},
        {"cylinder of 3", Make(SolidShape::Cylinder, 0, 3), 8},
        {"sphere 4 x 8", Make(SolidShape::Sphere), 48},
        {"sphere 2 x 5", Make(SolidShape::Sphere, 0, 5, 2), 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Mesh mesh;
        engine::AddSolid(mesh, c.solid);
        EXPECT_EQ(mesh.TriangleCount(), c.triangles);
        // A wedge's slope passes through the middle of its bounds, so look from the average corner.
        EXPECT_EQ(CountOutward(mesh, Inside(mesh)), c.triangles);
        EXPECT_TRUE(IsClosed(mesh));
        // Extent is half the size, so a height of 2 gives 1.
        EXPECT_NEAR(mesh.bounds.Extent().y, 1.0f, 1e-4f);
    }
}

TEST(Solids, PlacementMirrorTaperAndJitterKeepTheSurfaceWhole) {
    Solid arm = Make(SolidShape::Box, 0.05f);
    arm.at = {0.6f, 1.0f, 0.2f};
    arm.rotation = {0, 30, -20};
    arm.taper = 0.5f;
    arm.jitter = 0.04f;
    arm.mirrorX = true;
    engine::Mesh mesh;
    engine::AddSolid(mesh, arm);
    // Two copies of 44 triangles; the split below relies on this count, so a mismatch ends the
    // test here.
    ASSERT_EQ(mesh.TriangleCount(), 88);
    EXPECT_TRUE(IsClosed(mesh));
    // Each copy is seen from its own centre; the mirrored one must not come out inside out.
    engine::Mesh right(mesh), left(mesh);
    right.vertices.resize(44 * 3);
    left.vertices.erase(left.vertices.begin(), left.vertices.begin() + 44 * 3);
    EXPECT_EQ(CountOutward(right, Inside(right)), 44);
    EXPECT_EQ(CountOutward(left, Inside(left)), 44);
    EXPECT_LT(mesh.bounds.min.x, -0.3f);
    EXPECT_GT(mesh.bounds.max.x, 0.3f);
}

TEST(Solids, AFullTaperPinchesTheTopAway) {
    Solid pyramid = Make(SolidShape::Box);
    pyramid.taper = 1;
    engine::Mesh mesh;
    engine::AddSolid(mesh, pyramid);
    // The top face has no area left and is dropped; each side loses its upper triangle.
    EXPECT_EQ(mesh.TriangleCount(), 2 + 4);
    EXPECT_TRUE(IsClosed(mesh));
    EXPECT_NEAR(mesh.bounds.max.y, 1.0f, 1e-5f);
}

} // namespace
