/*
 * Flies a hero along a waypoint path after a watched ad and checks what the ride takes from him
 * and gives back. SetUp builds hero, ride and path, WatchTheAd starts the ride, and ExpectHeroFree
 * checks that scale, mortality and controls are as before. The ride ends by reaching the path's
 * end or by Skip, and the ends counter, fed by onEndFly, shows that one ride ends once. No landing
 * is set in SetUp; a test that wants one assigns it before the ride.
 */
#include <gtest/gtest.h>

#include "../BaseFixture.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/base/boosters/FlyObject.h"
#include "game/combat/health/Health.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/movement/PlayerController.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/quests/story/StorySkipButton.h"

namespace {

using game::FlyObject;

// A hero who can be blocked, and a ride whose path runs 12 m east then 8 m north (one waypoint nested, one
// switched off), flown at 4 m/s: five seconds in the air.
class FlyObjectTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        promo = &engine::Templates::Instantiate("Windows/WorldPromoWindow");
        hero = &engine::Object::Create("Player");
        hero->GetTransform().SetPosition({1, 0, 1});
        hero->Add<game::PlayerBackPack>();
        health = &hero->Add<game::Health>();
        controller = &hero->Add<game::PlayerController>();
        // The block control needs the controller handed to it; the tests read the blocking back
        // through controller->Enabled().
        hero->Add<game::PlayerBlockControl>().controller = controller;

        engine::Object& object = engine::Object::Create("Ride");
        ride = &object.Add<FlyObject>();
        ride->id = "7";
        ride->moveSpeed = 4;
        ride->flyToMountTime = 0.5f;
        ride->trigger = &engine::Object::Create("Zone", &object).Add<game::ActiveZonePlayerTrigger>();
        ride->mountTransform = &engine::Object::Create("Mount", &object).GetTransform();
        ride->playerOnMountTransform = &engine::Object::Create("Rider", &ride->mountTransform->GetObject());
        engine::Object& path = engine::Object::Create("Path", &object);
        ride->pathParent = &path;
        Point(path, {0, 5, 0});
        engine::Object& east = Point(path, {12, 5, 0});
        // Nested under the east point, so it is found when the walk goes down into children and
        // not just along the path's direct ones.
        Point(east, {12, 5, 8});
        // Far off the route on purpose: if it were counted, both the waypoint list and the
        // distance of 20 would come out wrong.
        Point(path, {40, 5, 40}).SetActive(false);
        landing = &engine::Object::Create("Landing", &object);
        landing->GetTransform().SetPosition({12, 0, 9});
        ride->onEndFly.Add(engine::Unowned([this] { ++ends; }));
        test::Frames(2);
    }
    // The position is set after parenting and is a world position: the point nested under {12, 5,
    // 0} is still expected at {12, 5, 8}.
    static engine::Object& Point(engine::Object& parent, engine::Vec3 at) {
        engine::Object& point = engine::Object::Create("Point", &parent);
        point.GetTransform().SetPosition(at);
        return point;
    }
    // Three frames of 0.02 s are 0.06 s, well inside the 0.5 s of flyToMountTime, so a test
    // regains control before the hero has boarded.
    void WatchTheAd() {
        ride->OnZoneEnter();
        promo->Find("Panel/Buttons/AdOne")->Get<engine::Button>()->Click();
        test::Frames(3, 0.02f);
    }
    // The opposite of the state in flight, where the hero is scaled to 0, immortal and without
    // controls. It also holds for a ride that never started.
    void ExpectHeroFree() const {
        EXPECT_FALSE(ride->IsFlyNow());
        EXPECT_EQ(hero->GetTransform().LocalScale(), engine::Vec3(1));
        EXPECT_FALSE(health->Immortal());
        EXPECT_TRUE(controller->Enabled()) << "the controls are given back";
    }

    engine::Object* promo = nullptr;
    engine::Object* hero = nullptr;
    engine::Object* landing = nullptr;
    game::Health* health = nullptr;
    game::PlayerController* controller = nullptr;
    FlyObject* ride = nullptr;
    int ends = 0;
};

TEST_F(FlyObjectTest, TheMountCarriesTheHiddenHeroAlongThePathAndGivesHimBack) {
    // The overlay has to exist before the next line, which uses the skip button's Instance()
    // without checking it.
    engine::Templates::Instantiate("Quests/CutSceneOverlay");
    game::StorySkipButton* skip = game::MainSkipButton::Instance()->SkipButton();
    ASSERT_NE(skip, nullptr);
    EXPECT_FALSE(ride->mountTransform->GetObject().ActiveSelf()) << "the mount waits out of sight";
    WatchTheAd();
    EXPECT_FALSE(skip->IsShow()) << "nothing to cut short until the hero is seen on the mount";
    ASSERT_TRUE(ride->IsFlyNow());
    EXPECT_EQ(ride->Waypoints(), (std::vector<engine::Vec3>{{0, 5, 0}, {12, 5, 0}, {12, 5, 8}}))
        << "hierarchy order, the switched-off point left out";
    // 12 m east plus 8 m north.
    EXPECT_FLOAT_EQ(ride->PathDistance(), 20);
    EXPECT_EQ(hero->GetTransform().LocalScale(), engine::Vec3(0));
    EXPECT_TRUE(health->Immortal());
    EXPECT_FALSE(controller->Enabled());
    EXPECT_TRUE(ride->mountTransform->GetObject().ActiveSelf());
    // One second is enough for the 0.5 s of boarding, after which the rider figure and the skip
    // button appear.
    test::Frames(10, 0.1f);
    EXPECT_TRUE(ride->playerOnMountTransform->ActiveSelf()) << "the figure rides once the hero has boarded";
    EXPECT_TRUE(skip->IsShow());

    test::Frames(30, 0.1f);
    EXPECT_TRUE(ride->IsFlyNow()) << "four seconds in, the mount is still on its way";
    // About 4.06 s have passed, so this brings it to 5.56 s: beyond the 5 s of path even when the
    // 0.5 s of boarding comes on top.
    test::Frames(15, 0.1f);
    ExpectHeroFree();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(ride->playerOnMountTransform->ActiveSelf());
    EXPECT_EQ(hero->GetTransform().Position(), engine::Vec3(1, 0, 1)) << "without a landing he stays where he was";
    // The hero is already free, but the mount outlives the ride for a while; three more seconds
    // let it leave.
    test::Frames(30, 0.1f);
    EXPECT_FALSE(ride->mountTransform->GetObject().ActiveSelf()) << "the mount flies on and is put away";
}

TEST_F(FlyObjectTest, ASkipLandsTheHeroAtOnceAndThePathsEndDoesNotLandHimTwice) {
    ride->landingTransform = &landing->GetTransform();
    WatchTheAd();
    test::Frames(10, 0.1f);
    ride->Skip();
    ExpectHeroFree();
    EXPECT_EQ(ends, 1);
    // Eight seconds are more than the skipped path had left, so an end still pending would have
    // raised the counter to 2.
    test::Frames(80, 0.1f);
    EXPECT_EQ(ends, 1) << "the killed path never ends the ride again";
    EXPECT_NEAR(glm::distance(hero->GetTransform().Position(), landing->GetTransform().Position()), 0, 0.01f);

    WatchTheAd();
    EXPECT_TRUE(ride->IsFlyNow()) << "the ride can be taken again at once";
    // This skip comes 0.06 s into the ride, before boarding is over, and must still end it
    // properly.
    ride->Skip();
    EXPECT_EQ(ends, 2);
}

TEST_F(FlyObjectTest, WithoutAWatchedAdOrAPathNothingFlies) {
    engine::AdPort::SetStandInResult(engine::AdResult::Skipped);
    WatchTheAd();
    EXPECT_FALSE(ride->IsFlyNow());
    // With the ad completed again, the missing path is the one thing left to stop the ride.
    engine::AdPort::SetStandInResult(engine::AdResult::Completed);

    // Switching off the direct children is enough: the nested point goes out with its parent, so
    // no waypoint remains.
    for (engine::Object* point : ride->pathParent->Children()) point->SetActive(false);
    // Announced before the ride is tried, because the refusal for want of a path logs one error.
    engine::Log::ExpectErrors(1);
    WatchTheAd();
    ExpectHeroFree();
    EXPECT_EQ(ends, 0);
}

} // namespace
