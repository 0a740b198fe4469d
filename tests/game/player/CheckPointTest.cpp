/*
 * Checks where the hero starts, respawns and teleports to, and what his record of check-points
 * keeps. The fixture places the check-points first and the hero last, because initialising his
 * record already moves him to one of them. Tests then raise a check-point's enter event by hand
 * and read the saved id, the list of available points and the local point, which follow different
 * rules. A restart is played by saving, destroying the hero and making a new one.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/navigation/NavSurface.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/checkpoints/CheckPoint.h"
#include "game/player/checkpoints/PlayerCheckPoint.h"
#include "game/player/checkpoints/PlayerTeleport.h"
#include "game/player/joystick/Joystick.h"
#include "game/player/movement/PlayerController.h"

namespace {

using game::CheckPoint;
using game::PlayerCheckPoint;
using game::PlayerTeleport;

// Counts landings, so that a test can tell a teleport that landed once from one that was cancelled
// or landed twice.
class Done final : public engine::Component {
public:
    void Landed() { ++count; }
    int count = 0;
};

// Check-points 0 (the base), 1, 3 and 5 along the x axis, a dungeon one at 40, and the hero at the origin.
class CheckPointTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        for (const int id : {0, 1, 3, 5}) Point(id, static_cast<float>(id) * 10);
        dungeon = &Point(7, 40);
        dungeon->DungeonTrigger = true;
        dungeon->DungeonArea = 2;
        MakeHero();
    }
    static CheckPoint& Point(int id, float x) {
        engine::Object& object = engine::Object::Create("CheckPoint");
        object.GetTransform().SetPosition(engine::Vec3(x, 0, 0));
        CheckPoint& point = object.Add<CheckPoint>();
        point.Id = id;
        return point;
    }
    // Also called in the middle of a test to play a restart: the pointers to the destroyed hero's
    // components are stale until this replaces them. Initialization comes last, when his
    // components are in place.
    void MakeHero() {
        engine::Object& hero = engine::Object::Create("Player");
        hero.Add<game::PlayerBackPack>();
        record = &hero.Add<PlayerCheckPoint>();
        teleport = &hero.Add<PlayerTeleport>();
        done = &hero.Add<Done>();
        record->Initialization();
    }
    // Raises the event that walking into the zone would raise. The hero himself does not move, so
    // his position says nothing about the point entered last.
    void Enter(int id) { record->GetCheckPointById(id)->OnEnter.Raise(*record->GetCheckPointById(id)); }
    engine::Vec3 HeroAt() const { return record->GetTransform().Position(); }

    CheckPoint* dungeon = nullptr;
    PlayerCheckPoint* record = nullptr;
    PlayerTeleport* teleport = nullptr;
    Done* done = nullptr;
};

TEST_F(CheckPointTest, ANewGameStartsAtCheckPointOneAndEnteringSavesAndLists) {
    EXPECT_EQ(HeroAt(), engine::Vec3(10, 0, 0));
    Enter(3);
    Enter(5);
    Enter(3);
    // Entering 3 a second time changes the saved id back to 3 but adds no second entry to the
    // list.
    EXPECT_EQ(record->Save().AvailableCheckPoints, (std::vector<int>{3, 5}));
    EXPECT_EQ(record->Save().Id, 3);
    Enter(0);
    EXPECT_EQ(record->Save().Id, 0);
    EXPECT_EQ(record->GetSaveLocalCheckPoint()->Id, 3) << "the base is saved and listed but is no local point";
    dungeon->OnEnter.Raise(*dungeon);
    EXPECT_EQ(record->GetSaveLocalCheckPoint(), dungeon);
    EXPECT_EQ(record->Save().Id, 0) << "a dungeon check-point never enters the record";
    EXPECT_FALSE(record->IsAvailableTeleport(7));
}

TEST_F(CheckPointTest, TheHeroRespawnsAtTheNearestOfTheLocalAndTheListed) {
    Enter(1);
    Enter(5);
    dungeon->OnEnter.Raise(*dungeon);
    // With a second argument of 0 the hero is moved at once, with no frame in between. He now
    // stands on the base at 0, but the base was never entered and so is no candidate.
    teleport->TeleportTo(engine::Vec3(0), 0);
    EXPECT_EQ(record->GetNearestCheckPoint()->Id, 1) << "local at 40, listed at 10 and 50";
    teleport->TeleportTo(engine::Vec3(38, 0, 0), 0);
    // From 38 the dungeon point at 40 is 2 away, against 12 to point 5 and 28 to point 1.
    EXPECT_EQ(record->GetNearestCheckPoint(), dungeon);
}

TEST_F(CheckPointTest, ADelayedTeleportLandsUnlessTheStickIsTouched) {
    Enter(5);
    teleport->TeleportToCheckPoint(5, {done, &Done::Landed});
    // After 2 s he has not moved yet; after 2.6 s he has landed.
    test::Frames(20, 0.1f);
    EXPECT_EQ(HeroAt(), engine::Vec3(10, 0, 0));
    test::Frames(6, 0.1f);
    EXPECT_EQ(HeroAt(), engine::Vec3(50, 0, 0));
    EXPECT_EQ(done->count, 1);

    engine::Object& stick = engine::Object::Create("Stick");
    stick.Add<engine::RectTransform>();
    engine::Object& base = engine::Object::Create("Base", &stick);
    engine::Object& knob = engine::Object::Create("Knob", &base);
    game::Joystick& joystick = stick.Add<game::Joystick>();
    joystick.background = &base.Add<engine::RectTransform>();
    joystick.handle = &knob.Add<engine::RectTransform>();
    // The controller joins only for this second half, together with a stick wired by hand, since
    // touching the stick is what must cancel the teleport.
    record->GetObject().Add<game::PlayerController>();
    teleport->TeleportToCheckPoint(0, {done, &Done::Landed});
    test::Frames(5, 0.1f);
    engine::PointerEvent event;
    joystick.WhenPointerDown(event);
    event.position = engine::Vec2(10, 0);
    joystick.WhenDrag(event);
    test::Frames(1, 0.1f);
    EXPECT_FALSE(teleport->IsTeleportNow());
    joystick.WhenPointerUp(event);
    // Three more seconds, longer than the first teleport needed to land, so a teleport that was
    // merely delayed would show up in the count.
    test::Frames(30, 0.1f);
    EXPECT_EQ(done->count, 1) << "a cancelled teleport never lands";
    EXPECT_FALSE(teleport->IsTeleportNow());
}

TEST_F(CheckPointTest, TheRecordSurvivesARestart) {
    Enter(3);
    Enter(5);
    // The save has to come before the hero is destroyed: the new hero starts from what was written
    // here. Point 5 was entered last, so he wakes at 50.
    game::ApplicationLoader::SaveEvent.Raise();
    engine::Object::Destroy(record->GetObject());
    test::Frames(1);
    MakeHero();
    EXPECT_EQ(record->Save().AvailableCheckPoints, (std::vector<int>{3, 5}));
    EXPECT_EQ(HeroAt(), engine::Vec3(50, 0, 0)) << "the hero comes back at the saved check-point";
}

// The record is shared by the worlds: a base saved in one may name a spot of another that stands on land not yet
// opened. The hero must wake where he can walk, not stranded off the ground.
TEST_F(CheckPointTest, AWorldStartNeverStrandsTheHeroOffTheGround) {
    Enter(0);
    game::ApplicationLoader::SaveEvent.Raise();
    engine::Object::Destroy(record->GetObject());
    test::Frames(1);
    engine::Object& ground = engine::Object::Create("Landing");
    ground.GetTransform().SetPosition(engine::Vec3(10, 0, 0));
    // The slab lies around x = 10, so of the check-points only number 1 stands on it. The tests
    // above have no ground at all, and there the saved point is used as it is.
    ground.Add<engine::NavSurface>().SetSlab(engine::Vec3(0, -0.1f, 0), engine::Vec3(4, 0.2f, 4));
    test::Frames(1);
    MakeHero();
    EXPECT_EQ(HeroAt(), engine::Vec3(10, 0, 0)) << "saved base and base are off the ground; the landing is on it";

    Enter(3);
    // Now the ground is under point 3 and no longer under point 1, so a start that fell back to
    // point 1 regardless would fail here.
    ground.GetTransform().SetPosition(engine::Vec3(30, 0, 0));
    game::ApplicationLoader::SaveEvent.Raise();
    engine::Object::Destroy(record->GetObject());
    test::Frames(1);
    MakeHero();
    EXPECT_EQ(HeroAt(), engine::Vec3(30, 0, 0)) << "a saved check-point on open ground is kept";
}

} // namespace
