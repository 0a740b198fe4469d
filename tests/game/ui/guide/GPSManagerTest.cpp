/*
 * Checks the route arrow that points the hero along a navigation path, and the saved switch that
 * can hide it. The fixture lays a walkable slab with the hero at one end and a target at the
 * other, and Make() then builds the arrow from its template. Whether the arrow is seen depends on
 * two things kept apart, a request from the quests or Show() and the stored setting. The later
 * tests look at which corner of the route it aims at and how a target off the ground is placed. A
 * last test covers the separate arrow set over a quest's object.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/quests/guidance/QuestGuidance.h"
#include "game/quests/guidance/TutorialArrowManager.h"
#include "game/ui/guide/GPSManager.h"

namespace {

using game::GPSManager;

class GPSManagerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A setting left by an earlier run would break the new install case, which relies on no
        // value being stored.
        engine::Preferences::Clear();
        GPSManager::Reset();
        engine::Object& ground = engine::Object::Create("Ground");
        // Half of the 0.5 thickness lies above the centre at -0.25, so the walking surface is at y
        // = 0. The slab reaches 15 units from the centre along x and z, which takes in the hero at
        // z = -10 and the target at z = 10.
        ground.Add<engine::NavSurface>().SetSlab({0, -0.25f, 0}, {30, 0.5f, 30});
        hero = &engine::Object::Create("Player");
        hero->Add<game::PlayerBackPack>();
        hero->GetTransform().SetPosition({0, 0, -10});
        target = &engine::Object::Create("Target");
        target->GetTransform().SetPosition({0, 0, 10});
    }
    void TearDown() override {
        GPSManager::Reset();
        EngineTest::TearDown();
    }
    // Anything the arrow should find at its start, such as a stored setting, must be written
    // before this call, since it already runs a frame. Yaw() needs the arrow pointer that is set
    // here.
    GPSManager& Make() {
        engine::Object& root = engine::Templates::Instantiate("Ui/RouteArrow");
        arrow = root.Find("Arrow");
        test::Frames(1);
        return *root.Get<GPSManager>();
    }
    float Yaw() const { return arrow->GetTransform().EulerAnglesWorld().y; }

    engine::Object* hero = nullptr;
    engine::Object* target = nullptr;
    engine::Object* arrow = nullptr;
};

TEST_F(GPSManagerTest, TheSwitchIsOnForANewInstallAndIsKeptAndObeyedAtOnce) {
    GPSManager& gps = Make();
    EXPECT_FALSE(arrow->ActiveSelf()) << "hidden until the quests ask for it";
    game::QuestGuidance::OnPathGuide.Raise(target);
    EXPECT_TRUE(gps.IsShowNow());
    EXPECT_TRUE(arrow->ActiveSelf());

    GPSManager::SetSettingsStatus(false);
    EXPECT_FALSE(arrow->ActiveSelf());
    // The stored value is the reverse of the argument: 1 means off and 0 means on. The default of
    // -1 tells a missing key from either.
    EXPECT_EQ(engine::Preferences::GetInt(GPSManager::SaveKey, -1), 1);
    EXPECT_TRUE(gps.IsShowNow()) << "still asked for, only not seen";
    GPSManager::SetSettingsStatus(true);
    EXPECT_TRUE(arrow->ActiveSelf());
    EXPECT_EQ(engine::Preferences::GetInt(GPSManager::SaveKey, -1), 0);

    game::QuestGuidance::OnPathGuide.Raise(nullptr);
    EXPECT_FALSE(gps.IsShowNow());
    EXPECT_FALSE(arrow->ActiveSelf());
}

TEST_F(GPSManagerTest, AStoredOffKeepsARequestedArrowHidden) {
    engine::Preferences::SetInt(GPSManager::SaveKey, 1);
    GPSManager& gps = Make();
    gps.SetTarget(target->GetTransform());
    gps.Show();
    test::Frames(20);
    EXPECT_FALSE(arrow->ActiveSelf());
}

TEST_F(GPSManagerTest, TheArrowTurnsOnlyAboutTheVerticalTowardTheNextBend) {
    GPSManager& gps = Make();
    gps.SetTarget(target->GetTransform());
    gps.Show();
    test::Frames(120);
    // Two corners are just the two ends of the route, with no bend between them.
    ASSERT_EQ(gps.Path().corners.size(), 2u) << "open ground: a straight route";
    EXPECT_NEAR(gps.AimPoint().z, 10, 0.1f);
    EXPECT_NEAR(Yaw(), 0, 1) << "straight ahead along +z";
    EXPECT_EQ(arrow->GetTransform().Position(), hero->GetTransform().Position());

    // A wall across the way, open only at its +x end: the route bends around it.
    engine::Object& wall = engine::Object::Create("Wall");
    wall.Add<engine::NavObstacle>().SetBox({0, 1, 0}, {24, 2, 1});
    // 24 units wide and centred at x = -3, the wall spans x from -15 to 9, leaving a gap from 9 to
    // 15 at the slab's edge.
    wall.GetTransform().SetPosition({-3, 0, 0});
    test::Frames(120, 0.05f);
    const auto& corners = gps.Path().corners;
    ASSERT_GT(corners.size(), 2u);
    EXPECT_EQ(gps.AimPoint(), corners[2]) << "past the first bend, so the arrow does not flick as it is rounded";
    const engine::Vec3 euler = arrow->GetTransform().EulerAnglesWorld();
    EXPECT_NEAR(euler.x, 0, 0.01f);
    EXPECT_NEAR(euler.z, 0, 0.01f);
    EXPECT_GT(Yaw(), 0) << "turned toward the gap on the +x side";
    EXPECT_LT(Yaw(), 90);
}

TEST_F(GPSManagerTest, ATargetOffTheGroundIsSnappedWhenCloseAndUsedAsItStandsWhenFar) {
    GPSManager& gps = Make();
    gps.SetTarget(engine::Vec3{0, 1.5f, 5});
    EXPECT_NEAR(gps.TargetPosition().y, 0, 0.2f);
    // z = 40 is 25 units past the slab's edge at 15, while the point before it hung only 1.5 above
    // the surface.
    gps.SetTarget(engine::Vec3{0, 0, 40});
    EXPECT_EQ(gps.TargetPosition(), (engine::Vec3{0, 0, 40}));
}

class QuestArrowTest : public test::EngineTest {};

TEST_F(QuestArrowTest, TheQuestArrowTemplateExistsUnderItsKey) {
    engine::Object& parent = engine::Object::Create("Chest");
    game::TutorialArrowManager::CreateArrow(parent, {1, 0, 2});
    ASSERT_NE(game::TutorialArrowManager::Arrow(), nullptr);
    EXPECT_EQ(game::TutorialArrowManager::Arrow()->GetTransform().Position(),
              engine::Vec3(1, 0, 2) + game::TutorialArrowManager::kOffset);
    // The arrow is held statically and this fixture has no teardown of its own, so the test clears
    // it itself.
    game::TutorialArrowManager::Reset();
}

} // namespace
