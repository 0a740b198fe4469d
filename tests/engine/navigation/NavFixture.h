// Fixture scenes for navigation, built by code from ground slabs, blockers and walkers.
#pragma once

#include "Support.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Transform.h"

namespace test {

class NavigationTest : public EngineTest {
protected:
    static constexpr float kSlabThickness = 0.5f;

    /// A slab whose top face is centred on `top`, `width` along x and `depth` along z.
    static engine::NavSurface& Ground(engine::Vec3 top, float width, float depth, const char* name = "Ground") {
        engine::Object& object = engine::Object::Create(name);
        object.GetTransform().SetPosition(top);
        auto& surface = object.Add<engine::NavSurface>();
        surface.SetSlab(engine::Vec3(0, -kSlabThickness * 0.5f, 0), engine::Vec3(width, kSlabThickness, depth));
        return surface;
    }

    /// A box blocker standing on the ground with its footprint centred on `at`.
    static engine::NavObstacle& Blocker(engine::Vec3 at, engine::Vec3 size) {
        engine::Object& object = engine::Object::Create("Blocker");
        object.GetTransform().SetPosition(at);
        auto& obstacle = object.Add<engine::NavObstacle>();
        obstacle.SetBox(engine::Vec3(0, size.y * 0.5f, 0), size);
        return obstacle;
    }

    static engine::NavAgent& Agent(engine::Vec3 at, const char* name = "Walker") {
        engine::Object& object = engine::Object::Create(name);
        object.GetTransform().SetPosition(at);
        return object.Add<engine::NavAgent>();
    }

    static engine::Vec3 PositionOf(const engine::NavAgent& agent) { return agent.GetTransform().Position(); }

    /// Frames until the agent is within `near` of its destination, or `limit`; returns the frames taken.
    static int WalkUntilArrived(engine::NavAgent& agent, int limit, float near, float* widestX = nullptr) {
        for (int frame = 1; frame <= limit; ++frame) {
            Frames(1);
            if (widestX) *widestX = std::max(*widestX, std::abs(PositionOf(agent).x));
            if (glm::distance(PositionOf(agent), agent.Destination()) < near) return frame;
        }
        return limit;
    }
};

} // namespace test
