// The navigation service's queries: nearest points, paths, rays and sliding walks over every current mesh.
#include "engine/navigation/Navigation.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cfloat>

#include "engine/navigation/NavSpace.h"

namespace engine {
namespace {

using nav::Space;

// A route through more polygons than this is cut short and reported as partial.
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;
constexpr int kMaxVisited = 32;
// How far from a query point its polygon is looked for, metres (half extents).
constexpr Vec3 kWalkerReach{0.5f, 1.0f, 0.5f};
constexpr Vec3 kPathReach{1.0f, 2.0f, 1.0f};

/// A point found on one of the meshes.
struct Spot {
    Space space;
    dtPolyRef polygon = 0;
    Vec3 local{0};
    Vec3 world{0};
    float distance = FLT_MAX;
};

// Detour's polygon flags are 16 bits wide, so only the low 16 bits of the mask count. A polygon
// passes when it shares at least one flag with them.
dtQueryFilter FilterFor(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    return filter;
}

// The search runs in the space's own coordinates, but the distance is measured in the world so
// that results from different spaces can be compared.
std::optional<Spot> FindIn(const Space& space, Vec3 point, Vec3 reach, const dtQueryFilter& filter) {
    Spot spot;
    spot.space = space;
    const Vec3 local = space.In(point);
    float nearest[3];
    // Detour reports success with polygon 0 when the search box is empty, so both the status and
    // the polygon are checked.
    if (dtStatusFailed(space.mesh->Query().findNearestPoly(&local.x, &reach.x, &filter, &spot.polygon, nearest)) ||
        !spot.polygon)
        return std::nullopt;
    spot.local = Vec3(nearest[0], nearest[1], nearest[2]);
    spot.world = space.Out(spot.local);
    spot.distance = glm::distance(spot.world, point);
    return spot;
}

// Keeps the closest result over the current spaces; on a tie the earlier space wins. worldToo is
// handed to the list of spaces.
std::optional<Spot> Locate(Vec3 point, Vec3 reach, const dtQueryFilter& filter, bool worldToo = true) {
    std::optional<Spot> best;
    for (const Space& space : nav::CurrentSpaces(worldToo))
        if (auto spot = FindIn(space, point, reach, filter); spot && (!best || spot->distance < best->distance))
            best = spot;
    return best;
}

// If the polygon gives no height at this point, the height passed in is returned unchanged.
float HeightAt(const Space& space, dtPolyRef polygon, Vec3 local) {
    float height = local.y;
    space.mesh->Query().getPolyHeight(polygon, &local.x, &height);
    return height;
}

} // namespace

std::optional<Vec3> Navigation::SamplePosition(Vec3 point, float radius, int areaMask) {
    const dtQueryFilter filter = FilterFor(areaMask);
    const auto spot = Locate(point, Vec3(radius), filter);
    // The search box reaches past the radius at its corners: with radius 1, a point 0.9 away on
    // both x and z is about 1.27 away and is refused here.
    if (!spot || spot->distance > radius) return std::nullopt;
    return spot->world;
}

NavPath Navigation::CalculatePath(Vec3 from, Vec3 to, int areaMask) {
    const dtQueryFilter filter = FilterFor(areaMask);
    NavPath path;
    const auto start = Locate(from, kPathReach, filter);
    if (!start) return path;
    // The end is looked for only in the space where the start was found, so a path never crosses
    // from one mesh to another. If either end is missing, the path comes back without corners.
    const auto end = FindIn(start->space, to, kPathReach, filter);
    if (!end) return path;
    dtNavMeshQuery& query = start->space.mesh->Query();
    dtPolyRef polygons[kMaxPathPolys];
    int count = 0;
    const dtStatus status = query.findPath(start->polygon, end->polygon, &start->local.x, &end->local.x, &filter,
                                           polygons, &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) return path;
    Vec3 goal = end->local;
    // The last polygon is compared as well, because a route that filled the buffer also ends
    // before the goal's polygon.
    const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polygons[count - 1] != end->polygon;
    // The straight path must end inside the corridor, so the goal moves to the point of the last
    // reached polygon closest to the wanted end.
    if (partial) query.closestPointOnPoly(polygons[count - 1], &end->local.x, &goal.x, nullptr);
    float corners[kMaxCorners * 3];
    int cornerCount = 0;
    if (dtStatusFailed(query.findStraightPath(&start->local.x, &goal.x, polygons, count, corners, nullptr, nullptr,
                                              &cornerCount, kMaxCorners)))
        return path;
    for (int i = 0; i < cornerCount; ++i)
        path.corners.push_back(start->space.Out(Vec3(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2])));
    // Start and end on one spot still make a straight path of two corners.
    if (path.corners.size() == 1) path.corners.push_back(path.corners.front());
    path.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    return path;
}

NavRayHit Navigation::Raycast(Vec3 from, Vec3 to, int areaMask) {
    const dtQueryFilter filter = FilterFor(areaMask);
    NavRayHit result;
    const auto start = Locate(from, kWalkerReach, filter);
    // A start off the mesh counts as blocked on the spot, so callers see a hit at `from` rather
    // than a free way.
    if (!start) {
        result.hit = true;
        result.point = from;
        return result;
    }
    const Space& space = start->space;
    const Vec3 end = space.In(to);
    float along = 0;
    Vec3 normal{0};
    dtPolyRef polygons[kMaxPathPolys];
    int count = 0;
    space.mesh->Query().raycast(start->polygon, &start->local.x, &end.x, &filter, &along, &normal.x, polygons, &count,
                                kMaxPathPolys);
    // Detour gives the hit as a share of the way and a huge value when nothing blocks it. From x =
    // 2 to x = 10, a share of 0.25 puts the hit at x = 4.
    result.hit = along <= 1.0f;
    Vec3 point = result.hit ? start->local + (end - start->local) * along : end;
    // The ray ignores height, so y is taken from the last polygon it crossed; with no polygon
    // recorded there is none to ask.
    if (count > 0) point.y = HeightAt(space, polygons[count - 1], point);
    result.point = space.Out(point);
    result.normal = result.hit ? space.OutDirection(normal) : Vec3(0);
    // Measured from the start as snapped to the mesh, not from `from`.
    result.distance = glm::distance(start->world, result.point);
    return result;
}

// Slides along the mesh's edges instead of stopping at them, and returns `from` untouched when the
// walk cannot begin.
Vec3 Navigation::MoveAlong(Vec3 from, Vec3 to, int areaMask) {
    const dtQueryFilter filter = FilterFor(areaMask);
    const auto start = Locate(from, kWalkerReach, filter);
    if (!start) return from;
    const Space& space = start->space;
    const Vec3 target = space.In(to);
    Vec3 reached = start->local;
    dtPolyRef visited[kMaxVisited];
    int count = 0;
    if (dtStatusFailed(space.mesh->Query().moveAlongSurface(start->polygon, &start->local.x, &target.x, &filter,
                                                            &reached.x, visited, &count, kMaxVisited)) ||
        count == 0)
        return from;
    // Detour does not fit the reached point to the surface, so its height is read from the last
    // polygon visited.
    reached.y = HeightAt(space, visited[count - 1], reached);
    return space.Out(reached);
}

NavSurface* Navigation::MovingSurfaceAt(Vec3 point) {
    // Passing false leaves the world's own mesh out, so a point with only that beneath it yields
    // null.
    const auto spot = Locate(point, kWalkerReach, FilterFor(kAllAreas), false);
    return spot ? spot->space.surface : nullptr;
}

} // namespace engine
