/*
 * Checks the two movers, one walking the navigation mesh through an agent and one shifting the
 * transform directly. Walker builds a unit with either, and the tests give orders to a point or to
 * an object to follow, then run frames and look at the position and IsMoveNow. The mesh mover
 * needs Ground laid before it walks, while the direct one also works without any.
 */
#include <gtest/gtest.h>

#include "UnitsFixture.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "game/units/movement/NavMeshMove.h"
#include "game/units/movement/TransformMove.h"

namespace {

using engine::Vec3;

constexpr int kSpeedId = game::MoveBase::CHARACTERISTIC_ID;
constexpr int kWalker = 5110;

class MoveTest : public test::UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        // The speed of 5 is the figure the agent must report once the mover has read the stats.
        Entity(kWalker, {{kHealthId, 10, 0}, {kSpeedId, 5, 0}});
    }

    /// A walkable slab whose top is at height 0, `size` metres square.
    static void Ground(float size) {
        auto& surface = engine::Object::Create("Ground").Add<engine::NavSurface>();
        // The centre lies 0.25 below zero and the slab is 0.5 thick, which puts its top exactly at
        // height 0.
        surface.SetSlab(Vec3(0, -0.25f, 0), Vec3(size, 0.5f, size));
    }

    static engine::Object& Walker(Vec3 at, bool onMesh) {
        test::Fighter f = At(kWalker, game::HealthType::Enemy, at, "Walker");
        if (onMesh) {
            // The agent is added before the mover that drives it.
            f.object->Add<engine::NavAgent>();
            f.object->Add<game::NavMeshMove>();
        } else {
            f.object->Add<game::TransformMove>();
        }
        return *f.object;
    }
};

// A stop used to stick until a move to a point: chasing an object after a stop ran on the spot.
TEST_F(MoveTest, EitherKindOfOrderWalksAStoppedUnitOnTheMesh) {
    Ground(30);
    engine::Object& goal = engine::Object::Create("Goal");
    goal.GetTransform().SetPosition(Vec3(0, 0, 8));
    for (bool followObject : {false, true}) {
        engine::Object& walker = Walker(Vec3(0, 0, -8), true);
        auto& move = *walker.Get<game::NavMeshMove>();
        // Gives the mover time to pass the stat to its agent, which the speed check below relies
        // on.
        test::Frames(2);
        ASSERT_FLOAT_EQ(move.Agent()->Speed(), 5);
        // A real walk comes first, so that the stop interrupts something and leaves the agent
        // truly stopped.
        move.MoveTo(Vec3(8, 0, -8));
        test::Frames(10);
        move.Stop();
        EXPECT_TRUE(move.Agent()->IsStopped());
        EXPECT_FALSE(move.IsMoveNow());

        const Vec3 before = walker.GetTransform().Position();
        if (followObject)
            move.MoveTo(goal.GetTransform(), true);
        else
            move.MoveTo(goal.GetTransform().Position());
        EXPECT_FALSE(move.Agent()->IsStopped());
        // At 60 frames a second this is one second, at most 5 metres of the 16 or so to the goal:
        // more than 2 proves it walks, and it cannot have arrived.
        test::Frames(60);
        EXPECT_GT(glm::distance(walker.GetTransform().Position(), before), 2.0f) << "following " << followObject;
        EXPECT_TRUE(move.IsMoveNow()) << "the mover never decides it has arrived";

        // The factor applies to the stat, 5 * 0.2 = 1, and the reset brings back the full 5.
        move.SetSpeedMulty(0.2f);
        EXPECT_FLOAT_EQ(move.Agent()->Speed(), 1);
        move.ResetSpeedMulty();
        EXPECT_FLOAT_EQ(move.Agent()->Speed(), 5);
        engine::Object::DestroyImmediate(walker);
        test::Frames(1);
    }
}

TEST_F(MoveTest, AFollowingMoverStopsByItselfWhenItsTargetIsGone) {
    Ground(30);
    for (bool onMesh : {true, false}) {
        engine::Object& walker = Walker(Vec3(0, 0, -5), onMesh);
        engine::Object& prey = engine::Object::Create("Prey");
        prey.GetTransform().SetPosition(Vec3(0, 0, 5));
        // Fetched by the base type, so the same steps run for both movers.
        auto& move = *walker.Get<game::MoveBase>();
        test::Frames(2);
        move.MoveTo(prey.GetTransform(), true);
        test::Frames(20);
        EXPECT_TRUE(move.IsMoveNow());
        engine::Object::DestroyImmediate(prey);
        // No order is given after the prey is destroyed; the mover has to notice the loss and stop
        // by itself.
        test::Frames(40);
        EXPECT_FALSE(move.IsMoveNow()) << "on the mesh " << onMesh;
        engine::Object::DestroyImmediate(walker);
        test::Frames(1);
    }
}

TEST_F(MoveTest, AGlideToAPointIsOneStepAndEndsOnTheNextFrame) {
    engine::Object& walker = Walker(Vec3(0), false);
    auto& move = *walker.Get<game::TransformMove>();
    test::Frames(1);
    move.MoveTo(Vec3(10, 0, 0));
    EXPECT_TRUE(move.IsMoveNow());
    // Read before any frame has run: the order itself makes the one step, which covers part of the
    // 10 metres and is not repeated.
    const float x = walker.GetTransform().Position().x;
    EXPECT_GT(x, 0);
    EXPECT_LT(x, 10);
    test::Frames(1);
    EXPECT_FALSE(move.IsMoveNow());
    test::Frames(30);
    EXPECT_FLOAT_EQ(walker.GetTransform().Position().x, x) << "nothing moves it without a new order";

    // The last order left the mover idle, so a false here means the new order was refused and not
    // that an old one had run out.
    move.SetEnabled(false);
    move.MoveTo(Vec3(-10, 0, 0));
    EXPECT_FALSE(move.IsMoveNow()) << "a disabled mover ignores orders";
}

} // namespace
