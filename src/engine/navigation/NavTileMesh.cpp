#include "engine/navigation/NavTileMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <chrono>
#include <cmath>
#include <stdexcept>

namespace engine::nav {
namespace {

constexpr int kMaxPolysPerTile = 1024;
constexpr int kMaxQueryNodes = 4096;
constexpr int kVertsPerPoly = 6;
constexpr float kMaxEdgeLength = 12.0f;
constexpr float kMaxSimplificationError = 1.3f;
constexpr int kMinRegionCells = 8;
constexpr int kMergeRegionCells = 20;
constexpr float kDetailSampleCells = 6.0f;
constexpr float kDetailSampleMaxError = 1.0f;
// Room above and below the geometry, so the heightfield holds the clearance over the highest floor.
constexpr float kHeightMargin = BakeSize::kAgentHeight + 1.0f;

struct HeightfieldFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using Owned = std::unique_ptr<T, HeightfieldFree>;

std::uint64_t TileKey(int column, int row) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(column)) << 32) | static_cast<std::uint32_t>(row);
}

// A box's faces by the bits of their corners (1: +x, 2: +y, 4: +z): -x, +x, -y, +y, -z, +z.
constexpr int kBoxFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};

int ColumnOf(std::uint64_t key) { return static_cast<int>(static_cast<std::uint32_t>(key >> 32)); }
int RowOf(std::uint64_t key) { return static_cast<int>(static_cast<std::uint32_t>(key)); }

int WalkableHeightCells() { return static_cast<int>(std::ceil(BakeSize::kAgentHeight / BakeSize::kCellHeight)); }
int WalkableClimbCells() { return static_cast<int>(std::floor(BakeSize::kAgentClimb / BakeSize::kCellHeight)); }
int WalkableRadiusCells() { return static_cast<int>(std::ceil(BakeSize::kAgentRadius / BakeSize::kCell)); }
int BorderCells() { return WalkableRadiusCells() + 3; }

} // namespace

void Geometry::AddBox(const Mat4& toSpace, const NavBox& box, int area, bool walkable) {
    const Vec3 half = glm::abs(box.size) * 0.5f;
    const int first = static_cast<int>(vertices.size() / 3);
    Vec3 corner[8];
    for (int i = 0; i < 8; ++i) {
        const Vec3 local =
            box.center + Vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
        corner[i] = Vec3(toSpace * Vec4(local, 1.0f));
        vertices.insert(vertices.end(), {corner[i].x, corner[i].y, corner[i].z});
        bounds.Include(corner[i]);
    }
    const Vec3 centre = Vec3(toSpace * Vec4(box.center, 1.0f));
    const float flatEnough = std::cos(BakeSize::kMaxSlopeDegrees * kDegToRad);
    for (const auto& face : kBoxFaces) {
        const Vec3 faceCentre = (corner[face[0]] + corner[face[1]] + corner[face[2]] + corner[face[3]]) * 0.25f;
        for (int triangle = 0; triangle < 2; ++triangle) {
            int a = face[0], b = face[1 + triangle], c = face[2 + triangle];
            // Recast reads a triangle's up side from (b - a) x (c - a); make it face out of the box.
            Vec3 normal = glm::cross(corner[b] - corner[a], corner[c] - corner[a]);
            if (glm::dot(normal, faceCentre - centre) < 0) {
                std::swap(b, c);
                normal = -normal;
            }
            const float length = glm::length(normal);
            const bool flat = length > 0 && normal.y / length >= flatEnough;
            triangles.insert(triangles.end(), {first + a, first + b, first + c});
            areas.push_back(walkable && flat ? static_cast<unsigned char>(area + 1) : RC_NULL_AREA);
        }
    }
}

TileMesh::TileMesh(int maxTiles) {
    dtNavMeshParams params{};
    params.orig[0] = params.orig[1] = params.orig[2] = 0;
    params.tileWidth = params.tileHeight = BakeSize::kTileWidth;
    params.maxTiles = maxTiles;
    params.maxPolys = kMaxPolysPerTile;
    mesh_ = dtAllocNavMesh();
    query_ = dtAllocNavMeshQuery();
    if (!mesh_ || !query_ || dtStatusFailed(mesh_->init(&params)) ||
        dtStatusFailed(query_->init(mesh_, kMaxQueryNodes))) {
        dtFreeNavMeshQuery(query_);
        dtFreeNavMesh(mesh_);
        throw std::runtime_error("the navigation mesh could not be set up");
    }
}

TileMesh::~TileMesh() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

void TileMesh::Rebuild(std::span<const NavBounds> areas, std::span<const Geometry* const> geometry,
                       std::span<const Carve* const> carves) {
    const auto started = std::chrono::steady_clock::now();
    OrderedMap<std::uint64_t, bool> reached;
    for (const NavBounds& area : areas) {
        // A change reaches as far as the border that neighbouring tiles rasterise.
        const NavBounds reach = area.Grown(BorderCells() * BakeSize::kCell);
        const int firstColumn = static_cast<int>(std::floor(reach.min.x / BakeSize::kTileWidth));
        const int lastColumn = static_cast<int>(std::floor(reach.max.x / BakeSize::kTileWidth));
        const int firstRow = static_cast<int>(std::floor(reach.min.z / BakeSize::kTileWidth));
        const int lastRow = static_cast<int>(std::floor(reach.max.z / BakeSize::kTileWidth));
        for (int row = firstRow; row <= lastRow; ++row)
            for (int column = firstColumn; column <= lastColumn; ++column) reached[TileKey(column, row)] = true;
    }
    for (const auto& [key, unused] : reached) BakeTile(ColumnOf(key), RowOf(key), geometry, carves);
    lastBakeSeconds_ = std::chrono::duration<float>(std::chrono::steady_clock::now() - started).count();
}

void TileMesh::RemoveTile(int column, int row) {
    if (dtTileRef ref = mesh_->getTileRefAt(column, row, 0)) mesh_->removeTile(ref, nullptr, nullptr);
    tiles_.Erase(TileKey(column, row));
}

void TileMesh::BakeTile(int column, int row, std::span<const Geometry* const> geometry,
                        std::span<const Carve* const> carves) {
    RemoveTile(column, row);

    const int border = BorderCells();
    const float borderWidth = border * BakeSize::kCell;
    NavBounds box{Vec3(column * BakeSize::kTileWidth - borderWidth, 1e30f, row * BakeSize::kTileWidth - borderWidth),
                  Vec3((column + 1) * BakeSize::kTileWidth + borderWidth, -1e30f,
                       (row + 1) * BakeSize::kTileWidth + borderWidth)};
    std::vector<const Geometry*> touching;
    for (const Geometry* piece : geometry) {
        const NavBounds& b = piece->bounds;
        if (piece->Empty() || b.max.x < box.min.x || b.min.x > box.max.x || b.max.z < box.min.z || b.min.z > box.max.z)
            continue;
        touching.push_back(piece);
        box.min.y = std::min(box.min.y, b.min.y);
        box.max.y = std::max(box.max.y, b.max.y);
    }
    if (touching.empty()) return;
    // Every tile shares one vertical lattice, offset by half a cell so that a flat top lands mid-cell and the mesh
    // sits within half a cell of it, whatever float rounding does.
    box.min.y =
        std::floor(box.min.y / BakeSize::kCellHeight) * BakeSize::kCellHeight - 1.0f - BakeSize::kCellHeight * 0.5f;
    box.max.y += kHeightMargin;

    rcConfig config{};
    config.cs = BakeSize::kCell;
    config.ch = BakeSize::kCellHeight;
    config.walkableSlopeAngle = BakeSize::kMaxSlopeDegrees;
    config.walkableHeight = WalkableHeightCells();
    config.walkableClimb = WalkableClimbCells();
    config.walkableRadius = WalkableRadiusCells();
    config.maxEdgeLen = static_cast<int>(kMaxEdgeLength / BakeSize::kCell);
    config.maxSimplificationError = kMaxSimplificationError;
    config.minRegionArea = kMinRegionCells * kMinRegionCells;
    config.mergeRegionArea = kMergeRegionCells * kMergeRegionCells;
    config.maxVertsPerPoly = kVertsPerPoly;
    config.tileSize = BakeSize::kTileCells;
    config.borderSize = border;
    config.width = config.height = BakeSize::kTileCells + 2 * border;
    config.detailSampleDist = kDetailSampleCells * BakeSize::kCell;
    config.detailSampleMaxError = kDetailSampleMaxError * BakeSize::kCellHeight;
    rcVcopy(config.bmin, &box.min.x);
    rcVcopy(config.bmax, &box.max.x);

    rcContext context(false);
    Owned<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                                       config.cs, config.ch))
        throw std::runtime_error("out of memory baking navigation");
    for (const Geometry* piece : touching)
        rcRasterizeTriangles(&context, piece->vertices.data(), static_cast<int>(piece->vertices.size() / 3),
                             piece->triangles.data(), piece->areas.data(),
                             static_cast<int>(piece->triangles.size() / 3), *solid, config.walkableClimb);
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    Owned<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact))
        throw std::runtime_error("out of memory baking navigation");
    solid.reset();
    // Carving comes before erosion, so that walkers keep their radius away from obstacles as from walls.
    for (const Carve* carve : carves) {
        if (carve->shape == NavShape::Cylinder)
            rcMarkCylinderArea(&context, &carve->base.x, carve->radius, carve->maxY - carve->minY, RC_NULL_AREA,
                               *compact);
        else
            rcMarkConvexPolyArea(&context, &carve->corners[0].x, 4, carve->minY, carve->maxY, RC_NULL_AREA, *compact);
    }
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact) ||
        !rcBuildRegionsMonotone(&context, *compact, config.borderSize, config.minRegionArea, config.mergeRegionArea))
        throw std::runtime_error("navigation regions could not be built");

    Owned<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours))
        throw std::runtime_error("navigation contours could not be built");
    if (contours->nconts == 0) return;
    Owned<rcPolyMesh> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polys))
        throw std::runtime_error("navigation polygons could not be built");
    if (polys->npolys == 0) return;
    Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polys, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail))
        throw std::runtime_error("navigation detail could not be built");

    // Recast keeps 0 for "blocked", so surfaces bake area n as n + 1; Detour gets n back, and flag bit n.
    for (int i = 0; i < polys->npolys; ++i) {
        const int areaIndex = polys->areas[i] - 1;
        polys->areas[i] = static_cast<unsigned char>(areaIndex);
        polys->flags[i] = static_cast<unsigned short>(1u << areaIndex);
    }
    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = BakeSize::kAgentHeight;
    params.walkableRadius = BakeSize::kAgentRadius;
    params.walkableClimb = BakeSize::kAgentClimb;
    params.tileX = column;
    params.tileY = row;
    params.tileLayer = 0;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) throw std::runtime_error("a navigation tile could not be made");
    if (dtStatusFailed(mesh_->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
        throw std::runtime_error("the navigation mesh has no room for another tile");
    }
    tiles_[TileKey(column, row)] = true;
}

} // namespace engine::nav
