#include "engine/navigation/Navigation.h"

#include <memory>

#include "engine/navigation/NavCrowd.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSpace.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/NavTileMesh.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr int kMaxWorldTiles = 4096;
constexpr int kMaxOwnTiles = 256;
constexpr int kSystemOrder = 0;
// Frames a moving surface must stand still before it joins the world's mesh, so that ground and deck connect.
constexpr int kSettleFrames = 2;

struct SurfaceEntry {
    Ref<NavSurface> surface;
    nav::Geometry baked;
    bool inWorld = false;
    std::uint64_t version = 0;
    int stillFrames = 0;
    std::unique_ptr<nav::TileMesh> own;
};

struct ObstacleEntry {
    Ref<NavObstacle> obstacle;
    nav::Carve carve;
    std::uint64_t version = 0;
    /// Moved since it was last carved; the frame carves it again once it has stood for a moment.
    bool moved = false;
    int stillFrames = 0;
};

struct State {
    nav::TileMesh world{kMaxWorldTiles};
    std::vector<std::unique_ptr<SurfaceEntry>> surfaces;
    std::vector<std::unique_ptr<ObstacleEntry>> obstacles;
    std::vector<NavBounds> dirty;
};

State* state = nullptr;

void WhenSceneChanged(Scene&, LoadMode) { Navigation::Bake(); }
void WhenSceneGone(std::string_view) { Navigation::Bake(); }

State& S() {
    if (!state) {
        state = new State();
        NavCrowd::Bind(state->world.Mesh(), state->world.Query());
        Loop::AddSystem(Phase::Frame, kSystemOrder, &Navigation::Step);
        // A scene's ground is baked while it loads, not in its first frame of play.
        Scenes::OnLoaded.Add(&WhenSceneChanged);
        Scenes::OnUnloaded.Add(&WhenSceneGone);
    }
    return *state;
}

nav::Geometry GeometryOf(const NavSurface& surface, const Mat4& toSpace) {
    nav::Geometry geometry;
    for (const NavBox& box : surface.Boxes()) geometry.AddBox(toSpace, box, surface.Area(), surface.IsWalkable());
    return geometry;
}

void MarkDirty(const NavBounds& bounds) {
    if (bounds.min.x <= bounds.max.x) S().dirty.push_back(bounds);
}

void BakeIntoWorld(SurfaceEntry& entry) {
    const NavSurface& surface = *entry.surface;
    entry.baked = GeometryOf(surface, surface.GetTransform().LocalToWorld());
    entry.version = surface.GetTransform().Version();
    entry.inWorld = true;
    MarkDirty(entry.baked.bounds);
}

void Leave(SurfaceEntry& entry) {
    if (entry.inWorld) MarkDirty(entry.baked.bounds);
    entry.inWorld = false;
}

nav::Carve CarveOf(const NavObstacle& obstacle) {
    const Transform& transform = obstacle.GetTransform();
    nav::Carve carve;
    const NavBounds bounds = obstacle.WorldBounds();
    carve.shape = obstacle.Shape();
    // A floor is lost when the obstacle leaves no head room above it, not only when the obstacle stands on it.
    carve.minY = bounds.min.y - nav::BakeSize::kAgentHeight;
    carve.maxY = bounds.max.y;
    carve.bounds = bounds;
    if (carve.shape == NavShape::Cylinder) {
        carve.base = Vec3((bounds.min.x + bounds.max.x) * 0.5f, carve.minY, (bounds.min.z + bounds.max.z) * 0.5f);
        carve.radius = (bounds.max.x - bounds.min.x) * 0.5f;
        return carve;
    }
    const NavBox box = obstacle.Box();
    const Vec3 half = box.size * 0.5f;
    // The footprint turns with the object; the carve's height comes from its world bounds.
    const Vec3 footprint[4] = {{-half.x, 0, -half.z}, {-half.x, 0, half.z}, {half.x, 0, half.z}, {half.x, 0, -half.z}};
    for (int i = 0; i < 4; ++i) carve.corners[i] = transform.TransformPoint(box.center + footprint[i]);
    return carve;
}

void Flush() {
    State& s = S();
    if (s.dirty.empty()) return;
    std::vector<const nav::Geometry*> geometry;
    for (const auto& entry : s.surfaces)
        if (entry->inWorld) geometry.push_back(&entry->baked);
    std::vector<const nav::Carve*> carves;
    for (const auto& entry : s.obstacles) carves.push_back(&entry->carve);
    const std::vector<NavBounds> dirty = std::move(s.dirty);
    s.dirty.clear();
    s.world.Rebuild(dirty, geometry, carves);
    NavCrowd::Reroute();
}

// Objects moved by anyone are noticed here, by the frame and by every query; only the frame counts how long a
// moving surface has stood.
void Sync(bool frame) {
    State& s = S();
    for (const auto& entry : s.surfaces) {
        if (!entry->surface) continue;
        const NavSurface& surface = *entry->surface;
        const bool moved = surface.GetTransform().Version() != entry->version;
        entry->version = surface.GetTransform().Version();
        if (!surface.IsMoving()) {
            if (moved) {
                Leave(*entry);
                BakeIntoWorld(*entry);
            }
            continue;
        }
        // A moving surface leaves the world's mesh while it moves and joins it again once it stands. Baked into
        // the world, a standing train's deck joins the platform beside it as one floor, with no hand-placed links
        // to keep in step with where the train happened to stop; while it rolls, its own mesh carries walkers.
        if (moved) {
            entry->stillFrames = 0;
            Leave(*entry);
        } else if (frame && !entry->inWorld && ++entry->stillFrames >= kSettleFrames) {
            BakeIntoWorld(*entry);
        }
    }
    // An obstacle that moves, grows or wobbles would bake its tiles again every frame of it; the frame carves it
    // where it stands once it has stood still for a moment, and a query at once, so that queries see it where it is.
    for (const auto& entry : s.obstacles) {
        if (!entry->obstacle) continue;
        const NavObstacle& obstacle = *entry->obstacle;
        if (obstacle.GetTransform().Version() != entry->version) {
            entry->version = obstacle.GetTransform().Version();
            entry->moved = true;
            entry->stillFrames = 0;
            if (frame) continue;
        } else if (!entry->moved || (frame && ++entry->stillFrames < kSettleFrames)) {
            continue;
        }
        MarkDirty(entry->carve.bounds);
        entry->carve = CarveOf(obstacle);
        entry->moved = false;
        MarkDirty(entry->carve.bounds);
    }
}

} // namespace

void Navigation::AddSurface(NavSurface& surface) {
    State& s = S();
    auto entry = std::make_unique<SurfaceEntry>();
    entry->surface = &surface;
    BakeIntoWorld(*entry);
    if (surface.IsMoving()) {
        entry->own = std::make_unique<nav::TileMesh>(kMaxOwnTiles);
        const nav::Geometry own = GeometryOf(surface, Mat4(1));
        const nav::Geometry* pieces[] = {&own};
        const NavBounds area[] = {own.bounds};
        entry->own->Rebuild(area, pieces, {});
    }
    s.surfaces.push_back(std::move(entry));
}

void Navigation::RemoveSurface(NavSurface& surface) {
    State& s = S();
    std::erase_if(s.surfaces, [&](const std::unique_ptr<SurfaceEntry>& entry) {
        if (entry->surface.Get() != &surface) return false;
        Leave(*entry);
        return true;
    });
}

void Navigation::AddObstacle(NavObstacle& obstacle) {
    auto entry = std::make_unique<ObstacleEntry>();
    entry->obstacle = &obstacle;
    entry->carve = CarveOf(obstacle);
    entry->version = obstacle.GetTransform().Version();
    MarkDirty(entry->carve.bounds);
    S().obstacles.push_back(std::move(entry));
}

void Navigation::RemoveObstacle(NavObstacle& obstacle) {
    std::erase_if(S().obstacles, [&](const std::unique_ptr<ObstacleEntry>& entry) {
        if (entry->obstacle.Get() != &obstacle) return false;
        MarkDirty(entry->carve.bounds);
        return true;
    });
}

void Navigation::Step() {
    Sync(true);
    Flush();
    NavCrowd::Update(Time::Delta());
}

void Navigation::Bake() {
    Sync(false);
    Flush();
}

float Navigation::LastBakeSeconds() { return S().world.LastBakeSeconds(); }

int Navigation::TileCount() { return S().world.TileCount(); }

std::vector<nav::Space> nav::CurrentSpaces(bool worldToo) {
    Navigation::Bake();
    State& s = S();
    std::vector<nav::Space> spaces;
    if (worldToo) spaces.push_back({&s.world, nullptr, nullptr});
    for (const auto& entry : s.surfaces)
        if (entry->own && !entry->inWorld)
            spaces.push_back({entry->own.get(), &entry->surface->GetTransform(), entry->surface.Get()});
    return spaces;
}

} // namespace engine
