/*
 * Checks that walkable ground follows what stands in the world: surfaces and obstacles are placed,
 * the navigation mesh is baked from them, and the answers of SamplePosition, MoveAlong and
 * CalculatePath are compared with positions worked out from the sizes. The train tests share one
 * layout, a platform with a movable deck against its edge, and run frames by hand so that the mesh
 * can follow a move. The scene tests load and unload a registered scene and compare snapshots of
 * the tile store's totals, because that store outlives the scenes it serves.
 */
#include "NavFixture.h"

#include <chrono>

#include "engine/navigation/NavTileMesh.h"

#include "engine/navigation/OpenField.h"

using engine::Navigation;
using engine::Vec3;

namespace {

class SurfaceTest : public test::NavigationTest {
protected:
    static constexpr float kDeckTop = 0.3f;
    static constexpr float kStep = 0.05f;

    /// A station's ground along -x of the origin and a train deck beside it, 12 m by 3 m, its top a step higher.
    static engine::NavSurface& Station() {
        // The platform covers x from -20 to 0 and the deck x from 0 to 12, so they meet at x = 0
        // and the 0.3 difference in height is all that parts them.
        Ground(Vec3(-10, 0, 0), 20, 12, "Platform");
        auto& deck = Ground(Vec3(6, kDeckTop, 0), 12, 3, "Deck");
        deck.SetMoving(true);
        return deck;
    }

    // Feeds the result of one move into the next, so a step that is held back or lifted shapes all
    // that follow. The direction used here is level, so a change in height comes from MoveAlong
    // and not from the request.
    static Vec3 Walk(Vec3 at, Vec3 direction, int steps) {
        for (int i = 0; i < steps; ++i) at = Navigation::MoveAlong(at, at + direction * kStep);
        return at;
    }
};

TEST_F(SurfaceTest, WalkerStepsFromTheStationOntoTheStandingTrain) {
    auto& deck = Station();

    const engine::NavPath path = Navigation::CalculatePath(Vec3(-6, 0, 0), Vec3(6, kDeckTop, 0));
    EXPECT_EQ(path.status, engine::NavPathStatus::Complete);

    // 160 steps of 0.05 m make 8 m, from x = -2 across the edge at 0 to the deck's middle at 6.
    const Vec3 aboard = Walk(Vec3(-2, 0, 0), Vec3(1, 0, 0), 160);
    EXPECT_NEAR(aboard.x, 6, 0.1f);
    EXPECT_NEAR(aboard.y, kDeckTop, 0.1f);
    // Standing, the deck is part of the world's mesh; nothing moves with it yet.
    EXPECT_EQ(Navigation::MovingSurfaceAt(aboard), nullptr);

    // A shift of 0.1 m is enough to set the deck apart from the world's mesh. The point asked
    // about below shifts by the same amount, so it stays over the same spot on the deck.
    deck.GetTransform().Translate(Vec3(0.1f, 0, 0));
    test::Frames(1);
    EXPECT_EQ(Navigation::MovingSurfaceAt(aboard + Vec3(0.1f, 0, 0)), &deck);
}

TEST_F(SurfaceTest, AgentBoardsTheStandingTrain) {
    Station();
    // Starting at z = 3 makes the agent steer: the straight line to (9, 0) crosses x = 0 at about
    // z = 1.59, just beyond the deck's half width of 1.5.
    engine::NavAgent& agent = Agent(Vec3(-8, 0, 3));
    ASSERT_TRUE(agent.SetDestination(Vec3(9, kDeckTop, 0)));
    WalkUntilArrived(agent, 900, 0.1f);
    EXPECT_LT(glm::distance(PositionOf(agent), Vec3(9, kDeckTop, 0)), 0.15f);
}

TEST_F(SurfaceTest, WalkerIsCarriedOnTheMovingDeckAndWalksOnIt) {
    auto& deck = Station();
    // As a child of the deck the hero is carried by its transform, so MoveAlong has to add just
    // the hero's own step.
    engine::Object& walker = engine::Object::Create("Hero", &deck.GetObject());
    walker.GetTransform().SetLocalPosition(Vec3(-4, 0, 0));
    constexpr float kTrainSpeed = 6.0f;
    constexpr float kSeconds = 1.0f / 60.0f;
    constexpr float kHeroSpeed = 3.0f;

    // The train pulls out along +x, turning gently, while the hero walks toward its front and then sideways.
    for (int frame = 0; frame < 240; ++frame) {
        // The deck moves before the frame runs and the hero walks after it, so the position read
        // below already includes the ride and the mesh has seen the deck's new place.
        deck.GetTransform().Translate(Vec3(kTrainSpeed * kSeconds, 0, 0));
        deck.GetTransform().Rotate(engine::axis::Up, 0.1f);
        test::Frames(1, kSeconds);
        // Taken from the deck's axes after its turn, so the hero keeps walking along the deck
        // rather than along the world.
        const Vec3 heading = frame < 120 ? deck.GetTransform().Right() : deck.GetTransform().Forward();
        const Vec3 at = walker.GetTransform().Position();
        walker.GetTransform().SetPosition(Navigation::MoveAlong(at, at + heading * (kHeroSpeed * kSeconds)));
    }
    const Vec3 onDeck = walker.GetTransform().LocalPosition();
    // Two seconds at 3 m/s toward the front from -4, then held a walker's radius inside the deck's 1.5 m side.
    EXPECT_NEAR(onDeck.x, 2, 0.15f);
    EXPECT_NEAR(onDeck.z, 1.0f, 0.15f);
    EXPECT_NEAR(onDeck.y, 0, 0.1f);
    // 240 frames of 0.1 m are 24 m of travel from the start at 6. The limit of 25 leaves room
    // below 30 for the turn.
    EXPECT_GT(deck.GetTransform().Position().x, 25);
    EXPECT_EQ(Navigation::MovingSurfaceAt(walker.GetTransform().Position()), &deck);

    // Once the train stands at its next stop the deck joins the ground there again.
    Ground(deck.GetTransform().Position() + Vec3(0, -kDeckTop, -8), 20, 12, "Next platform");
    // The deck is left alone during these frames, which is what lets it count as standing.
    test::Frames(3);
    EXPECT_EQ(Navigation::MovingSurfaceAt(walker.GetTransform().Position()), nullptr);
    EXPECT_TRUE(Navigation::SamplePosition(walker.GetTransform().Position(), 0.2f).has_value());
}

TEST_F(SurfaceTest, ContentDescribesSurfacesAndObstacles) {
    using engine::Value;
    auto list = [](std::initializer_list<float> numbers) {
        Value value;
        for (float n : numbers) value.Append(Value(n));
        return value;
    };
    Value ground;
    // Two boxes side by side cover x from -5 to 15. Each is 0.5 thick with its centre at -0.25,
    // which puts the walkable top at y = 0.
    for (float x : {0.0f, 10.0f}) {
        Value box;
        box["center"] = list({x, -0.25f, 0});
        box["size"] = list({10, 0.5f, 10});
        ground["boxes"].Append(box);
    }
    // The mask is a set of area bits, so area 2 answers to 1 << 2 below and not to 1 << 0.
    ground["area"] = Value(2);
    Value pillar;
    pillar["shape"] = Value("Cylinder");
    pillar["radius"] = Value(1.5f);
    pillar["height"] = Value(2);

    // As a scene is built: fields are read before the object first becomes active.
    engine::Object& object = engine::Object::Create("Yard");
    object.SetActive(false);
    engine::ReadContext context;
    engine::Types::Read(engine::Types::Of<engine::NavSurface>(), &object.Add<engine::NavSurface>(), ground, context);
    engine::Object& post = engine::Object::Create("Post", &object);
    post.GetTransform().SetLocalPosition(Vec3(10, 0, 0));
    engine::Types::Read(engine::Types::Of<engine::NavObstacle>(), &post.Add<engine::NavObstacle>(), pillar, context);
    object.SetActive(true);

    EXPECT_TRUE(Navigation::SamplePosition(Vec3(-3, 0, 0), 0.2f, 1 << 2).has_value());
    EXPECT_FALSE(Navigation::SamplePosition(Vec3(-3, 0, 0), 0.2f, 1 << 0).has_value());
    // The pillar stands at x = 10 with radius 1.5. A point 3 m from its axis is clear even with a
    // walker's 0.5 m added, since the mesh starts about 2 m out.
    EXPECT_TRUE(Navigation::SamplePosition(Vec3(13, 0, 0), 0.2f).has_value());
    // 0.1 m outside the pillar is still within a walker's radius of it, and the nearest mesh,
    // about 0.4 m away, is beyond the 0.2 m search.
    EXPECT_FALSE(Navigation::SamplePosition(Vec3(10, 0, 1.6f), 0.2f).has_value());
}

TEST_F(SurfaceTest, SceneMeshComesAndGoesWithItsScene) {
    engine::Scenes::Register("Yard", [](engine::Scene& scene) {
        engine::Object::CreateIn(scene, "Yard ground")
            .Add<engine::NavSurface>()
            .SetSlab(Vec3(0, -kSlabThickness * 0.5f, 0), Vec3(16, kSlabThickness, 16));
    });
    engine::Scenes::LoadNow("Yard");
    // No frame runs between loading and this check, so the mesh has to be there when LoadNow
    // returns.
    EXPECT_GT(Navigation::TileCount(), 0);
    EXPECT_TRUE(Navigation::SamplePosition(Vec3(2, 0, 2), 0.3f).has_value());

    engine::Scenes::Unload("Yard");
    // Gives the unload frames in which to finish. The count below covers the whole mesh, so it
    // reaches zero because this test has no other surface.
    test::Frames(3);
    EXPECT_FALSE(engine::Scenes::IsLoaded("Yard"));
    EXPECT_EQ(Navigation::TileCount(), 0);
    EXPECT_FALSE(Navigation::SamplePosition(Vec3(2, 0, 2), 0.3f).has_value());
}

// A scene loaded again takes the tiles baked for it before; changed, it bakes them anew and the mesh follows it.
TEST_F(SurfaceTest, SceneLoadedAgainReusesItsTilesUnlessItChanged) {
    // The test before this one loads a yard with the same slab, and tiles kept from it would spoil
    // the count of fresh bakes.
    engine::nav::TileMesh::ForgetStoredTiles();
    // Static, so the scene builder can read it without a capture and a later load sees a changed
    // width.
    static float yardWidth;
    yardWidth = 16;
    engine::Scenes::Register("Yard", [](engine::Scene& scene) {
        engine::Object::CreateIn(scene, "Yard ground")
            .Add<engine::NavSurface>()
            .SetSlab(Vec3(0, -kSlabThickness * 0.5f, 0), Vec3(yardWidth, kSlabThickness, 16));
        engine::Object& shed = engine::Object::CreateIn(scene, "Shed");
        // The shed's box covers 2 to 4 on both x and z, so (3, 0, 3) lies a metre inside it.
        shed.GetTransform().SetPosition(Vec3(3, 0, 3));
        shed.Add<engine::NavObstacle>().SetBox(Vec3(0, 1, 0), Vec3(2, 2, 2));
    });
    const auto visit = [](auto check) {
        engine::Scenes::LoadNow("Yard");
        check();
        engine::Scenes::Unload("Yard");
        test::Frames(3);
    };
    const auto walkable = [](Vec3 at) { return Navigation::SamplePosition(at, 0.3f).has_value(); };

    const engine::nav::BakeStats first = engine::nav::TileMesh::Stats();
    visit([&] {
        EXPECT_TRUE(walkable(Vec3(-2, 0, -2)));
        EXPECT_FALSE(walkable(Vec3(3, 0, 3)));
    });
    const engine::nav::BakeStats second = engine::nav::TileMesh::Stats();
    EXPECT_GT(second.baked, first.baked);
    EXPECT_GT(second.keptTiles, 0u);

    visit([&] {
        EXPECT_TRUE(walkable(Vec3(-2, 0, -2)));
        EXPECT_FALSE(walkable(Vec3(3, 0, 3)));
        EXPECT_FALSE(walkable(Vec3(12, 0, 0)));
    });
    const engine::nav::BakeStats third = engine::nav::TileMesh::Stats();
    EXPECT_EQ(third.baked, second.baked);
    // What the first visit baked, the second must take from the store, tile for tile.
    EXPECT_EQ(third.reused - second.reused, second.baked - first.baked);

    // Half of 30 is 15, so x = 12, which was outside the 16 m yard's edge at 8, now lies on the
    // ground.
    yardWidth = 30;
    visit([&] { EXPECT_TRUE(walkable(Vec3(12, 0, 0))); });
    EXPECT_GT(engine::nav::TileMesh::Stats().baked, third.baked);

    // Within a small budget the store keeps only the most recent tiles.
    engine::nav::TileMesh::SetStoreBudget(1);
    EXPECT_EQ(engine::nav::TileMesh::Stats().keptTiles, 0u);
    // The budget belongs to the store and not to this test, so it is raised again for whatever
    // runs next.
    engine::nav::TileMesh::SetStoreBudget(8u << 20);
}

// The times are printed and not checked, so a slow machine cannot fail this test. Its one
// expectation is that the mesh reaches to about a metre from the corner, as 39 lies inside the
// half size of 40.
TEST_F(SurfaceTest, OpenFieldBakeTime) {
    const auto started = std::chrono::steady_clock::now();
    engine::Object& field = engine::BuildOpenField(80);
    const float seconds = std::chrono::duration<float>(std::chrono::steady_clock::now() - started).count();
    std::printf("80 x 80 m field: %d tiles baked in %.1f ms\n", Navigation::TileCount(), seconds * 1000.0f);
    // Again, warm: what a re-bake costs during play, without the first run's loading.
    field.GetTransform().SetPosition(Vec3(0, 0, 0.01f));
    test::Frames(1);
    std::printf("baked again in %.1f ms\n", Navigation::LastBakeSeconds() * 1000.0f);
    EXPECT_TRUE(Navigation::SamplePosition(Vec3(39, 0, -39), 1.0f).has_value());
}

} // namespace
