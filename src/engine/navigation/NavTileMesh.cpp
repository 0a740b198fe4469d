/*
 * Bakes box geometry into Detour tiles with Recast and reuses tiles whose inputs have been seen
 * before. Rebuild turns changed bounds into tile keys; for each key BakeTile fingerprints what
 * reaches the tile, then leaves it, takes a stored copy or runs BakeData. AddTileData gives the
 * mesh its own copy of the bytes, and tiles_ remembers the fingerprint they came from. The store
 * and the counters are shared by all meshes without a lock, so rebuilds must not run at the same
 * time.
 */
#include "engine/navigation/NavTileMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <list>
#include <stdexcept>
#include <unordered_map>

namespace engine::nav {
namespace {

// Takes 10 bits of a Detour reference. With 32-bit references init wants at least 10 salt bits
// too, which leaves 12 for tiles, so maxTiles can be 4096 at most.
constexpr int kMaxPolysPerTile = 1024;
constexpr int kMaxQueryNodes = 4096;
constexpr int kVertsPerPoly = 6;
// In metres; at 0.25 a cell this is 48 cells, one whole tile side.
constexpr float kMaxEdgeLength = 12.0f;
constexpr float kMaxSimplificationError = 1.3f;
// A side length, squared below: 8 x 8 cells is 4 square metres. Smaller regions are dropped unless
// they touch the tile's border, where they may go on in the next tile.
constexpr int kMinRegionCells = 8;
constexpr int kMergeRegionCells = 20;
constexpr float kDetailSampleCells = 6.0f;
constexpr float kDetailSampleMaxError = 1.0f;
// Room above and below the geometry, so the heightfield holds the clearance over the highest floor.
constexpr float kHeightMargin = BakeSize::kAgentHeight + 1.0f;

// One deleter for the Recast types used here; the overload picks the matching free function, so an
// early return or a throw in BakeData leaks none of them.
struct HeightfieldFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using Owned = std::unique_ptr<T, HeightfieldFree>;

// The row goes through 32 unsigned bits first: widened directly, row -1 would fill the upper half
// with ones and wipe out the column. TileKey(-1, 2) is 0xFFFFFFFF00000002, and ColumnOf gives -1
// back.
std::uint64_t TileKey(int column, int row) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(column)) << 32) | static_cast<std::uint32_t>(row);
}

// A box's faces by the bits of their corners (1: +x, 2: +y, 4: +z): -x, +x, -y, +y, -z, +z.
constexpr int kBoxFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};

int ColumnOf(std::uint64_t key) { return static_cast<int>(static_cast<std::uint32_t>(key >> 32)); }
int RowOf(std::uint64_t key) { return static_cast<int>(static_cast<std::uint32_t>(key)); }

// Height and radius round up and climb rounds down, so the cells never promise more room than
// there is: 1.8 m is 18 cells, a 0.4 m climb 4, a 0.5 m radius 2.
int WalkableHeightCells() { return static_cast<int>(std::ceil(BakeSize::kAgentHeight / BakeSize::kCellHeight)); }
int WalkableClimbCells() { return static_cast<int>(std::floor(BakeSize::kAgentClimb / BakeSize::kCellHeight)); }
int WalkableRadiusCells() { return static_cast<int>(std::ceil(BakeSize::kAgentRadius / BakeSize::kCell)); }
// Erosion eats the radius in from the field's edge, so the border must be wider than that: 2 + 3 =
// 5 cells, or 1.25 m.
int BorderCells() { return WalkableRadiusCells() + 3; }

// A fingerprint of a tile's inputs: 64 bits mixed word by word over the exact bit patterns, so that any change to a
// vertex, an area or a carve gives another key.
class Fingerprint {
public:
    // Each word is mixed into the hash so far, so order counts: the same pieces listed in another
    // order give another key and are baked again.
    void Add(std::uint64_t word) {
        hash_ ^= word + 0x9e3779b97f4a7c15ull + (hash_ << 6) + (hash_ >> 2);
        hash_ *= 0xbf58476d1ce4e5b9ull;
        hash_ ^= hash_ >> 31;
    }
    void Add(float value) {
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        Add(static_cast<std::uint64_t>(bits));
    }
    void Add(Vec3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    template <class T>
    void AddBytes(const std::vector<T>& values) {
        // The length goes in first, so that vectors added one after another cannot trade elements
        // across their boundary unnoticed.
        Add(static_cast<std::uint64_t>(values.size()));
        const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
        const std::size_t size = values.size() * sizeof(T);
        std::size_t at = 0;
        for (; at + 8 <= size; at += 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes + at, 8);
            Add(word);
        }
        // The last 0 to 7 bytes, padded with zeros. Twelve area bytes, for one box, make one full
        // word and a tail of four.
        std::uint64_t tail = 0;
        std::memcpy(&tail, bytes + at, size - at);
        Add(tail);
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0x84222325cbf29ce4ull;
};

// Tiles baked before, shared by every mesh (a tile's data does not depend on the mesh it goes into), the most
// recently used first.
class TileStore {
public:
    struct Key {
        std::uint64_t tile;
        std::uint64_t inputs;
        bool operator==(const Key&) const = default;
    };

    const std::vector<unsigned char>* Find(const Key& key) {
        auto found = index_.find(key);
        if (found == index_.end()) return nullptr;
        // Moves the hit to the front without copying it. Splicing keeps the iterators in index_
        // valid, and the returned pointer holds until Trim or Clear drops the entry.
        order_.splice(order_.begin(), order_, found->second);
        return &found->second->data;
    }

    void Keep(const Key& key, std::vector<unsigned char> data) {
        // A key already kept holds on to its data; the lookup still counts as a use.
        if (Find(key)) return;
        // Counted by capacity, which the move into the list carries along, so Trim later subtracts
        // the same amount.
        bytes_ += Cost(data);
        order_.push_front({key, std::move(data)});
        index_.emplace(key, order_.begin());
        // Comes last and may drop the new entry itself, when that alone is over the budget.
        Trim();
    }

    void SetBudget(std::size_t bytes) {
        budget_ = bytes;
        Trim();
    }

    void Clear() {
        index_.clear();
        order_.clear();
        bytes_ = 0;
    }

    std::size_t Bytes() const { return bytes_; }
    std::size_t Count() const { return order_.size(); }

private:
    struct Entry {
        Key key;
        std::vector<unsigned char> data;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const { return static_cast<std::size_t>(key.inputs ^ key.tile); }
    };
    // An empty tile still costs its entry.
    static std::size_t Cost(const std::vector<unsigned char>& data) { return data.capacity() + sizeof(Entry) + 32; }

    void Trim() {
        while (bytes_ > budget_ && !order_.empty()) {
            bytes_ -= Cost(order_.back().data);
            // The key is read from the list entry, so the index goes first and the entry after it.
            index_.erase(order_.back().key);
            order_.pop_back();
        }
    }

    // Enough for every tile of a couple of the game's worlds and the steps on the way to them.
    std::size_t budget_ = 8u << 20;
    std::size_t bytes_ = 0;
    std::list<Entry> order_;
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
};

TileStore& Store() {
    // Built on first use, so meshes made during static initialisation find it ready.
    static TileStore store;
    return store;
}

BakeStats stats;

// The carve's footprint on the ground, in x and z.
NavBounds FootprintOf(const Carve& carve) {
    // Starts inside out, so that the first point included sets both ends. A cylinder gets the
    // square around its circle, which may bring in a tile the circle itself misses; that costs a
    // bake but loses nothing.
    NavBounds footprint{Vec3(1e30f), Vec3(-1e30f)};
    if (carve.shape == NavShape::Cylinder) {
        footprint.Include(carve.base - Vec3(carve.radius, 0, carve.radius));
        footprint.Include(carve.base + Vec3(carve.radius, 0, carve.radius));
    } else {
        for (const Vec3& corner : carve.corners) footprint.Include(corner);
    }
    return footprint;
}

// Height is ignored, and boxes that just touch count as meeting.
bool MeetsInPlan(const NavBounds& a, const NavBounds& b) {
    return a.max.x >= b.min.x && a.min.x <= b.max.x && a.max.z >= b.min.z && a.min.z <= b.max.z;
}

} // namespace

/// Each geometry's fingerprint, worked out once a rebuild.
struct TileMesh::Fingerprints {
    // Keyed by address, so it holds only while the pieces stay in place and unchanged, which is
    // why Rebuild makes a new one for each call.
    std::unordered_map<const Geometry*, std::uint64_t> of;

    std::uint64_t Of(const Geometry& piece) {
        auto [at, added] = of.try_emplace(&piece, 0);
        if (added) {
            Fingerprint fingerprint;
            fingerprint.AddBytes(piece.vertices);
            fingerprint.AddBytes(piece.triangles);
            fingerprint.AddBytes(piece.areas);
            at->second = fingerprint.Value();
        }
        return at->second;
    }
};

BakeStats TileMesh::Stats() {
    BakeStats now = stats;
    now.keptBytes = Store().Bytes();
    now.keptTiles = Store().Count();
    return now;
}

void TileMesh::SetStoreBudget(std::size_t bytes) { Store().SetBudget(bytes); }

void TileMesh::ForgetStoredTiles() { Store().Clear(); }

void Geometry::AddBox(const Mat4& toSpace, const NavBox& box, int area, bool walkable) {
    // A negative size gives the same box as a positive one.
    const Vec3 half = glm::abs(box.size) * 0.5f;
    // Index of the first new corner. Vertices are three floats each, so after one box, 24 floats,
    // this is 8.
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
    // The cosine of 45 degrees, about 0.707. A top tilted by 30 degrees has a normal with y 0.866
    // and passes; undersides have a negative y and fail.
    const float flatEnough = std::cos(BakeSize::kMaxSlopeDegrees * kDegToRad);
    for (const auto& face : kBoxFaces) {
        const Vec3 faceCentre = (corner[face[0]] + corner[face[1]] + corner[face[2]] + corner[face[3]]) * 0.25f;
        for (int triangle = 0; triangle < 2; ++triangle) {
            // Splits the face as a fan from its first corner: 2, 3, 7, 6 gives 2, 3, 7 and then 2,
            // 7, 6.
            int a = face[0], b = face[1 + triangle], c = face[2 + triangle];
            // Recast reads a triangle's up side from (b - a) x (c - a); make it face out of the box.
            Vec3 normal = glm::cross(corner[b] - corner[a], corner[c] - corner[a]);
            // Tested per triangle rather than fixed in the table, so a mirroring transform works
            // too. For an unrotated top, 2, 3, 7 has its normal pointing down, so it becomes 2, 7,
            // 3.
            if (glm::dot(normal, faceCentre - centre) < 0) {
                std::swap(b, c);
                normal = -normal;
            }
            const float length = glm::length(normal);
            // A box with no extent along an edge gives triangles without a normal; the length test
            // avoids dividing by zero and marks them blocked.
            const bool flat = length > 0 && normal.y / length >= flatEnough;
            triangles.insert(triangles.end(), {first + a, first + b, first + c});
            areas.push_back(walkable && flat ? static_cast<unsigned char>(area + 1) : RC_NULL_AREA);
        }
    }
}

TileMesh::TileMesh(int maxTiles) {
    dtNavMeshParams params{};
    // With the origin at zero, a tile's column is simply x over the tile width, rounded down, as
    // Rebuild works it out.
    params.orig[0] = params.orig[1] = params.orig[2] = 0;
    params.tileWidth = params.tileHeight = BakeSize::kTileWidth;
    params.maxTiles = maxTiles;
    params.maxPolys = kMaxPolysPerTile;
    mesh_ = dtAllocNavMesh();
    query_ = dtAllocNavMeshQuery();
    if (!mesh_ || !query_ || dtStatusFailed(mesh_->init(&params)) ||
        dtStatusFailed(query_->init(mesh_, kMaxQueryNodes))) {
        // The destructor does not run when a constructor throws, so both are freed here; Detour
        // accepts null for whichever was not allocated.
        dtFreeNavMeshQuery(query_);
        dtFreeNavMesh(mesh_);
        throw std::runtime_error("the navigation mesh could not be set up");
    }
}

TileMesh::~TileMesh() {
    // The query points into the mesh, so it goes first.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

// Looks only at tiles that `areas` reach. Something that moved needs both its old and its new
// bounds in there, or the tiles it left keep its shape.
void TileMesh::Rebuild(std::span<const NavBounds> areas, std::span<const Geometry* const> geometry,
                       std::span<const Carve* const> carves) {
    const auto started = std::chrono::steady_clock::now();
    // A map, so that a tile reached by several areas is baked once.
    OrderedMap<std::uint64_t, bool> reached;
    for (const NavBounds& area : areas) {
        // A change reaches as far as the border that neighbouring tiles rasterise.
        const NavBounds reach = area.Grown(BorderCells() * BakeSize::kCell);
        // Floor, not a plain cast, which would put -0.1 in column 0. An area from x 0 to 10 grows
        // to -1.25 to 11.25 and so reaches columns -1 and 0.
        const int firstColumn = static_cast<int>(std::floor(reach.min.x / BakeSize::kTileWidth));
        const int lastColumn = static_cast<int>(std::floor(reach.max.x / BakeSize::kTileWidth));
        const int firstRow = static_cast<int>(std::floor(reach.min.z / BakeSize::kTileWidth));
        const int lastRow = static_cast<int>(std::floor(reach.max.z / BakeSize::kTileWidth));
        for (int row = firstRow; row <= lastRow; ++row)
            for (int column = firstColumn; column <= lastColumn; ++column) reached[TileKey(column, row)] = true;
    }
    Fingerprints fingerprints;
    for (const auto& [key, unused] : reached) BakeTile(ColumnOf(key), RowOf(key), geometry, carves, fingerprints);
    lastBakeSeconds_ = std::chrono::duration<float>(std::chrono::steady_clock::now() - started).count();
}

void TileMesh::RemoveTile(int column, int row) {
    // The reference is 0 where no tile stands. No data is asked back, because tiles are added with
    // DT_TILE_FREE_DATA and the mesh frees their bytes itself.
    if (dtTileRef ref = mesh_->getTileRefAt(column, row, 0)) mesh_->removeTile(ref, nullptr, nullptr);
    tiles_.Erase(TileKey(column, row));
}

// Brings one tile in line with its inputs, by the cheapest way that will do: drop it, leave it,
// copy it from the store, or bake it.
void TileMesh::BakeTile(int column, int row, std::span<const Geometry* const> geometry,
                        std::span<const Carve* const> carves, Fingerprints& fingerprints) {
    const float borderWidth = BorderCells() * BakeSize::kCell;
    // The tile with its border: column 0 spans x from -1.25 to 13.25. The height starts inside out
    // and is widened by the pieces that touch the tile.
    NavBounds box{Vec3(column * BakeSize::kTileWidth - borderWidth, 1e30f, row * BakeSize::kTileWidth - borderWidth),
                  Vec3((column + 1) * BakeSize::kTileWidth + borderWidth, -1e30f,
                       (row + 1) * BakeSize::kTileWidth + borderWidth)};
    Fingerprint inputs;
    std::vector<const Geometry*> touching;
    for (const Geometry* piece : geometry) {
        const NavBounds& b = piece->bounds;
        if (piece->Empty() || !MeetsInPlan(b, box)) continue;
        touching.push_back(piece);
        inputs.Add(fingerprints.Of(*piece));
        box.min.y = std::min(box.min.y, b.min.y);
        box.max.y = std::max(box.max.y, b.max.y);
    }
    if (touching.empty()) {
        RemoveTile(column, row);
        return;
    }
    // Carves beyond the tile and its border mark nothing in it.
    std::vector<const Carve*> reaching;
    for (const Carve* carve : carves) {
        if (!MeetsInPlan(FootprintOf(*carve), box)) continue;
        reaching.push_back(carve);
        // Whatever BakeData reads from a carve must go in here. A field left out could change
        // without changing the key, and the old tile would be used again.
        inputs.Add(static_cast<std::uint64_t>(carve->shape));
        for (const Vec3& corner : carve->corners) inputs.Add(corner);
        inputs.Add(carve->base);
        inputs.Add(carve->radius);
        inputs.Add(carve->minY);
        inputs.Add(carve->maxY);
    }
    // The tile is part of the key because the baked bytes carry its column, row and position; the
    // same geometry elsewhere cannot use them.
    const TileStore::Key key{TileKey(column, row), inputs.Value()};
    // Tiles that baked to nothing have no entry in tiles_, so they go on to the store, where their
    // empty result saves the bake.
    if (const std::uint64_t* held = tiles_.Find(key.tile); held && *held == key.inputs) return;
    // Detour refuses a second tile at the same place, so the old one goes before the new one is
    // added. If the bake then throws, no entry is left and the next Rebuild that reaches the tile
    // tries again.
    RemoveTile(column, row);
    if (const std::vector<unsigned char>* kept = Store().Find(key)) {
        ++stats.reused;
        AddTileData(column, row, *kept);
    } else {
        ++stats.baked;
        std::vector<unsigned char> data = BakeData(column, row, box, touching, reaching);
        AddTileData(column, row, data);
        Store().Keep(key, std::move(data));
    }
    // Replaces the 0 that AddTileData left. The lookup comes first because writing straight away
    // would add an entry for a tile without polygons, and TileCount would count it.
    if (tiles_.Find(key.tile)) tiles_[key.tile] = key.inputs;
}

void TileMesh::AddTileData(int column, int row, const std::vector<unsigned char>& data) {
    if (data.empty()) return;
    // The mesh writes its links into the tile's data, so it gets a copy of its own, which it frees.
    auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(data.size()), DT_ALLOC_PERM));
    if (!copy) throw std::runtime_error("out of memory adding a navigation tile");
    std::memcpy(copy, data.data(), data.size());
    // The mesh owns the copy only once addTile succeeds; until then it has to be freed here.
    if (dtStatusFailed(mesh_->addTile(copy, static_cast<int>(data.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(copy);
        throw std::runtime_error("the navigation mesh has no room for another tile");
    }
    tiles_[TileKey(column, row)] = 0;
}

// Runs Recast's chain, where each stage reads the one before: solid spans, open space, regions,
// contours, polygons, height detail, and last the bytes Detour loads. It touches no member, so the
// result depends only on the arguments and the constants, which is what lets meshes share it.
std::vector<unsigned char> TileMesh::BakeData(int column, int row, const NavBounds& tileBox,
                                              std::span<const Geometry* const> touching,
                                              std::span<const Carve* const> carves) const {
    const int border = BorderCells();
    // Example for the floor below: a slab from y -0.2 to 0 starts the field at -1.25, so its top
    // lies 12.5 cells up.
    NavBounds box = tileBox;
    // Every tile shares one vertical lattice, offset by half a cell so that a flat top lands mid-cell and the mesh
    // sits within half a cell of it, whatever float rounding does.
    box.min.y =
        std::floor(box.min.y / BakeSize::kCellHeight) * BakeSize::kCellHeight - 1.0f - BakeSize::kCellHeight * 0.5f;
    box.max.y += kHeightMargin;

    rcConfig config{};
    config.cs = BakeSize::kCell;
    config.ch = BakeSize::kCellHeight;
    config.walkableSlopeAngle = BakeSize::kMaxSlopeDegrees;
    // Recast takes these three in cells; the Detour parameters further down take the same sizes in
    // metres.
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
    // 48 + 2 x 5 = 58 cells a side, which has to match the bordered box BakeTile passes in.
    config.width = config.height = BakeSize::kTileCells + 2 * border;
    config.detailSampleDist = kDetailSampleCells * BakeSize::kCell;
    config.detailSampleMaxError = kDetailSampleMaxError * BakeSize::kCellHeight;
    // Reads three floats from x on, so Vec3 must be packed; the vertex and carve calls below rely
    // on the same.
    rcVcopy(config.bmin, &box.min.x);
    rcVcopy(config.bmax, &box.max.x);

    rcContext context(false);
    Owned<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                                       config.cs, config.ch))
        throw std::runtime_error("out of memory baking navigation");
    // Blocked faces are rasterised too, with area 0: their spans fill height, which is how walls
    // and roofs block.
    for (const Geometry* piece : touching)
        rcRasterizeTriangles(&context, piece->vertices.data(), static_cast<int>(piece->vertices.size() / 3),
                             piece->triangles.data(), piece->areas.data(),
                             static_cast<int>(piece->triangles.size() / 3), *solid, config.walkableClimb);
    // Lets a blocked span take the area of a walkable one at most a climb below it, as on steps.
    // It runs first, so that the ledge and headroom filters can still rule such spans out.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    Owned<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact))
        throw std::runtime_error("out of memory baking navigation");
    solid.reset();
    // Carving comes before erosion, so that walkers keep their radius away from obstacles as from walls.
    for (const Carve* carve : carves) {
        // The cylinder is marked from base.y upwards by a height, the box between two absolute
        // heights over its four corners.
        if (carve->shape == NavShape::Cylinder)
            rcMarkCylinderArea(&context, &carve->base.x, carve->radius, carve->maxY - carve->minY, RC_NULL_AREA,
                               *compact);
        else
            rcMarkConvexPolyArea(&context, &carve->corners[0].x, 4, carve->minY, carve->maxY, RC_NULL_AREA, *compact);
    }
    // Erosion takes 2 cells off the edges. Monotone regions need no distance field, so none is
    // built; switching to rcBuildRegions would need rcBuildDistanceField before it.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact) ||
        !rcBuildRegionsMonotone(&context, *compact, config.borderSize, config.minRegionArea, config.mergeRegionArea))
        throw std::runtime_error("navigation regions could not be built");

    Owned<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours))
        throw std::runtime_error("navigation contours could not be built");
    // Nothing walkable is a valid result, not an error: the empty vector is stored like any other
    // tile.
    if (contours->nconts == 0) return {};
    Owned<rcPolyMesh> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polys))
        throw std::runtime_error("navigation polygons could not be built");
    // Must return here, since dtCreateNavMeshData fails without polygons and that would throw.
    if (polys->npolys == 0) return {};
    Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polys, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail))
        throw std::runtime_error("navigation detail could not be built");

    // Recast keeps 0 for "blocked", so surfaces bake area n as n + 1; Detour gets n back, and flag bit n.
    for (int i = 0; i < polys->npolys; ++i) {
        // Area 3 was baked as 4, so it comes back as 3 with flag 8. Areas 0 to 15 just fill the 16
        // flag bits, and a polygon without a flag would be passed over by Detour's query filter.
        const int areaIndex = polys->areas[i] - 1;
        polys->areas[i] = static_cast<unsigned char>(areaIndex);
        polys->flags[i] = static_cast<unsigned short>(1u << areaIndex);
    }
    // Only points into polys and detail, so both must live until dtCreateNavMeshData has copied
    // from them.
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
    // Recast has already taken the border off these bounds, so they are the tile's own and not
    // those in config.
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) throw std::runtime_error("a navigation tile could not be made");
    // Detour's buffer must go back through dtFree, so the bytes move into a vector that the store
    // can own.
    std::vector<unsigned char> tile(data, data + size);
    dtFree(data);
    return tile;
}

} // namespace engine::nav
