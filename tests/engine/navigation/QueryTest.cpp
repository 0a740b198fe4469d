#include "NavFixture.h"

#include <cstdint>

#include "engine/navigation/NavTileMesh.h"

using engine::Navigation;
using engine::NavPathStatus;
using engine::Vec3;

namespace {

class QueryTest : public test::NavigationTest {};

TEST_F(QueryTest, PathStatusAndCorners) {
    Ground(Vec3(0), 20, 20);
    // A wall across the middle with a gap at the +x end, and an island that no walk reaches.
    Blocker(Vec3(-2, 0, 0), Vec3(16, 2, 1));
    Ground(Vec3(30, 0, 0), 6, 6, "Island");

    struct Case {
        const char* name;
        Vec3 from, to;
        NavPathStatus status;
        int minCorners, maxCorners;
    };
    const Case cases[] = {
        {"straight", Vec3(-5, 0, -5), Vec3(5, 0, -5), NavPathStatus::Complete, 2, 2},
        {"same point", Vec3(-5, 0, -5), Vec3(-5, 0, -5), NavPathStatus::Complete, 2, 2},
        {"round the wall", Vec3(-4, 0, -4), Vec3(-4, 0, 4), NavPathStatus::Complete, 3, 6},
        {"to the island", Vec3(-5, 0, -5), Vec3(30, 0, 0), NavPathStatus::Partial, 2, 8},
        {"from off the mesh", Vec3(-5, 6, -5), Vec3(5, 0, -5), NavPathStatus::Invalid, 0, 0},
        {"to off the mesh", Vec3(-5, 0, -5), Vec3(60, 0, 0), NavPathStatus::Invalid, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::NavPath path = Navigation::CalculatePath(c.from, c.to);
        EXPECT_EQ(path.status, c.status);
        EXPECT_GE(static_cast<int>(path.corners.size()), c.minCorners);
        EXPECT_LE(static_cast<int>(path.corners.size()), c.maxCorners);
        if (path.status == NavPathStatus::Complete) {
            EXPECT_NEAR(glm::distance(path.corners.front(), c.from), 0, 0.2f);
            EXPECT_NEAR(glm::distance(path.corners.back(), c.to), 0, 0.2f);
        }
    }

    // Round the wall means through the gap beyond x = 6 and back: much longer than the 8 m straight line.
    const engine::NavPath round = Navigation::CalculatePath(Vec3(-4, 0, -4), Vec3(-4, 0, 4));
    EXPECT_GT(round.Length(), 20.0f);
    // The partial path ends on the near ground, at its edge facing the island.
    const engine::NavPath partial = Navigation::CalculatePath(Vec3(-5, 0, -5), Vec3(30, 0, 0));
    EXPECT_NEAR(partial.corners.back().x, 10, 0.6f);
}

TEST_F(QueryTest, SampleWithinRadiusAndAreaMask) {
    Ground(Vec3(0), 10, 10);
    auto& mud = Ground(Vec3(20, 0, 0), 10, 10, "Mud");
    mud.SetArea(3);

    struct Case {
        const char* name;
        Vec3 point;
        float radius;
        int mask;
        bool found;
        Vec3 expected;
    };
    const Case cases[] = {
        {"on the ground", Vec3(1, 0, 2), 0.2f, engine::kAllAreas, true, Vec3(1, 0, 2)},
        {"above it, in reach", Vec3(1, 0.8f, 2), 1.0f, engine::kAllAreas, true, Vec3(1, 0, 2)},
        {"above it, out of reach", Vec3(1, 0.8f, 2), 0.2f, engine::kAllAreas, false, Vec3(0)},
        // The mesh keeps a walker's radius (0.5 m) from the edge at x = 5.
        {"beside the edge", Vec3(5.5f, 0, 0), 1.5f, engine::kAllAreas, true, Vec3(4.5f, 0, 0)},
        {"far from anything", Vec3(0, 0, 30), 2.0f, engine::kAllAreas, false, Vec3(0)},
        {"mud, all areas", Vec3(20, 0, 0), 0.5f, engine::kAllAreas, true, Vec3(20, 0, 0)},
        {"mud, its own area", Vec3(20, 0, 0), 0.5f, 1 << 3, true, Vec3(20, 0, 0)},
        {"mud, ground only", Vec3(20, 0, 0), 0.5f, 1 << 0, false, Vec3(0)},
        {"ground, mud only", Vec3(0, 0, 0), 0.5f, 1 << 3, false, Vec3(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hit = Navigation::SamplePosition(c.point, c.radius, c.mask);
        ASSERT_EQ(hit.has_value(), c.found);
        if (hit) {
            EXPECT_NEAR(hit->x, c.expected.x, 0.25f);
            EXPECT_NEAR(hit->y, c.expected.y, 0.15f);
            EXPECT_NEAR(hit->z, c.expected.z, 0.25f);
        }
    }
}

TEST_F(QueryTest, RaycastStopsAtWalls) {
    Ground(Vec3(0), 20, 20);
    Blocker(Vec3(0, 0, 3), Vec3(4, 2, 1));

    const engine::NavRayHit open = Navigation::Raycast(Vec3(-6, 0, -3), Vec3(6, 0, -3));
    EXPECT_FALSE(open.hit);
    EXPECT_NEAR(glm::distance(open.point, Vec3(6, 0, -3)), 0, 0.15f);

    // The blocker's near face is at z = 2.5, and the mesh stops a walker's radius short of it.
    const engine::NavRayHit blocked = Navigation::Raycast(Vec3(0, 0, -3), Vec3(0, 0, 6));
    EXPECT_TRUE(blocked.hit);
    EXPECT_NEAR(blocked.point.z, 2.0f, 0.2f);
    EXPECT_NEAR(blocked.distance, 5.0f, 0.2f);
    EXPECT_LT(blocked.normal.z, -0.9f);

    const engine::NavRayHit offMesh = Navigation::Raycast(Vec3(0, 5, -3), Vec3(0, 5, 6));
    EXPECT_TRUE(offMesh.hit);
    EXPECT_EQ(offMesh.point, Vec3(0, 5, -3));
}

TEST_F(QueryTest, WalkerIsStoppedByBlockerAndSlidesAlongIt) {
    Ground(Vec3(0), 20, 20);
    auto& blocker = Blocker(Vec3(0, 0, 3), Vec3(8, 2, 1));
    constexpr float kStep = 0.1f;

    // Straight at the blocker: the walker gets to its carved edge and no further.
    Vec3 walker(0, 0, 0);
    for (int i = 0; i < 60; ++i) walker = Navigation::MoveAlong(walker, walker + Vec3(0, 0, kStep));
    EXPECT_NEAR(walker.z, 2.0f, 0.2f);

    // Slanting at it: the part of each step along the wall survives.
    const Vec3 before = walker;
    for (int i = 0; i < 20; ++i) walker = Navigation::MoveAlong(walker, walker + Vec3(kStep, 0, kStep));
    // The carved edge is simplified to within a cell or so, so it is not quite straight.
    EXPECT_NEAR(walker.z, before.z, 0.2f);
    EXPECT_NEAR(walker.x - before.x, 20 * kStep, 0.15f);

    // Lifted, it no longer stops anyone; put back, it does again; so does deactivating its object.
    blocker.SetEnabled(false);
    Vec3 free = Navigation::MoveAlong(Vec3(0, 0, 1), Vec3(0, 0, 5));
    EXPECT_NEAR(free.z, 5, 0.05f);
    blocker.SetEnabled(true);
    EXPECT_LT(Navigation::MoveAlong(Vec3(0, 0, 1), Vec3(0, 0, 5)).z, 2.5f);
    blocker.GetObject().SetActive(false);
    EXPECT_NEAR(Navigation::MoveAlong(Vec3(0, 0, 1), Vec3(0, 0, 5)).z, 5, 0.05f);

    // Off the mesh the walker stays put.
    EXPECT_EQ(Navigation::MoveAlong(Vec3(0, 9, 0), Vec3(3, 9, 0)), Vec3(0, 9, 0));
}

TEST_F(QueryTest, WallsBlockButAreNotGround) {
    Ground(Vec3(0), 20, 20);
    auto& wall = Ground(Vec3(0, 3, 3), 8, 1, "Wall");
    wall.SetSlab(Vec3(0, -1.5f, 0), Vec3(8, 3, 1));
    wall.SetWalkable(false);

    EXPECT_FALSE(Navigation::SamplePosition(Vec3(0, 3, 3), 0.5f).has_value());
    EXPECT_NEAR(Navigation::MoveAlong(Vec3(0, 0, 0), Vec3(0, 0, 6)).z, 2.0f, 0.2f);
}

TEST_F(QueryTest, SlopesUpToTheLimitAreGround) {
    struct Case {
        float degrees;
        bool ground;
    };
    const Case cases[] = {{0, true}, {30, true}, {40, true}, {55, false}, {70, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        auto& ramp = Ground(Vec3(0), 8, 4, "Ramp");
        ramp.GetTransform().SetEulerAngles(Vec3(0, 0, c.degrees));
        const Vec3 onTop = ramp.GetTransform().TransformPoint(Vec3(0, 0, 0));
        EXPECT_EQ(Navigation::SamplePosition(onTop, 0.3f).has_value(), c.ground);
        engine::Object::DestroyImmediate(ramp.GetObject());
    }
}

TEST_F(QueryTest, ObstacleShapesCarveTheirFootprints) {
    Ground(Vec3(0), 40, 40);
    auto& pillar = Blocker(Vec3(-10, 0, 0), Vec3(1));
    pillar.SetCylinder(Vec3(0), 1.5f, 2);
    auto& turned = Blocker(Vec3(10, 0, 0), Vec3(6, 2, 1));
    turned.GetTransform().SetEulerAngles(Vec3(0, 45, 0));
    Blocker(Vec3(0, 3, 10), Vec3(4, 1, 4));
    Blocker(Vec3(0, 1.2f, -10), Vec3(4, 1, 4));

    struct Case {
        const char* name;
        Vec3 point;
        bool walkable;
    };
    const Case cases[] = {
        {"cylinder centre", Vec3(-10, 0, 0), false},
        {"inside its radius", Vec3(-10, 0, 1.2f), false},
        {"clear of its radius", Vec3(-10, 0, 2.6f), true},
        {"turned box, along its length", Vec3(12, 0, -2), false},
        {"turned box, where it would lie unturned", Vec3(12.5f, 0, 0), true},
        // A blocker hanging above head height leaves the ground under it alone.
        {"under a blocker in the air", Vec3(0, 0, 10), true},
        {"under a blocker at head height", Vec3(0, 0, -10), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Navigation::SamplePosition(c.point, 0.2f).has_value(), c.walkable);
    }
}

TEST_F(QueryTest, ObstacleMovedByItsObjectCarvesWhereItStands) {
    Ground(Vec3(0), 20, 20);
    auto& blocker = Blocker(Vec3(-5, 0, 0), Vec3(2, 2, 2));
    EXPECT_FALSE(Navigation::SamplePosition(Vec3(-5, 0, 0), 0.3f).has_value());

    // The next query already sees it moved, without waiting for a frame.
    blocker.GetTransform().SetPosition(Vec3(5, 0, 0));
    EXPECT_TRUE(Navigation::SamplePosition(Vec3(-5, 0, 0), 0.3f).has_value());
    EXPECT_FALSE(Navigation::SamplePosition(Vec3(5, 0, 0), 0.3f).has_value());
}

TEST_F(QueryTest, ObstacleThatKeepsMovingIsCarvedByTheFrameOnceItStands) {
    Ground(Vec3(0), 20, 20);
    auto& blocker = Blocker(Vec3(-5, 0, 0), Vec3(2, 2, 2));
    Navigation::Bake();
    const std::uint64_t before = engine::nav::TileMesh::Stats().baked + engine::nav::TileMesh::Stats().reused;

    // Sliding and wobbling across the field, frame after frame: no frame bakes for it while it moves.
    for (int frame = 1; frame <= 30; ++frame) {
        blocker.GetTransform().SetPosition(Vec3(-5.0f + frame / 3.0f, 0, 0));
        blocker.GetTransform().SetLocalScale(Vec3(frame % 2 ? 1.1f : 1.0f));
        test::Frames(1);
    }
    EXPECT_EQ(engine::nav::TileMesh::Stats().baked + engine::nav::TileMesh::Stats().reused, before);

    blocker.GetTransform().SetLocalScale(Vec3(1));
    test::Frames(3);
    EXPECT_GT(engine::nav::TileMesh::Stats().baked + engine::nav::TileMesh::Stats().reused, before);
    EXPECT_TRUE(Navigation::SamplePosition(Vec3(-5, 0, 0), 0.3f).has_value());
    EXPECT_FALSE(Navigation::SamplePosition(Vec3(5, 0, 0), 0.3f).has_value());
}

} // namespace
