/*
 * Puts walking agents on small generated grounds, runs frames and checks where they go. A test
 * lays slabs and blockers, adds agents, gives destinations and steps time with Frames, at 60
 * frames to the second. The paths are judged by positions sampled along the way, such as the
 * widest x reached, and by frame counts. The cases range from a single agent's route, orders and
 * readings to agents avoiding each other and a crowd that must end the same way twice.
 */
#include "NavFixture.h"

#include <cmath>

#include "engine/navigation/OpenField.h"

using engine::NavAgent;
using engine::Vec3;

namespace {

class AgentTest : public test::NavigationTest {
protected:
    /// Forty agents converging past a block, from one seed; where each stands after ten seconds.
    static std::vector<Vec3> RunCrowd() {
        // Expects an empty scene: leftovers of an earlier run would add obstacles and agents and
        // change the outcome.
        engine::BuildOpenField(30);
        Blocker(Vec3(0, 0, 0), Vec3(4, 2, 4));
        std::vector<NavAgent*> agents = engine::AddConvergingAgents(40, 30, Vec3(0, 0, 8), 7);
        test::Frames(600);
        std::vector<Vec3> positions;
        for (NavAgent* agent : agents) positions.push_back(agent->GetTransform().Position());
        return positions;
    }
};

TEST_F(AgentTest, WalksRoundAnObstacleAndTakesTheShortWayOnceItIsLifted) {
    Ground(Vec3(0), 24, 24);
    // A wall across the field with its gap at the +x end.
    auto& wall = Blocker(Vec3(-3, 0, 0), Vec3(18, 2, 1));
    NavAgent& agent = Agent(Vec3(0, 0, -8));
    ASSERT_TRUE(agent.SetDestination(Vec3(0, 0, 8)));

    float widest = 0;
    // Returns the limit when the agent doesn't arrive, so a result below 1200 means it did.
    const int roundFrames = WalkUntilArrived(agent, 1200, 0.1f, &widest);
    EXPECT_LT(roundFrames, 1200);
    // The wall spans x from -12 to 6 and the ground ends at 12, so the only way through lies
    // beyond x = 6.
    EXPECT_GT(widest, 6.0f) << "it should have gone through the gap";

    wall.SetEnabled(false);
    ASSERT_TRUE(agent.SetDestination(Vec3(0, 0, -8)));
    // WalkUntilArrived only ever raises this value, so without the reset the first walk's width
    // would fail the check below.
    widest = 0;
    const int shortFrames = WalkUntilArrived(agent, 1200, 0.1f, &widest);
    EXPECT_LT(widest, 0.5f);
    // Straight is 16 m; through the gap about 20.6 m.
    EXPECT_LT(static_cast<float>(shortFrames), roundFrames * 0.85f);
}

TEST_F(AgentTest, ReroutesWhenAnObstacleAppearsOnItsWay) {
    Ground(Vec3(0), 24, 24);
    NavAgent& agent = Agent(Vec3(0, 0, -8));
    ASSERT_TRUE(agent.SetDestination(Vec3(0, 0, 8)));
    test::Frames(30);
    // Makes sure the agent is under way but still short of the place where the blocker is about to
    // appear.
    ASSERT_LT(PositionOf(agent).z, -3.0f);

    Blocker(Vec3(0, 0, 0), Vec3(6, 2, 1));
    bool entered = false;
    for (int frame = 0; frame < 900 && glm::distance(PositionOf(agent), agent.Destination()) > 0.1f; ++frame) {
        test::Frames(1);
        const Vec3 at = PositionOf(agent);
        // These bounds are the blocker's own footprint, 6 by 1 m around the origin. One frame
        // inside it is remembered to the end, so cutting through can't be hidden by arriving
        // properly.
        entered = entered || (std::abs(at.x) < 3.0f && std::abs(at.z) < 0.5f);
    }
    EXPECT_FALSE(entered);
    EXPECT_LT(glm::distance(PositionOf(agent), Vec3(0, 0, 8)), 0.3f);
}

TEST_F(AgentTest, KeepsToTheAreasOfItsMask) {
    constexpr int kMud = 3;
    // South and North are separated by a strip from z = -2 to 2. Mud fills it from x = -15 to 9
    // and the bridge from 9 to 15, so the two only connect through one or the other.
    Ground(Vec3(0, 0, -8.5f), 30, 13, "South");
    Ground(Vec3(0, 0, 8.5f), 30, 13, "North");
    Ground(Vec3(12, 0, 0), 6, 4, "Bridge");
    Ground(Vec3(-3, 0, 0), 24, 4, "Mud").SetArea(kMud);

    struct Case {
        const char* name;
        int mask;
        bool roundTheMud;
    };
    // The mask has one bit per area. 1 << 0 admits the ground of area 0 and leaves out mud, bit 3,
    // which forces the walk over the bridge past x = 9; with all areas the agent can cross the mud
    // directly.
    const Case cases[] = {{"any ground", engine::kAllAreas, false}, {"dry feet", 1 << 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavAgent& agent = Agent(Vec3(0, 0, -8));
        agent.SetAreaMask(c.mask);
        ASSERT_TRUE(agent.SetDestination(Vec3(0, 0, 8)));
        float widest = 0;
        WalkUntilArrived(agent, 1500, 0.1f, &widest);
        EXPECT_LT(glm::distance(PositionOf(agent), Vec3(0, 0, 8)), 0.15f);
        EXPECT_EQ(widest > 9.0f, c.roundTheMud) << "widest " << widest;
        // Removed at once, or it would stand on the goal that the next case's agent has to reach.
        engine::Object::DestroyImmediate(agent.GetObject());
    }
}

TEST_F(AgentTest, EnablingSnapsAndOffMeshOrDisabledAgentsIgnoreOrders) {
    Ground(Vec3(0), 10, 10);

    NavAgent& snapped = Agent(Vec3(1, 0.7f, 1));
    // No frame has run yet: adding the agent is enough to drop it from 0.7 m onto the ground.
    EXPECT_TRUE(snapped.IsOnNavMesh());
    EXPECT_NEAR(PositionOf(snapped).y, 0, 0.15f);

    NavAgent& lost = Agent(Vec3(40, 0, 0), "Lost");
    EXPECT_FALSE(lost.IsOnNavMesh());
    EXPECT_FALSE(lost.SetDestination(Vec3(0)));
    EXPECT_FALSE(lost.Warp(Vec3(0)));
    // Stop is ignored off the mesh, so the agent doesn't carry a stopped state back with it when
    // it returns to the ground.
    lost.Stop();
    EXPECT_FALSE(lost.IsStopped());
    test::Frames(10);
    EXPECT_EQ(PositionOf(lost), Vec3(40, 0, 0));
    EXPECT_EQ(lost.Velocity(), Vec3(0));

    snapped.SetEnabled(false);
    EXPECT_FALSE(snapped.SetDestination(Vec3(-3, 0, -3)));
    test::Frames(10);
    EXPECT_NEAR(glm::distance(PositionOf(snapped), Vec3(1, 0, 1)), 0, 0.15f);

    // Carried back over the ground from outside, the lost agent takes orders.
    lost.GetTransform().SetPosition(Vec3(-2, 0, 2));
    test::Frames(1);
    EXPECT_TRUE(lost.IsOnNavMesh());
    EXPECT_TRUE(lost.SetDestination(Vec3(2, 0, 2)));
}

TEST_F(AgentTest, PositionWrittenFromOutsideIsTaken) {
    Ground(Vec3(0), 20, 20);
    NavAgent& agent = Agent(Vec3(-6, 0, 0));
    ASSERT_TRUE(agent.SetDestination(Vec3(6, 0, 0)));
    test::Frames(20);

    // As a platform shifts its riders: the agent stands where it was put and walks on from there.
    agent.GetTransform().SetPosition(Vec3(0, 0, 5));
    test::Frames(1);
    // The tolerance leaves room for the step the agent may already have taken in this frame.
    EXPECT_LT(glm::distance(PositionOf(agent), Vec3(0, 0, 5)), 0.2f);
    WalkUntilArrived(agent, 600, 0.1f);
    // The destination was given before the agent was moved and isn't given again, so it has to
    // survive the shift.
    EXPECT_LT(glm::distance(PositionOf(agent), Vec3(6, 0, 0)), 0.3f);

    ASSERT_TRUE(agent.Warp(Vec3(-8, 0, -8)));
    EXPECT_LT(glm::distance(PositionOf(agent), Vec3(-8, 0, -8)), 0.1f);
}

TEST_F(AgentTest, StopResumeStoppingDistanceAndReadings) {
    Ground(Vec3(0), 30, 10);
    NavAgent& agent = Agent(Vec3(-10, 0, 0));
    agent.SetSpeed(4);
    agent.SetStoppingDistance(2);
    ASSERT_TRUE(agent.SetDestination(Vec3(10, 0, 0)));
    test::Frames(1);
    EXPECT_TRUE(agent.HasPath());
    EXPECT_FALSE(agent.PathPending());
    // Measured to the destination itself; the stopping distance of 2 isn't subtracted. That is why
    // the agent later rests at x = 8 with 2 still remaining.
    EXPECT_NEAR(agent.RemainingDistance(), 20, 0.5f);

    test::Frames(60);
    EXPECT_NEAR(glm::length(agent.Velocity()), 4, 0.1f);
    EXPECT_GT(agent.Velocity().x, 3.9f);
    // Facing where it walks.
    EXPECT_GT(agent.GetTransform().Forward().x, 0.99f);
    EXPECT_NEAR(agent.RemainingDistance(), 10 - PositionOf(agent).x, 0.1f);

    agent.Stop();
    EXPECT_TRUE(agent.IsStopped());
    // Gives the agent time to slow down, so that the position taken next can be compared exactly.
    // The path is kept while stopped, which lets Resume carry on without a new destination.
    test::Frames(60);
    const Vec3 held = PositionOf(agent);
    test::Frames(30);
    EXPECT_EQ(PositionOf(agent), held);
    EXPECT_EQ(agent.Velocity(), Vec3(0));
    EXPECT_TRUE(agent.HasPath());

    agent.Resume();
    test::Frames(600);
    EXPECT_NEAR(PositionOf(agent).x, 8, 0.3f);
    EXPECT_NEAR(agent.RemainingDistance(), 2, 0.3f);

    agent.ResetPath();
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), 0);
}

TEST_F(AgentTest, TheMoreImportantAgentGivesWayLess) {
    Ground(Vec3(0), 30, 30);
    NavAgent& important = Agent(Vec3(-8, 0, 0.1f), "Important");
    NavAgent& minor = Agent(Vec3(8, 0, -0.1f), "Minor");
    // The lower number is the more important one.
    important.SetAvoidancePriority(10);
    minor.SetAvoidancePriority(90);
    ASSERT_TRUE(important.SetDestination(Vec3(8, 0, 0.1f)));
    ASSERT_TRUE(minor.SetDestination(Vec3(-8, 0, -0.1f)));

    // The two walk head-on in lanes only 0.2 m apart, so at least one must swerve. Each swerve is
    // measured from the agent's own lane, z = 0.1 or z = -0.1.
    float importantSwerve = 0, minorSwerve = 0, closest = 100;
    for (int frame = 0; frame < 600; ++frame) {
        test::Frames(1);
        importantSwerve = std::max(importantSwerve, std::abs(PositionOf(important).z - 0.1f));
        minorSwerve = std::max(minorSwerve, std::abs(PositionOf(minor).z + 0.1f));
        closest = std::min(closest, glm::distance(PositionOf(important), PositionOf(minor)));
    }
    EXPECT_GT(closest, 0.6f) << "they walked through each other";
    EXPECT_LT(importantSwerve, minorSwerve);
    EXPECT_LT(glm::distance(PositionOf(important), Vec3(8, 0, 0.1f)), 0.5f);
    EXPECT_LT(glm::distance(PositionOf(minor), Vec3(-8, 0, -0.1f)), 0.5f);
}

// Walkers that reached their prey stand round it; a slow, wide one coming later must still get to its side. The
// crowd's push apart may steer it round the others but never hold it off.
TEST_F(AgentTest, ASlowLatecomerGetsThroughToAGoalThatOthersStandRound) {
    Ground(Vec3(0), 30, 30);
    const Vec3 goal(0);
    for (int i = 0; i < 4; ++i) {
        // Places the four at 0, 90, 180 and 270 degrees, 1.3 m from the goal. Neighbours are 1.3 *
        // √2, about 1.84 m, apart, while the latecomer is 1.3 m wide, so it can't slip in without
        // coming close to them.
        const float angle = glm::radians(90.0f * static_cast<float>(i));
        Agent(Vec3(std::cos(angle), 0, std::sin(angle)) * 1.3f, "Standing");
    }
    NavAgent& late = Agent(Vec3(-6, 0, -6), "Late");
    late.SetRadius(0.65f);
    late.SetSpeed(1.2f);

    // The way is about 8.5 m, some 7 s at 1.2 m/s, so the 20 s below leave ample time to be pushed
    // away again. Hence both the closest and the final distance are checked.
    float closest = 100;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        // As a chaser does, it re-aims at its prey twice a second.
        if (frame % 30 == 0) ASSERT_TRUE(late.SetDestination(goal));
        test::Frames(1);
        closest = std::min(closest, glm::distance(PositionOf(late), goal));
    }
    // A brute of this width strikes a wizard with its centre 2 m from his.
    EXPECT_LT(closest, 1.9f) << "held off behind the ones that came first";
    EXPECT_LT(glm::distance(PositionOf(late), goal), 2.0f) << "it must stay beside the goal, not drift away";
}

TEST_F(AgentTest, TwoRunsWithOneSeedEndAlike) {
    const std::vector<Vec3> first = RunCrowd();
    // The second run needs a fresh scene, because RunCrowd builds its field and agents anew.
    engine::Scenes::Shutdown();
    engine::Scenes::CreateEmpty("Again");
    const std::vector<Vec3> second = RunCrowd();
    ASSERT_EQ(first.size(), second.size());
    // Compared without tolerance: even a tiny difference in one agent's position counts as a
    // different run.
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "agent " << i;
    // And they did walk: the crowd gathers at its goal.
    float spread = 0;
    for (const Vec3& at : first) spread = std::max(spread, glm::distance(at, Vec3(0, 0, 8)));
    EXPECT_LT(spread, 8.0f);
}

} // namespace
