/*
 * Checks which enter, stay and exit messages triggers give when objects move, change shape, switch
 * off or change layer. A Journal on an object records what it hears, and a test changes the scene,
 * advances it by fixed steps and compares the record as an ordered list. Objects are placed by
 * their transforms and none here has a rigid body, so contacts must follow from the transforms
 * alone. Where a test runs several cases in a row, it destroys the objects of one before the next
 * begins.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Transform.h"

namespace {

using engine::Object;
using engine::Vec3;

/// Writes every contact its object hears, as "entered Other".
class Journal final : public engine::Component {
public:
    std::vector<std::string> lines;
    // Counted apart from the lines, since stays repeat from step to step and would drown the
    // enters and exits.
    int stays = 0;
    // Optional hook that lets a test change the scene from inside a contact message. It runs after
    // the line is written, so the record holds the contact that set it off.
    std::function<void(engine::Collider&)> onEnter;

protected:
    void WhenTriggerEntered(engine::Collider& other) override {
        lines.push_back("entered " + other.GetObject().Name());
        if (onEnter) onEnter(other);
    }
    void WhenTriggerStays(engine::Collider&) override { ++stays; }
    void WhenTriggerExited(engine::Collider& other) override { lines.push_back("exited " + other.GetObject().Name()); }
};

using Lines = std::vector<std::string>;

class TriggerContactTest : public test::EngineTest {
protected:
    // Two spheres overlap while their centres are closer than the sum of their radii, which is how
    // the distances in these tests are chosen.
    static Object& Sphere(const std::string& name, Vec3 at, float radius, bool trigger) {
        Object& object = Object::Create(name);
        object.GetTransform().SetPosition(at);
        auto& collider = object.Add<engine::SphereCollider>();
        collider.SetRadius(radius);
        collider.SetTrigger(trigger);
        return object;
    }
    // The frame is exactly one fixed step long, so calls to Step can be counted against the number
    // of stays.
    static void Step() { test::Frames(1, engine::Time::FixedDelta()); }
};

TEST_F(TriggerContactTest, EnterStayExitBetweenObjectsMovedByTheirTransforms) {
    Object& zone = Sphere("Zone", {0, 0, 0}, 1, true);
    Object& walker = Sphere("Walker", {5, 0, 0}, 0.5f, false);
    auto& zoneJournal = zone.Add<Journal>();
    auto& walkerJournal = walker.Add<Journal>();
    Step();
    EXPECT_TRUE(zoneJournal.lines.empty());

    // At 1.2 the walker is within the combined radius of 1.5. Of the three steps the first gives
    // the enter and the other two the stays counted below.
    walker.GetTransform().SetPosition({1.2f, 0, 0});
    Step();
    Step();
    Step();
    walker.GetTransform().SetPosition({0, 3, 0});
    Step();
    EXPECT_EQ(zoneJournal.lines, (Lines{"entered Walker", "exited Walker"}));
    EXPECT_EQ(walkerJournal.lines, (Lines{"entered Zone", "exited Zone"}));
    EXPECT_EQ(zoneJournal.stays, 2);
}

TEST_F(TriggerContactTest, TriggersMeetEachOtherAndAnOverlapThatExistsIsReportedOnEnable) {
    Object& a = Sphere("A", {0, 0, 0}, 1, true);
    Object& b = Sphere("B", {0.5f, 0, 0}, 1, true);
    b.Get<engine::Collider>()->SetEnabled(false);
    auto& journal = a.Add<Journal>();
    Step();
    EXPECT_TRUE(journal.lines.empty());
    // Nothing has moved since the last step; the overlap was there all along and must be reported
    // because the collider came on.
    b.Get<engine::Collider>()->SetEnabled(true);
    Step();
    EXPECT_EQ(journal.lines, (Lines{"entered B"}));

    // Switched at run time: one trigger is enough to keep the pair; two solids are no trigger pair at all.
    b.Get<engine::Collider>()->SetTrigger(false);
    Step();
    EXPECT_EQ(journal.lines, (Lines{"entered B"}));
    // With the second switch no trigger is left in the pair, so it ends with an exit although the
    // spheres still overlap.
    a.Get<engine::Collider>()->SetTrigger(false);
    Step();
    EXPECT_EQ(journal.lines, (Lines{"entered B", "exited B"}));
}

// Each way of changing what overlaps must pair every enter with one exit.
TEST_F(TriggerContactTest, TeleportReparentAndResizeGiveBalancedEntersAndExits) {
    struct Case {
        const char* name;
        std::function<void(Object& mover, Object& far)> change;
    };
    const Case cases[] = {
        {"teleport", [](Object& mover, Object&) { mover.GetTransform().SetPosition({100, 0, 0}); }},
        {"reparent", [](Object& mover, Object& far) { mover.SetParent(&far, false); }},
        {"resize", [](Object& mover, Object&) { mover.Get<engine::SphereCollider>()->SetRadius(0.01f); }},
        {"rescale", [](Object& mover, Object&) { mover.GetTransform().SetLocalScale(Vec3(0.01f)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object& zone = Sphere("Zone", {0, 0, 0}, 1, true);
        // At 1.4 the mover only just reaches the zone, so shrinking is enough to part them: with a
        // radius of 0.01 the limit falls to 1.01.
        Object& mover = Sphere("Mover", {1.4f, 0, 0}, 0.5f, false);
        // Parent for the reparent case. The mover keeps its local position there, so it jumps from
        // 1.4 to 51.4.
        Object& far = Object::Create("Far");
        far.GetTransform().SetPosition({50, 0, 0});
        auto& journal = zone.Add<Journal>();
        Step();
        c.change(mover, far);
        Step();
        // A further step after the exit, to show that nothing is reported twice.
        Step();
        EXPECT_EQ(journal.lines, (Lines{"entered Mover", "exited Mover"}));
        Object::DestroyImmediate(zone);
        Object::DestroyImmediate(mover);
        Object::DestroyImmediate(far);
        Step();
    }
}

// Removal differs from moving away: the zone hears the enter, and no exit follows when the other
// side is switched off or destroyed.
TEST_F(TriggerContactTest, DisablingOrDestroyingGivesNoExit) {
    struct Case {
        const char* name;
        std::function<void(Object&)> remove;
    };
    const Case cases[] = {
        {"collider disabled", [](Object& o) { o.Get<engine::Collider>()->SetEnabled(false); }},
        {"object deactivated", [](Object& o) { o.SetActive(false); }},
        {"object destroyed", [](Object& o) { Object::Destroy(o); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object& zone = Sphere("Zone", {0, 0, 0}, 1, true);
        Object& visitor = Sphere("Visitor", {0, 0, 0}, 0.5f, false);
        // One of the cases destroys the visitor, after which a plain reference would dangle. The
        // Ref gives null then, so the cleanup below destroys just what is left.
        const engine::Ref<Object> survivor = &visitor;
        auto& zoneJournal = zone.Add<Journal>();
        Step();
        c.remove(visitor);
        Step();
        Step();
        EXPECT_EQ(zoneJournal.lines, (Lines{"entered Visitor"}));
        Object::DestroyImmediate(zone);
        if (Object* left = survivor.Get()) Object::DestroyImmediate(*left);
        Step();
        // A collider left over from one case would add contacts to the next.
        EXPECT_EQ(engine::Physics::ColliderCount(), 0u);
    }
}

TEST_F(TriggerContactTest, NoContactReachesAnObjectDeactivatedEarlierInTheSameStep) {
    Object& zone = Sphere("Zone", {0, 0, 0}, 1, true);
    Object& first = Sphere("First", {0.2f, 0, 0}, 0.2f, false);
    Object& second = Sphere("Second", {-0.2f, 0, 0}, 0.2f, false);
    auto& zoneJournal = zone.Add<Journal>();
    auto& secondJournal = second.Add<Journal>();
    // The first contact of the step switches the other visitor off before its own contact is reported.
    zoneJournal.onEnter = [&](engine::Collider&) { second.SetActive(false); };
    Step();
    // The pair is dropped for both sides: the zone does not hear of Second, and Second does not
    // hear of the zone.
    EXPECT_EQ(zoneJournal.lines, (Lines{"entered First"}));
    EXPECT_TRUE(secondJournal.lines.empty());
    (void)first;
}

TEST_F(TriggerContactTest, AFastProjectileMovedByItsTransformDoesNotPassThroughAThinTarget) {
    Object& target = Object::Create("Target");
    target.Add<engine::BoxCollider>().SetSize({2, 2, 0.05f});
    auto& targetJournal = target.Add<Journal>();
    // The arrow goes from z = -0.3 straight to 0.3, while touching needs it within 0.1 + 0.025 =
    // 0.125 of the centre. The hit can thus be found only along the path between positions.
    Object& arrow = Sphere("Arrow", {0, 0, -3.3f}, 0.1f, true);
    // 0.6 units a frame at 60 frames a second, and never inside the target on a step.
    for (int frame = 0; frame < 10; ++frame) {
        arrow.GetTransform().Translate({0, 0, 0.6f});
        test::Frames(1);
    }
    // Ten frames carry the arrow to 2.7, well past the target, so the exit is due as well as the
    // enter.
    EXPECT_EQ(targetJournal.lines, (Lines{"entered Arrow", "exited Arrow"}));
}

TEST_F(TriggerContactTest, LayersThatDoNotCollideNeverMeet) {
    engine::Physics::SetLayerName(8, "Ghost");
    // Layer 0 is where the zone and the solid stay, as they are given no other.
    engine::Physics::SetCollision(8, 0, false);
    Object& zone = Sphere("Zone", {0, 0, 0}, 1, true);
    Object& ghost = Sphere("Ghost", {0, 0, 0}, 0.5f, false);
    ghost.SetLayer(8);
    // Overlaps the zone as well, to show that contacts do arrive and that the ghost's silence
    // comes from its layer.
    Sphere("Solid", {0.1f, 0, 0}, 0.5f, false);
    auto& journal = zone.Add<Journal>();
    Step();
    EXPECT_EQ(journal.lines, (Lines{"entered Solid"}));
}

TEST_F(TriggerContactTest, StillBodiesKeepTheirTouchUntilOneMovesOrTheirLayersChange) {
    engine::Physics::SetLayerName(9, "Shade");
    Object& zone = Sphere("Zone", {0, 0, 0}, 1, true);
    Object& rock = Sphere("Rock", {0.5f, 0, 0}, 0.5f, false);
    Sphere("Post", {0, 0.5f, 0}, 0.25f, true);
    Sphere("Far", {5, 0, 0}, 0.5f, false);
    auto& journal = zone.Add<Journal>();
    for (int i = 0; i < 4; ++i) Step();
    EXPECT_EQ(journal.lines, (Lines{"entered Rock", "entered Post"}));
    // Two pairs, each with one enter and three stays over the four steps, make 6.
    EXPECT_EQ(journal.stays, 6);

    // Nothing moves, yet the rock's layer stops meeting the zone's, and then the layers are made to meet again.
    engine::Physics::SetCollision(9, 0, false);
    Step();
    // Closing layers 9 and 0 did nothing to the rock while it was on layer 0. Moving it to 9 is
    // what ends the touch.
    rock.SetLayer(9);
    Step();
    engine::Physics::SetCollision(9, 0, true);
    Step();
    // The zone moves off the rock and the post; the far solid, still, is met where the zone comes to stand.
    zone.GetTransform().SetPosition({4.6f, 0, 0});
    // From 4.6 the rock is 4.1 away and out of reach, while the far solid is 0.4 away. The exits
    // are expected before the new enter, and the second step must add nothing.
    Step();
    Step();
    EXPECT_EQ(journal.lines, (Lines{"entered Rock", "entered Post", "exited Rock", "entered Rock", "exited Rock",
                                    "exited Post", "entered Far"}));
}

} // namespace
