/*
 * Moves one sphere through another's trigger and checks what two relay components pass on to their
 * listeners. Listeners note arrivals and departures as lines of text in order, so a missing,
 * repeated or misplaced event changes the list. Physics advances one step at a time, which makes
 * the number of stay events exact.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Transform.h"
#include "game/combat/targets/TriggerEventsHandler.h"

namespace {

using engine::Object;
using Lines = std::vector<std::string>;

class TriggerRelaysTest : public test::EngineTest {
protected:
    // Both spheres have a radius of 1, so they touch when their centres are less than 2 m apart.
    static Object& Sphere(const std::string& name, engine::Vec3 at, bool trigger) {
        Object& object = Object::Create(name);
        object.GetTransform().SetPosition(at);
        auto& collider = object.Add<engine::SphereCollider>();
        collider.SetRadius(1);
        collider.SetTrigger(trigger);
        return object;
    }
    // A frame as long as the fixed step keeps frames and physics steps one to one; a longer or
    // shorter one would upset the count of stays.
    static void Step() { test::Frames(1, engine::Time::FixedDelta()); }

    // A walker that comes in, stays for two more steps and leaves.
    static void WalkThrough(Object& walker) {
        // At 1.5 m the spheres overlap, so the first step brings the enter and the next two bring
        // a stay each. At 5 m up they are clear of each other, and the last step brings the exit.
        walker.GetTransform().SetPosition({1.5f, 0, 0});
        Step();
        Step();
        Step();
        walker.GetTransform().SetPosition({0, 5, 0});
        Step();
    }
};

TEST_F(TriggerRelaysTest, HandlerRelaysEnterStayAndExitOfTheSameCollider) {
    Object& zone = Sphere("Zone", {0, 0, 0}, true);
    Object& walker = Sphere("Walker", {6, 0, 0}, false);
    auto& handler = zone.Add<game::TriggerEventsHandler>();
    Lines heard;
    int stays = 0;
    handler.OnTriggerEnterEvent.Add(
        engine::Unowned([&](engine::Collider& c) { heard.push_back("enter " + c.GetObject().Name()); }));
    handler.OnTriggerExitEvent.Add(
        engine::Unowned([&](engine::Collider& c) { heard.push_back("exit " + c.GetObject().Name()); }));
    handler.OnTriggerStayEvent.Add(engine::Unowned([&](engine::Collider&) { ++stays; }));
    // Lets physics settle with the walker still 6 m away, before the walk begins.
    Step();
    WalkThrough(walker);
    EXPECT_EQ(heard, (Lines{"enter Walker", "exit Walker"}));
    EXPECT_EQ(stays, 2);
}

TEST_F(TriggerRelaysTest, ObserverRelaysArrivalsAndDeparturesOnly) {
    Object& zone = Sphere("Zone", {0, 0, 0}, true);
    Object& walker = Sphere("Walker", {6, 0, 0}, false);
    auto& observer = zone.Add<game::TriggerObserver>();
    Lines heard;
    observer.TriggerEnter.Add(
        engine::Unowned([&](engine::Collider& c) { heard.push_back("enter " + c.GetObject().Name()); }));
    observer.TriggerExit.Add(
        engine::Unowned([&](engine::Collider& c) { heard.push_back("exit " + c.GetObject().Name()); }));
    Step();
    WalkThrough(walker);
    // The second walk starts from where the first left the walker, and shows that an exit readies
    // the observer to report the same collider again.
    WalkThrough(walker);
    EXPECT_EQ(heard, (Lines{"enter Walker", "exit Walker", "enter Walker", "exit Walker"}));
}

} // namespace
