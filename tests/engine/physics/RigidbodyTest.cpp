/*
 * Checks how bodies fall, rest, sleep, collide and react to settings changed while they move. The
 * tests build a scene from a few boxes and spheres, advance it in frames of a sixtieth of a
 * second, and read the result back from the transforms, which the simulation writes. Since
 * teleports go through the same transforms, several checks concern who writes them and when. The
 * last test plays one scene twice and compares the end positions exactly.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Transform.h"

namespace {

using engine::Object;
using engine::Rigidbody;
using engine::Vec3;

// Notes whom its object ran into, one name per entered collision, so a list with one name also
// shows that the contact was not entered twice.
class Hits final : public engine::Component {
public:
    std::vector<std::string> names;

protected:
    void WhenCollisionEntered(engine::Collider& other) override { names.push_back(other.GetObject().Name()); }
};

class RigidbodyTest : public test::EngineTest {
protected:
    // The slab is 1 thick with its centre at -0.5, so its top lies at y = 0 and heights can be
    // read directly.
    static Object& Ground() {
        Object& ground = Object::Create("Ground");
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.Add<engine::BoxCollider>().SetSize({40, 1, 40});
        return ground;
    }
    // With sides of 0.5 a crate lying flat has its centre at 0.25.
    static Rigidbody& Crate(Vec3 at) {
        Object& crate = Object::Create("Crate");
        crate.GetTransform().SetPosition(at);
        crate.Add<engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
        return crate.Add<Rigidbody>();
    }
    // Converts to whole frames by rounding: 0.1 seconds become 6 frames and 0.5 become 30.
    static void Seconds(float seconds) { test::Frames(engine::RoundToInt(seconds * 60), 1.0f / 60); }
};

TEST_F(RigidbodyTest, ADroppedBoxComesToRestOnTheGroundAndSleeps) {
    Ground();
    Rigidbody& crate = Crate({0, 3, 0});
    // Sets the crate turning, so it has to settle onto a face and not merely stop falling.
    crate.AddTorque({0, 0, 2});
    Seconds(1);
    EXPECT_LT(crate.GetTransform().Position().y, 2.0f);
    Seconds(5);
    EXPECT_TRUE(crate.IsSleeping());
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.25f, 0.03f);
    // The version changes when the transform is written, so an equal number after a second proves
    // that no write took place, even one of the same position.
    const std::uint64_t version = crate.GetTransform().Version();
    Seconds(1);
    EXPECT_EQ(crate.GetTransform().Version(), version) << "a sleeping body still writes its transform";

    Object& floor = *engine::Object::FindByName("Ground");
    floor.GetTransform().Translate({0, -1, 0});
    Seconds(0.5f);
    EXPECT_LT(crate.GetTransform().Position().y, 0.0f) << "a sleeping body falls when its ground moves away";
    // The crate has dropped with the floor, and raising the slab alone would leave it buried in
    // it. It is therefore put back at its resting height of 0.25.
    floor.GetTransform().Translate({0, 1, 0});
    crate.GetTransform().SetPosition({0, 0.25f, 0});
    // Time to settle again, so that the impulse acts on a crate at rest and has to wake it.
    Seconds(3);

    crate.AddImpulse({0, 3, 0});
    EXPECT_FALSE(crate.IsSleeping());
    Seconds(0.1f);
    EXPECT_GT(crate.GetTransform().Position().y, 0.3f);
}

TEST_F(RigidbodyTest, AFastSphereHitsAThinTargetInsteadOfPassingThrough) {
    Object& wall = Object::Create("Wall");
    wall.GetTransform().SetPosition({0, 0, 5});
    wall.Add<engine::BoxCollider>().SetSize({3, 3, 0.05f});
    Object& ball = Object::Create("Ball");
    ball.Add<engine::SphereCollider>().SetRadius(0.1f);
    auto& body = ball.Add<Rigidbody>();
    body.SetUseGravity(false);
    // 80 m/s is 1.6 m a step, sixteen times the ball's radius.
    body.SetVelocity({0, 0, 80});
    auto& hits = ball.Add<Hits>();
    // Unhindered, the ball would be at z = 40 by now; staying below 5 means that the wall stopped
    // it.
    Seconds(0.5f);
    EXPECT_LT(ball.GetTransform().Position().z, 5.0f);
    EXPECT_EQ(hits.names, (std::vector<std::string>{"Wall"}));
}

TEST_F(RigidbodyTest, SwitchesAndPushesTakeEffectAtRunTime) {
    Object& object = Object::Create("Loot");
    object.GetTransform().SetPosition({0, 10, 0});
    object.Add<engine::SphereCollider>();
    Seconds(0.5f);
    // Compared exactly, because nothing should have written the position at all.
    EXPECT_EQ(object.GetTransform().Position().y, 10.0f) << "a collider alone does not fall";

    auto& body = object.Add<Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity({1, 0, 0});
    Seconds(1);
    EXPECT_NEAR(object.GetTransform().Position().x, 1.0f, 0.05f);
    EXPECT_NEAR(object.GetTransform().Position().y, 10.0f, 1e-4f);

    // The body still has its speed of 1 m/s along x, so the exact comparison below also shows that
    // a kinematic body is not carried on by it.
    body.SetKinematic(true);
    object.GetTransform().SetPosition({0, 10, 0});
    Seconds(0.5f);
    EXPECT_EQ(object.GetTransform().Position(), Vec3(0, 10, 0)) << "a kinematic body stays where it is put";

    body.SetKinematic(false);
    // Clears the old motion before gravity returns. From rest, half a second of falling covers
    // about 1.2 m, which puts the sphere below 9.
    body.SetVelocity({0, 0, 0});
    body.SetUseGravity(true);
    Seconds(0.5f);
    EXPECT_LT(object.GetTransform().Position().y, 9.0f);
    const float falling = body.Velocity().y;
    // No frame runs between the two readings, so the speeds must be equal to the bit; a setting
    // applied by starting the body afresh would lose it.
    body.SetDrag(0.01f);
    EXPECT_EQ(body.Velocity().y, falling) << "changing a setting in flight keeps the speed";

    body.SetUseGravity(false);
    body.SetVelocity({0, 0, 0});
    body.SetMaxAngularVelocity(3);
    // Pushing along z at a point 0.5 to the side gives both speed and spin. The bounds of 2.9 and
    // 3 show that the spin really reached its limit.
    body.AddImpulseAtPosition({0, 0, 50}, object.GetTransform().Position() + Vec3(0.5f, 0, 0));
    Seconds(0.1f);
    EXPECT_GT(body.Velocity().z, 1.0f);
    EXPECT_LE(glm::length(body.AngularVelocity()), 3.0f) << "the spin is capped";
    EXPECT_GT(glm::length(body.AngularVelocity()), 2.9f);
}

// One scene played twice from a fresh start must end in the same place, bit for bit.
TEST_F(RigidbodyTest, TwoRunsFromOneStartEndInIdenticalPositions) {
    auto run = [] {
        engine::Scenes::CreateEmpty("Run");
        Ground();
        std::vector<Rigidbody*> crates;
        for (int i = 0; i < 12; ++i) {
            // The sideways offsets repeat as 0, 0.1 and 0.2, and each crate is turned 17 degrees
            // further than the one below, so the pile lands unevenly with many contacts whose
            // order could matter.
            crates.push_back(&Crate({0.1f * static_cast<float>(i % 3), 1 + 0.6f * static_cast<float>(i), 0}));
            crates.back()->GetTransform().SetEulerAngles({0, 17.0f * static_cast<float>(i), 5});
        }
        Seconds(3);
        std::vector<Vec3> ends;
        for (Rigidbody* crate : crates) ends.push_back(crate->GetTransform().Position());
        // Iterates over a copy of the roots, so the loop does not depend on the scene's own list
        // staying unchanged while objects are destroyed.
        for (Object* root :
             std::vector<Object*>(engine::Scenes::Active().Roots().begin(), engine::Scenes::Active().Roots().end()))
            Object::Destroy(*root);
        // Lets the destruction take effect before the next run, which must start without
        // leftovers; the collider count is checked for that.
        test::Frames(1);
        return ends;
    };
    const std::vector<Vec3> first = run();
    EXPECT_EQ(engine::Physics::ColliderCount(), 0u);
    const std::vector<Vec3> second = run();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "crate " << i;
    EXPECT_GT(first.back().x * first.back().x + first.back().z * first.back().z, 0.0f) << "the stack never toppled";
}

} // namespace
