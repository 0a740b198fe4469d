/*
 * Drives a carriage door by raising its zone's enter and exit events by hand, with no physics
 * involved, and reads the result from the door and its animator. The fixture registers a two-state
 * controller first, because a door looks it up by name while it is being built. One test goes
 * through the combinations of the door's flags, the other checks how bodies in the doorway are
 * counted.
 */
#include <gtest/gtest.h>

#include <string>

#include "Support.h"
#include "engine/animation/Animations.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/Content.h"
#include "engine/scene/Object.h"
#include "game/combat/targets/TriggerHolder.h"
#include "game/travel/train/CarriageDoor.h"

namespace {

// One bool drives both directions, so the state the animator is in mirrors the door. "!Open" is
// quoted because a bare exclamation mark begins a tag in YAML.
const char* const kDoorController = R"(
parameters:
  Open: bool
layers:
  - name: Base
    default: Shut
    states:
      Shut: {}
      Opened: {}
    transitions:
      - {from: Shut, to: Opened, when: [Open]}
      - {from: Opened, to: Shut, when: ["!Open"]}
)";

class CarriageDoorTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Animations::AddController("TestDoor", engine::Content::Parse(kDoorController, "test"));
        visitor = &engine::Object::Create("Visitor").Add<engine::BoxCollider>();
    }
    // Fields are set while the object is inactive, as content sets them before the door wakes.
    game::CarriageDoor& Door(bool alwaysOpen, bool alwaysClosed, bool canClose) {
        engine::Object& object = engine::Object::Create("Door");
        object.SetActive(false);
        auto& door = object.Add<game::CarriageDoor>();
        door.triggerHolder = &engine::Object::Create("Zone", &object).Add<game::TriggerHolder>();
        door.animator = &object.Add<engine::Animator>();
        door.animator->SetControllerByName("TestDoor");
        door.alwaysOpen = alwaysOpen;
        door.alwaysClosed = alwaysClosed;
        // In effect this flag governs closing: with it false the door still opens for a visitor
        // and then stays open, as the second case below shows.
        door.CanOpenDoor = canClose;
        object.SetActive(true);
        return door;
    }
    engine::BoxCollider* visitor = nullptr;
};

TEST_F(CarriageDoorTest, TheZoneOpensAndClosesOnlyWhatItMay) {
    struct Case {
        const char* name;
        bool alwaysOpen, alwaysClosed, canClose;
        // The expected "Open" value before the visitor comes, while he stands in the zone, and
        // after he has left.
        bool atStart, whileInside, afterLeaving;
    };
    const Case cases[] = {
        {"sliding door", false, false, true, false, true, false},
        {"door that sticks open", false, false, false, false, true, true},
        {"fixed open", true, false, true, true, true, true},
        {"fixed shut", false, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new door with its own zone for this case; doors from earlier cases remain but hear
        // nothing from this one.
        game::CarriageDoor& door = Door(c.alwaysOpen, c.alwaysClosed, c.canClose);
        test::Frames(2);
        EXPECT_EQ(door.animator->GetBool("Open"), c.atStart);
        door.triggerHolder->OnTriggerEnterAction.Raise(*visitor);
        test::Frames(2);
        EXPECT_EQ(door.animator->GetBool("Open"), c.whileInside);
        EXPECT_EQ(door.animator->IsInState("Opened"), c.whileInside);
        door.triggerHolder->OnTriggerExitAction.Raise(*visitor);
        test::Frames(2);
        EXPECT_EQ(door.animator->GetBool("Open"), c.afterLeaving);
        EXPECT_EQ(door.IsOpen(), c.afterLeaving);
    }
}

// The doorway counts bodies: the hero's reach and the train's own zones pass through it without moving the door,
// and of two standing in front, the first to leave does not shut it on the other.
TEST_F(CarriageDoorTest, OnlyTheLastBodyToLeaveClosesTheDoor) {
    game::CarriageDoor& door = Door(false, false, true);
    auto& reach = engine::Object::Create("Reach").Add<engine::BoxCollider>();
    // A trigger collider is not counted as a body, which sets it apart from visitor and second.
    reach.SetTrigger(true);
    auto& second = engine::Object::Create("Second").Add<engine::BoxCollider>();
    test::Frames(2);

    door.triggerHolder->OnTriggerEnterAction.Raise(reach);
    EXPECT_FALSE(door.IsOpen());
    door.triggerHolder->OnTriggerEnterAction.Raise(*visitor);
    door.triggerHolder->OnTriggerEnterAction.Raise(second);
    // The count stands at two, and the uncounted reach must not lower it: if it did, the visitor's
    // exit would bring it to zero and shut the door on the second body.
    door.triggerHolder->OnTriggerExitAction.Raise(reach);
    door.triggerHolder->OnTriggerExitAction.Raise(*visitor);
    EXPECT_TRUE(door.IsOpen());
    door.triggerHolder->OnTriggerExitAction.Raise(second);
    EXPECT_FALSE(door.IsOpen());
}

} // namespace
