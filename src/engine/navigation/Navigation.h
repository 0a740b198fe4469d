// The navigation mesh as the game asks it: nearest points, paths, rays along the ground and sliding walks.
#pragma once

#include <optional>

#include "engine/navigation/NavTypes.h"

namespace engine {

class NavSurface;
class NavObstacle;

/// One world mesh, baked in tiles from every enabled NavSurface of every loaded scene and carved by every
/// enabled NavObstacle; a scene's ground comes with its load and goes with its unload. Moving surfaces add
/// meshes of their own, which the queries below search too. Whatever changed (enabled, disabled, reshaped or
/// moved) is baked by the next query or frame, so a query sees the world as it stands.
class Navigation {
public:
    /// The mesh point nearest `point` no further than `radius` metres, on the given areas; none when there is no such
    /// point.
    static std::optional<Vec3> SamplePosition(Vec3 point, float radius, int areaMask = kAllAreas);
    /// A path from the mesh point under `from` toward the one under `to`. Partial when `to` cannot be reached
    /// (it ends at the nearest reachable point); Invalid, with no corners, when either end is off the mesh.
    static NavPath CalculatePath(Vec3 from, Vec3 to, int areaMask = kAllAreas);
    /// A straight walk along the mesh from `from` toward `to`, stopped by the first wall; a start off the mesh
    /// is a hit where it stands.
    static NavRayHit Raycast(Vec3 from, Vec3 to, int areaMask = kAllAreas);
    /// The furthest a walker at `from` gets toward `to` along the surface, sliding along walls, with the
    /// ground's height; `from` itself when it stands off the mesh. On a moving deck the walker is carried by
    /// whoever moves it with the deck (a child of the deck is carried by its transform), and walks in its space.
    static Vec3 MoveAlong(Vec3 from, Vec3 to, int areaMask = kAllAreas);
    /// The moving surface whose own mesh holds `point` while it moves, or null (also while it stands still:
    /// then it is part of the world's mesh).
    static NavSurface* MovingSurfaceAt(Vec3 point);

    /// Bakes whatever changed now, instead of waiting for the next query or frame.
    static void Bake();
    /// Seconds the last bake of the world's mesh took.
    static float LastBakeSeconds();
    /// Tiles of the world's mesh that hold polygons.
    static int TileCount();
    /// Notices moved surfaces and obstacles, bakes, and steps the crowd; the frame loop runs it.
    static void Step();

private:
    friend class NavSurface;
    friend class NavObstacle;
    friend class NavCrowd;

    static void AddSurface(NavSurface& surface);
    static void RemoveSurface(NavSurface& surface);
    static void AddObstacle(NavObstacle& obstacle);
    static void RemoveObstacle(NavObstacle& obstacle);
};

} // namespace engine
