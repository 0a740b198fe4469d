/*
 * Turns one solid's description into flat triangles appended to a mesh. AddSolid picks a builder
 * by shape, and the builder lists convex polygons around the origin, sized by half extents and
 * wound either way. OrientAll then turns them outward, and Emit tapers, jitters and places the
 * corners before cutting each polygon into triangles. OrientAll has to run before Emit, which
 * keeps the winding it is given. A mirrored copy is a second Emit over the same faces.
 */
#include "engine/render/Solids.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

using Face = std::vector<Vec3>;

constexpr float kMaxBevelShare = 0.45f; // of the smallest half extent, so opposite bevels never cross
constexpr float kJitterGrid = 1000.0f;  // corners closer than a millimetre count as one
// Jitter beyond these shares of the smallest half extent (or of the bevel) folds small faces inside out.
constexpr float kMaxJitterShare = 0.2f;
constexpr float kMaxJitterOfBevel = 0.3f;

// An empty list gives zero, because the divisor is never below 1.
Vec3 Average(const std::vector<Vec3>& points) {
    Vec3 sum{0};
    for (Vec3 p : points) sum += p;
    return sum / static_cast<float>(std::max<std::size_t>(points.size(), 1));
}

// Every solid here is convex, so a face whose right-hand normal points at the solid's inside is simply wound
// the wrong way; fixing it here saves getting a hundred loops right by hand. The average of all corners is
// strictly inside, where the middle of the bounds may lie on a face (a wedge's slope passes through it).
void OrientAll(std::vector<Face>& faces) {
    // A corner is counted once for each face that lists it. That shifts the average but keeps it
    // inside a convex solid.
    std::vector<Vec3> corners;
    for (const Face& face : faces) corners.insert(corners.end(), face.begin(), face.end());
    const Vec3 inside = Average(corners);
    for (Face& face : faces) {
        // The first three corners decide the normal, so a face needs at least three and they must
        // not lie on one line.
        const Vec3 normal = glm::cross(face[1] - face[0], face[2] - face[0]);
        if (glm::dot(normal, Average(face) - inside) < 0) std::reverse(face.begin(), face.end());
    }
}

// With half extents (1, 0.5, 0.5) and bevel 0.1, `in` is (0.9, 0.4, 0.4): the +x face stays at x =
// 1 but reaches only 0.4 in y and z. The bevel could be at most 0.45 * 0.5 = 0.225 there.
void BoxFaces(Vec3 h, float bevel, std::vector<Face>& faces) {
    const float b = std::min(bevel, kMaxBevelShare * std::min({h.x, h.y, h.z}));
    const Vec3 in = h - Vec3(b);
    auto point = [](int axis, float along, int u, float uValue, int v, float vValue) {
        Vec3 p{0};
        p[axis] = along;
        p[u] = uValue;
        p[v] = vValue;
        return p;
    };
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float s : {-1.0f, 1.0f})
            faces.push_back(
                {point(axis, s * h[axis], u, -in[u], v, -in[v]), point(axis, s * h[axis], u, in[u], v, -in[v]),
                 point(axis, s * h[axis], u, in[u], v, in[v]), point(axis, s * h[axis], u, -in[u], v, in[v])});
    }
    // Without a bevel the six sides already meet, and the strips and corner triangles below would
    // have no area.
    if (b <= 0) return;
    // Twelve edge strips: `d` is the axis the edge runs along, `a` and `c` the two across it. Each
    // strip joins the rim of the `a` side to the rim of the `c` side, using the same points as
    // those sides so no gap opens.
    for (int d = 0; d < 3; ++d) {
        const int a = (d + 1) % 3, c = (d + 2) % 3;
        for (float sa : {-1.0f, 1.0f})
            for (float sc : {-1.0f, 1.0f}) {
                auto edge = [&](float full, float cut, float alongD) { return point(a, full, c, cut, d, alongD); };
                faces.push_back({edge(sa * h[a], sc * in[c], -in[d]), edge(sa * h[a], sc * in[c], in[d]),
                                 edge(sa * in[a], sc * h[c], in[d]), edge(sa * in[a], sc * h[c], -in[d])});
            }
    }
    // Bits 0, 1 and 2 choose the signs of x, y and z: corner 5 is (+, -, +). Each triangle point
    // is full on one axis and inset on the other two, which is where three strips end.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 s{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
        Face face;
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 p = s * in;
            p[axis] = s[axis] * h[axis];
            face.push_back(p);
        }
        faces.push_back(face);
    }
}

void WedgeFaces(Vec3 h, std::vector<Face>& faces) {
    // A ramp: full height at +z, down to nothing at -z.
    const Vec3 b0{-h.x, -h.y, -h.z}, b1{h.x, -h.y, -h.z}, b2{h.x, -h.y, h.z}, b3{-h.x, -h.y, h.z};
    const Vec3 t2{h.x, h.y, h.z}, t3{-h.x, h.y, h.z};
    faces.push_back({b0, b1, b2, b3});
    faces.push_back({b3, b2, t2, t3});
    // The slope meets the bottom along b0-b1, so there is no wall at -z.
    faces.push_back({b0, b1, t2, t3});
    faces.push_back({b0, b3, t3});
    faces.push_back({b1, b2, t2});
}

// Segment 0 lies at +z and the ring turns towards +x: of 8 segments, number 2 is at (h.x, y, 0).
// Passing `segments` itself comes back to the start, give or take rounding.
Vec3 RingPoint(Vec3 h, int segment, int segments, float y, float radiusShare) {
    const float angle = 2 * kPi * static_cast<float>(segment) / static_cast<float>(segments);
    return {std::sin(angle) * h.x * radiusShare, y, std::cos(angle) * h.z * radiusShare};
}

void CylinderFaces(Vec3 h, int segments, bool cone, std::vector<Face>& faces) {
    Face bottom, top;
    for (int i = 0; i < segments; ++i) {
        const Vec3 b0 = RingPoint(h, i, segments, -h.y, 1), b1 = RingPoint(h, i + 1, segments, -h.y, 1);
        bottom.push_back(b0);
        if (cone) {
            faces.push_back({b0, b1, Vec3{0, h.y, 0}});
            continue;
        }
        const Vec3 t0 = RingPoint(h, i, segments, h.y, 1), t1 = RingPoint(h, i + 1, segments, h.y, 1);
        top.push_back(t0);
        faces.push_back({b0, b1, t1, t0});
    }
    faces.push_back(bottom);
    if (!cone) faces.push_back(top);
}

// Ring 0 is the top pole and ring `rings` the bottom one; 4 rings put the bands' edges at 0, 45,
// 90, 135 and 180 degrees. The bands at the poles are triangles, since a quad there would have two
// corners in one place.
void SphereFaces(Vec3 h, int segments, int rings, std::vector<Face>& faces) {
    auto at = [&](int ring, int segment) {
        const float polar = kPi * static_cast<float>(ring) / static_cast<float>(rings);
        return RingPoint(h, segment, segments, std::cos(polar) * h.y, std::sin(polar));
    };
    for (int ring = 0; ring < rings; ++ring)
        for (int i = 0; i < segments; ++i) {
            if (ring == 0)
                faces.push_back({Vec3{0, h.y, 0}, at(1, i), at(1, i + 1)});
            else if (ring == rings - 1)
                faces.push_back({at(ring, i), Vec3{0, -h.y, 0}, at(ring, i + 1)});
            else
                faces.push_back({at(ring, i), at(ring + 1, i), at(ring + 1, i + 1), at(ring, i + 1)});
        }
}

// A hash of the corner's place, so corners shared by several faces move together and no crack opens.
Vec3 JitterOffset(Vec3 p, std::uint32_t seed, float amount) {
    std::uint32_t hash = seed * 2654435761u + 0x9E3779B9u;
    for (int axis = 0; axis < 3; ++axis) {
        // Rounding to the grid lets a corner computed twice with slightly different floats, as
        // where a ring closes, hash the same.
        hash ^= static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(p[axis] * kJitterGrid)));
        hash *= 0x85EBCA6Bu;
        hash ^= hash >> 13;
    }
    Vec3 offset;
    for (int axis = 0; axis < 3; ++axis) {
        hash = hash * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly and give a share in [0, 1), stretched to [-1, 1) and
        // then scaled by `amount` on each axis.
        offset[axis] = (static_cast<float>(hash >> 8) / static_cast<float>(1u << 24) * 2 - 1) * amount;
    }
    return offset;
}

void Emit(Mesh& mesh, const std::vector<Face>& faces, const Solid& solid, float jitter, bool mirrored) {
    const Mat4 place = glm::translate(Mat4(1), solid.at) * glm::mat4_cast(Euler(solid.rotation));
    const float halfHeight = std::max(solid.size.y * 0.5f, 1e-6f);
    auto shape = [&](Vec3 p) {
        // With size.y 2, y = -1 gives 0 and y = 1 gives 1, so a taper of 0.5 halves x and z at the
        // top and leaves the bottom alone.
        const float up = (p.y / halfHeight + 1) * 0.5f;
        const float share = 1 - Clamp01(solid.taper) * up;
        Vec3 q{p.x * share, p.y, p.z * share};
        // Hashed from the corner before taper and placement, so moving or mirroring a solid does
        // not change its jitter.
        if (jitter > 0) q += JitterOffset(p, solid.seed, jitter);
        q = Vec3(place * Vec4(q, 1));
        // Reflected after placement, so the plane is the part's x = 0 and not the solid's own
        // middle.
        if (mirrored) q.x = -q.x;
        return q;
    };
    const Vec4 color = solid.color.ToVec4();
    for (const Face& face : faces) {
        std::vector<Vec3> corners;
        for (Vec3 p : face) corners.push_back(shape(p));
        // A fan from corner 0, valid because the faces are convex: 8 corners give 6 triangles.
        for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
            // A reflection turns the winding inside out; swapping two corners turns it back.
            if (mirrored)
                mesh.AddTriangle(corners[0], corners[i + 1], corners[i], color, solid.emission);
            else
                mesh.AddTriangle(corners[0], corners[i], corners[i + 1], color, solid.emission);
        }
    }
}

} // namespace

void AddSolid(Mesh& mesh, const Solid& solid) {
    // The floor keeps a size of zero from flattening faces to no area, which would leave them
    // without a normal.
    const Vec3 h = glm::max(glm::abs(solid.size) * 0.5f, Vec3(1e-4f));
    const int segments = std::max(solid.segments, 3);
    std::vector<Face> faces;
    switch (solid.shape) {
    case SolidShape::Box:
        BoxFaces(h, solid.bevel, faces);
        break;
    case SolidShape::Wedge:
        WedgeFaces(h, faces);
        break;
    case SolidShape::Cone:
        CylinderFaces(h, segments, true, faces);
        break;
    case SolidShape::Cylinder:
        CylinderFaces(h, segments, false, faces);
        break;
    case SolidShape::Sphere:
        // Two rings is the least that works: one band for each pole.
        SphereFaces(h, segments, std::max(solid.rings, 2), faces);
        break;
    }
    OrientAll(faces);
    // A one metre cube allows 0.2 * 0.5 = 0.1 m of jitter; with a bevel of 0.05 the next line
    // lowers that to 0.015 m.
    float jitter = std::min(solid.jitter, kMaxJitterShare * std::min({h.x, h.y, h.z}));
    if (solid.shape == SolidShape::Box && solid.bevel > 0) jitter = std::min(jitter, kMaxJitterOfBevel * solid.bevel);
    Emit(mesh, faces, solid, jitter, false);
    if (solid.mirrorX) Emit(mesh, faces, solid, jitter, true);
}

} // namespace engine
