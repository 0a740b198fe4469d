/*
 * Drives platforms and their riders through real frames and checks where both end up. The fixture
 * builds a raft and a rider and calls Enter directly, so a test begins with the two already
 * joined. Frames then move the raft, carry its rider or pull a straying one back to the rim, and
 * Exit, death, disabling or a teleport ends the ride. A ride is recorded on both sides, as the
 * rider's CurrentPlatform and the platform's UsersOnPlatform, and the tests check that the two
 * agree.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Support.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/combat/health/Health.h"
#include "game/player/checkpoints/CheckPoint.h"
#include "game/player/checkpoints/PlayerCheckPoint.h"
#include "game/player/checkpoints/PlayerTeleport.h"
#include "game/travel/map/MagicTeleportAtBase.h"
#include "game/travel/platforms/MovePlatform.h"
#include "game/travel/platforms/MovePlatformUser.h"

namespace {

using engine::Vec3;
using game::EnterPlatform;
using game::MovePlatform;
using game::MovePlatformUser;

// Ten of these steps make a second, so the frame counts below read as tenths of a second: 19
// frames are 1.9 s.
constexpr float kStep = 0.1f;

// A raft of 2 m radius at the origin that shuttles to a stop 4 m north at 2 m/s, and a rider standing on it.
class PlatformsTest : public test::EngineTest {
protected:
    // The raft must exist before the rider can enter it. Enter is called by hand, so boarding
    // needs no physics step, and 0.5 m from the centre is well inside the 2 m radius.
    void SetUp() override {
        EngineTest::SetUp();
        raft = &Raft("Raft", {Vec3(0), Vec3(0, 0, 4)});
        rider = &Rider("Hero", Vec3(0.5f, 0, 0), true);
        raft->Enter(rider->GetObject());
    }
    // Builds the platform on an inactive body, so position, radius and waypoints are all in place
    // when it wakes. The stops are objects of their own, not children of the body, so they stay
    // put while the platform travels between them. Speed and rest time are left at their defaults.
    MovePlatform& Raft(const std::string& name, const std::vector<Vec3>& stops, Vec3 at = Vec3(0)) {
        engine::Object& body = engine::Object::Create(name);
        body.SetActive(false);
        body.GetTransform().SetPosition(at);
        body.Add<engine::SphereCollider>().SetRadius(2);
        MovePlatform& platform = body.Add<MovePlatform>();
        for (std::size_t i = 0; i < stops.size(); ++i) {
            engine::Object& stop = engine::Object::Create(name + " stop " + std::to_string(i));
            stop.GetTransform().SetPosition(stops[i]);
            platform.waypoints.emplace_back(&stop);
        }
        body.SetActive(true);
        return platform;
    }
    // The body is active from the start here; the permission is set after the component is added
    // and before any call to Enter.
    MovePlatformUser& Rider(const std::string& name, Vec3 at, bool allowed) {
        engine::Object& body = engine::Object::Create(name);
        body.GetTransform().SetPosition(at);
        MovePlatformUser& user = body.Add<MovePlatformUser>();
        user.canUseMovePlatforms = allowed;
        return user;
    }
    static Vec3 At(const engine::Component& component) { return component.GetTransform().Position(); }
    // Compares the distance between the points, so one check covers all three axes, with a
    // tolerance of 1 mm.
    static void Near(Vec3 actual, Vec3 expected, const char* what) {
        EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-3f) << what;
    }

    // Both point at components of objects in the scene and are filled in by SetUp; the fixture
    // does not delete them.
    MovePlatform* raft = nullptr;
    MovePlatformUser* rider = nullptr;
};

// The checks fall at 1.9, 3, 5, 6 and 10 s. A rest takes 2 s and 4 m at 2 m/s take another 2 s, so
// the raft leaves at about 2 s, lands at 4 s, leaves again at 6 s and is back at 8 s.
TEST_F(PlatformsTest, TwoStopsMakeAShuttleThatRestsAndCarriesItsRider) {
    EXPECT_EQ(rider->CurrentPlatform(), raft);
    // Nothing here sets platformSize: it comes from the radius given to the collider.
    EXPECT_FLOAT_EQ(raft->platformSize, 2);
    // On its first stop from the start: it rests there two seconds before it sets off.
    test::Frames(19, kStep);
    Near(At(*raft), Vec3(0), "resting at the near stop");
    EXPECT_TRUE(raft->IsWaiting());
    // This brings the clock to 3 s, a second into the ride. The low bound of 0.05 m keeps the
    // check independent of the exact frame of departure.
    test::Frames(11, kStep);
    EXPECT_GT(At(*raft).z, 0.05f) << "off after its rest";
    test::Frames(20, kStep);
    Near(At(*raft), Vec3(0, 0, 4), "at the far stop, landed exactly");
    Near(At(*rider), Vec3(0.5f, 0, 4), "the rider came along, in its place on the deck");
    test::Frames(10, kStep);
    Near(At(*raft), Vec3(0, 0, 4), "resting at the far stop");
    test::Frames(40, kStep);
    Near(At(*raft), Vec3(0), "and back");
    Near(At(*rider), Vec3(0.5f, 0, 0), "with the rider");
}

TEST_F(PlatformsTest, ThreeStopsMakeALoopAndBackwardRunsItTheOtherWay) {
    for (const bool forward : {true, false}) {
        // The lambda is called on the spot and hands back a pointer to a component in the scene,
        // which outlives the lambda's own locals.
        MovePlatform& loop = *[&] {
            engine::Object& body = engine::Object::Create(forward ? "Forward" : "Backward");
            body.SetActive(false);
            body.Add<engine::SphereCollider>();
            MovePlatform& platform = body.Add<MovePlatform>();
            platform.movingForward = forward;
            // At this speed a 0.1 s step covers 10 m, while the longest leg is about 1.41 m.
            // Travel therefore takes about a frame and the rests fill nearly all the time.
            platform.speed = 100;
            for (const Vec3 at : {Vec3(0), Vec3(1, 0, 0), Vec3(1, 0, 1)}) {
                engine::Object& stop = engine::Object::Create("Stop");
                stop.GetTransform().SetPosition(at);
                platform.waypoints.emplace_back(&stop);
            }
            body.SetActive(true);
            return &platform;
        }();
        std::vector<int> visited;
        for (int rest = 0; rest < 4; ++rest) {
            // A sample every 2.5 s meets a cycle of about 2.1 s, so each one falls some 0.4 s
            // later in its rest than the one before. Four samples still fit inside the 2 s rests;
            // a longer run would need another interval.
            test::Frames(25, kStep);
            visited.push_back(loop.CurrentWaypointIndex());
        }
        // Each sample falls in a rest, which already aims at the stop after the one it rests at.
        const std::vector<int> expected = forward ? std::vector{2, 0, 1, 2} : std::vector{0, 2, 1, 0};
        EXPECT_EQ(visited, expected) << (forward ? "forward" : "backward");
    }
}

// The raft is still in its first rest during these few frames, so the circle stays centred on the
// origin. A rider at x = 5 is drawn in along its own direction to the radius, x = 2.
TEST_F(PlatformsTest, ARiderWhoStraysIsPutBackOnTheRimUntilItLeaves) {
    rider->GetTransform().SetPosition(Vec3(5, 0, 0));
    test::Frames(1, kStep);
    Near(At(*rider), Vec3(2, 0, 0), "on the rim, on its own side");
    EXPECT_EQ(rider->CurrentPlatform(), raft);
    rider->GetTransform().SetPosition(Vec3(1, 0, 0));
    test::Frames(1, kStep);
    Near(At(*rider), Vec3(1, 0, 0), "inside the circle it walks freely");

    raft->Exit(rider->GetObject());
    EXPECT_EQ(rider->CurrentPlatform(), nullptr);
    EXPECT_TRUE(raft->UsersOnPlatform().empty());
    rider->GetTransform().SetPosition(Vec3(5, 0, 0));
    test::Frames(1, kStep);
    Near(At(*rider), Vec3(5, 0, 0), "once off it is free");
}

TEST_F(PlatformsTest, OnlyAllowedUnitsRideButAnEnterPlatformHoldsAnyoneExceptAtItsBack) {
    // The stray stands within the radius, so its refusal comes from the permission and not from
    // the distance.
    MovePlatformUser& stray = Rider("Stray", Vec3(0.5f, 0, 0), false);
    raft->Enter(stray.GetObject());
    EXPECT_EQ(stray.CurrentPlatform(), nullptr) << "not allowed on a moving one";

    engine::Object& penBody = engine::Object::Create("Pen");
    penBody.SetActive(false);
    penBody.GetTransform().SetPosition(Vec3(20, 0, 0));
    penBody.Add<engine::SphereCollider>().SetRadius(2);
    EnterPlatform& pen = penBody.Add<EnterPlatform>();
    penBody.SetActive(true);
    pen.Enter(stray.GetObject());
    // An assertion that stops the test, because the cases below mean nothing for a unit that is
    // not held.
    ASSERT_EQ(stray.CurrentPlatform(), &pen) << "any unit is held in a pen";

    struct Case {
        Vec3 from;
        Vec3 expected;
        const char* what;
    };
    // The pen faces +z: its back opens towards -z.
    const Case cases[] = {
        {Vec3(20, 0, 5), Vec3(20, 0, 2), "out at the front: held"},
        {Vec3(25, 0, 0), Vec3(22, 0, 0), "out at the side: held"},
        {Vec3(20, 0, -5), Vec3(20, 0, -5), "out at the back: free"},
    };
    for (const Case& c : cases) {
        stray.GetTransform().SetPosition(c.from);
        test::Frames(1, kStep);
        Near(At(stray), c.expected, c.what);
    }
    Near(At(pen), Vec3(20, 0, 0), "a pen never moves");
}

// The rider is about 1.12 m from the second centre and so inside both circles. No frame runs here:
// the test concerns the bookkeeping of Enter and Exit alone.
TEST_F(PlatformsTest, TheLastPlatformEnteredIsRiddenAndLeavingTheFirstKeepsIt) {
    MovePlatform& second = Raft("Second", {Vec3(0, 0, 1)}, Vec3(0, 0, 1));
    second.Enter(rider->GetObject());
    EXPECT_EQ(rider->CurrentPlatform(), &second);
    // Leaving a platform may clear the rider's current one only if it is the platform being left.
    raft->Exit(rider->GetObject());
    EXPECT_EQ(rider->CurrentPlatform(), &second);
    ASSERT_EQ(second.UsersOnPlatform().size(), 1u);
    second.Enter(rider->GetObject());
    EXPECT_EQ(second.UsersOnPlatform().size(), 1u) << "no rider is listed twice";
}

TEST_F(PlatformsTest, DeathDisablingAndAStoppedPlatformLetGoOrStandStill) {
    // The rider boarded in SetUp before it had a Health, so it gets off and on again with the
    // component present before the death is raised.
    game::Health& health = rider->GetObject().Add<game::Health>();
    raft->Exit(rider->GetObject());
    raft->Enter(rider->GetObject());
    health.OnDeath.Raise(health);
    EXPECT_EQ(rider->CurrentPlatform(), nullptr) << "dropped at death";
    EXPECT_TRUE(raft->UsersOnPlatform().empty());

    raft->Enter(rider->GetObject());
    // After 2.5 s the raft has left its rest and is about 1 m out, so it is stopped in mid-leg.
    // The 2 s that follow would otherwise have taken it to the far stop.
    test::Frames(25, kStep);
    raft->SetState(false);
    const Vec3 stoppedAt = At(*raft);
    const Vec3 riderAt = At(*rider);
    test::Frames(20, kStep);
    Near(At(*raft), stoppedAt, "frozen where it stood");
    Near(At(*rider), riderAt, "and so is its rider");
    raft->SetState(true);
    test::Frames(5, kStep);
    EXPECT_GT(At(*raft).z, stoppedAt.z) << "it goes on";

    rider->SetEnabled(false);
    EXPECT_EQ(rider->CurrentPlatform(), nullptr) << "a disabled rider lets go";
    EXPECT_TRUE(raft->UsersOnPlatform().empty());
}

} // namespace

namespace {

TEST_F(PlatformsTest, AHeroWhoTeleportsOffARaftForgetsHisWayBackButNotFromAPen) {
    engine::Object& hero = engine::Object::Create("Wizard");
    hero.SetActive(false);
    game::PlayerCheckPoint& checkPoint = hero.Add<game::PlayerCheckPoint>();
    game::PlayerMovePlatformUser& user = hero.Add<game::PlayerMovePlatformUser>();
    user.canUseMovePlatforms = true;
    hero.SetActive(true);
    engine::Object& baseObject = engine::Object::Create("Base");
    game::CheckPoint& base = baseObject.Add<game::CheckPoint>();
    base.baseTrigger = true;
    game::MagicTeleportAtBase& portal = engine::Object::Create("Portal").Add<game::MagicTeleportAtBase>();
    // Portal and base are linked before Initialization runs, and the assertion after it confirms
    // that the checkpoint has found this portal.
    portal.BaseCheckPoint = &base;
    checkPoint.Initialization();
    ASSERT_EQ(checkPoint.GetMagicTeleportBase(), &portal);

    engine::Object& penBody = engine::Object::Create("Pen");
    penBody.Add<engine::SphereCollider>();
    EnterPlatform& pen = penBody.Add<EnterPlatform>();
    // The casts give both pointers the common type the list needs.
    for (game::PlatformBase* platform :
         {static_cast<game::PlatformBase*>(&pen), static_cast<game::PlatformBase*>(raft)}) {
        // The portal is lit afresh in each pass, so the pen's result does not carry over into the
        // raft's.
        portal.ActivateBaseTeleport(Vec3(3, 0, 3), 0);
        platform->Enter(hero);
        ASSERT_EQ(user.CurrentPlatform(), platform);
        game::PlayerTeleport::OnTeleport.Raise(0);
        EXPECT_EQ(user.CurrentPlatform(), nullptr) << "a teleport takes him off";
        EXPECT_EQ(portal.IsActive(), platform->IsEnterPlatform()) << "only a moving platform puts the portal out";
        EXPECT_EQ(portal.TeleportPos(), platform->IsEnterPlatform() ? Vec3(3, 0, 3) : Vec3(0));
    }
}

} // namespace
