// A navigation mesh cut into square tiles, each baked again on its own when what stands on it changes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/navigation/NavTypes.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine::nav {

/// What every mesh is baked for: one walker size, so a query answers the same for the hero and the units.
struct BakeSize {
    static constexpr float kCell = 0.25f;
    static constexpr float kCellHeight = 0.1f;
    static constexpr float kAgentRadius = 0.5f;
    static constexpr float kAgentHeight = 1.8f;
    static constexpr float kAgentClimb = 0.4f;
    static constexpr float kMaxSlopeDegrees = 45.0f;
    static constexpr int kTileCells = 48;
    static constexpr float kTileWidth = kCell * kTileCells;
};

/// Triangles ready to bake, in the mesh's own space, with a Recast area for each; 0 blocks.
struct Geometry {
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
    NavBounds bounds{Vec3(1e30f), Vec3(-1e30f)};

    /// Adds a box's twelve triangles; faces flat enough to stand on get `area` (0 to 15) unless not `walkable`.
    void AddBox(const Mat4& toSpace, const NavBox& box, int area, bool walkable);
    bool Empty() const { return triangles.empty(); }
};

/// A volume cut out of the walkable area, in the mesh's own space.
struct Carve {
    NavShape shape = NavShape::Box;
    /// The footprint's corners, for a box.
    Vec3 corners[4]{};
    /// The bottom centre, for a cylinder.
    Vec3 base{0};
    float radius = 0;
    float minY = 0;
    float maxY = 0;
    NavBounds bounds;
};

/// How often tiles were baked and how often a tile baked before was reused, over every mesh, and the bytes kept.
struct BakeStats {
    std::uint64_t baked = 0;
    std::uint64_t reused = 0;
    std::size_t keptBytes = 0;
    std::size_t keptTiles = 0;
};

/// Owns a Detour mesh and its query. Tiles are addressed by their column and row from the origin.
///
/// A tile is a function of the geometry and carves that reach it, so every mesh shares one store of tiles baked
/// before, keyed by the tile and a fingerprint of those inputs: a world's ground loaded again, or an obstacle put
/// back where it stood, takes the tile baked then, and any change to what reaches a tile bakes it anew. A tile whose
/// inputs are those it already holds is left as it is. The store keeps the most recently used tiles within a budget.
class TileMesh {
public:
    /// `maxTiles` bounds how many tiles may ever hold polygons at once.
    explicit TileMesh(int maxTiles);
    ~TileMesh();
    TileMesh(const TileMesh&) = delete;
    TileMesh& operator=(const TileMesh&) = delete;

    /// Bakes again, once each, every tile that the `areas` can reach, from all of the geometry and carves;
    /// tiles left empty go.
    void Rebuild(std::span<const NavBounds> areas, std::span<const Geometry* const> geometry,
                 std::span<const Carve* const> carves);

    dtNavMesh& Mesh() const { return *mesh_; }
    dtNavMeshQuery& Query() const { return *query_; }
    int TileCount() const { return static_cast<int>(tiles_.Size()); }
    /// Seconds spent in the last Rebuild.
    float LastBakeSeconds() const { return lastBakeSeconds_; }

    static BakeStats Stats();
    /// Bytes of tiles the shared store may keep; lowering it drops the least recently used at once.
    static void SetStoreBudget(std::size_t bytes);
    /// Empties the shared store; the meshes keep the tiles they hold.
    static void ForgetStoredTiles();

private:
    struct Fingerprints;
    void BakeTile(int column, int row, std::span<const Geometry* const> geometry, std::span<const Carve* const> carves,
                  Fingerprints& fingerprints);
    /// Bakes the tile from what reaches it; an empty result when nothing walkable is left.
    std::vector<unsigned char> BakeData(int column, int row, const NavBounds& box,
                                        std::span<const Geometry* const> touching,
                                        std::span<const Carve* const> carves) const;
    void AddTileData(int column, int row, const std::vector<unsigned char>& data);
    void RemoveTile(int column, int row);

    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    /// The fingerprint of what each tile that holds polygons was baked from.
    OrderedMap<std::uint64_t, std::uint64_t> tiles_;
    float lastBakeSeconds_ = 0;
};

} // namespace engine::nav
