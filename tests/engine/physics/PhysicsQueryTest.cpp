/*
 * Checks what rays, sphere casts, overlaps and nearest-point queries report about colliders, and
 * how layers and their collision matrix are read from settings. Objects are placed at round
 * positions so that an expected distance follows from a centre, a half size and a scale. Most
 * queries run straight after a change with no frame between, which makes them depend on physics
 * picking up transforms and collider settings on demand. The last test takes its layers from a
 * written file and so uses the content fixture instead of the one defined here.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/base/Value.h"
#include "engine/content/ContentFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/Content.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"

namespace {

using engine::LayerMask;
using engine::Object;
using engine::Physics;
using engine::Vec3;

class PhysicsQueryTest : public test::EngineTest {
protected:
    // The base is set up first, then the names are given. Tests refer to these layers by name, and
    // the settings test counts on Enemy being 8.
    void SetUp() override {
        EngineTest::SetUp();
        Physics::SetLayerName(8, "Enemy");
        Physics::SetLayerName(9, "Ground");
    }
    // The collider keeps its default size, a cube of side 1, so a box at z = 5 has its near face
    // at 4.5.
    static Object& Box(const std::string& name, Vec3 at, int layer = 0) {
        Object& object = Object::Create(name);
        object.GetTransform().SetPosition(at);
        object.SetLayer(layer);
        object.Add<engine::BoxCollider>();
        return object;
    }
    // Keeps the order of the query's results, so a comparison with a list checks the order as well
    // as the content.
    static std::vector<std::string> Names(const std::vector<engine::Collider*>& colliders) {
        std::vector<std::string> names;
        for (const engine::Collider* collider : colliders) names.push_back(collider->GetObject().Name());
        return names;
    }
};

TEST_F(PhysicsQueryTest, QueriesSeePositionsSetEarlierInTheSameFrame) {
    Object& box = Box("Box", {0, 0, 5});
    // This frame lets physics see the box at z = 5. The move after it gets no frame of its own, so
    // the ray must find a position that physics has not yet stepped with.
    test::Frames(1);
    box.GetTransform().SetPosition({0, 0, 20});
    const auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 19.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 5}, 1).empty());

    // Four times the size puts the near face at 20 - 2 = 18, so a small sphere at 18.5 is now
    // inside. At the old scale the face was at 19.5 and the sphere would have missed.
    box.GetTransform().SetLocalScale(Vec3(4));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 18.5f}, 0.1f)), (std::vector<std::string>{"Box"}));
}

TEST_F(PhysicsQueryTest, LayerMasksAndTriggersFilterAndResultsComeInARepeatableOrder) {
    // Created out of order along z, so a list that merely followed creation would not pass the
    // sorted check of RaycastAll.
    Box("Far enemy", {0, 0, 9}, 8);
    Box("Wall", {0, 0, 3});
    Box("Near enemy", {0, 0, 6}, 8);
    // Shifted 0.4 sideways, the box spans x from -0.1 to 0.9 and the ray still enters it at 5.5,
    // the same distance as Near enemy. That makes a tie whose order has to be repeatable.
    Box("Side by side", {0.4f, 0, 6}, 8);
    Object& zone = Box("Zone", {0, 0, 1.5f});
    zone.Get<engine::Collider>()->SetTrigger(true);

    std::vector<std::string> order;
    for (const engine::RaycastHit& hit : Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, LayerMask::Get("Enemy")))
        order.push_back(hit.collider->GetObject().Name());
    EXPECT_EQ(order, (std::vector<std::string>{"Near enemy", "Side by side", "Far enemy"}));

    // The zone's near face is at 1 and the wall's at 2.5. Triggers count unless the last argument
    // is false, which is why the next ray passes through to the wall.
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1})->collider->GetObject().Name(), "Zone");
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerMask::All(), false)->collider->GetObject().Name(),
              "Wall");
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 2.5f, LayerMask::Get("Ground"), true));
    // The sphere reaches from z = 5 to 9 and touches all three enemies. Overlaps are not sorted by
    // distance: Far enemy comes first although Near enemy is closer to the centre.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 7}, 2, LayerMask::Get("Enemy"))),
              (std::vector<std::string>{"Far enemy", "Near enemy", "Side by side"}));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0})) << "a ray with no direction hits nothing";

    const auto cast = Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 100, LayerMask::Get("Enemy"));
    ASSERT_TRUE(cast);
    // The distance is how far the sphere's centre travels: its front, 0.5 ahead, meets the face at
    // 5.5 when the centre is at 5.
    EXPECT_NEAR(cast->distance, 5.0f, 0.02f);
}

TEST_F(PhysicsQueryTest, ShapesFollowScaleCentreAndSettingsChangedAtRunTime) {
    Object& pillar = Object::Create("Pillar");
    pillar.GetTransform().SetLocalScale({1, 2, 1});
    auto& capsule = pillar.Add<engine::CapsuleCollider>();
    capsule.SetHeight(2);
    capsule.SetRadius(0.5f);
    // Scaled twice along its axis, the capsule reaches 2 up.
    EXPECT_NEAR(Physics::Raycast({0, 10, 0}, {0, -1, 0})->distance, 8.0f, 1e-3f);
    capsule.SetDirection(engine::CapsuleAxis::X);
    // Along x the scale is 1, so the length stays 2 and the end is at 1, which leaves 9 of the 10.
    EXPECT_NEAR(Physics::Raycast({10, 0, 0}, {-1, 0, 0})->distance, 9.0f, 1e-3f);
    capsule.SetCenter({0, 1, 0});
    // The centre is scaled with the object, from 1 to 2. The radius takes the larger scale across
    // the axis, 0.5 x 2 = 1, so the top is at 3 and the ray travels 7.
    EXPECT_NEAR(Physics::Raycast({0, 10, 0}, {0, -1, 0})->distance, 7.0f, 1e-3f);

    Object& ball = Object::Create("Ball");
    ball.GetTransform().SetPosition({0, 0, 10});
    ball.Add<engine::SphereCollider>().SetRadius(1);
    ball.GetTransform().SetLocalScale({1, 3, 1});
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1})->distance, 7.0f, 1e-3f) << "a sphere takes its largest scale";
}

TEST_F(PhysicsQueryTest, LayersAndTheirMatrixAreReadFromSettings) {
    auto pairOf = [](const char* a, const char* b) { return engine::Value(engine::Value::List{a, b}); };
    engine::Value settings;
    settings["layers"]["10"] = "Loot";
    // Enemy is not among these settings; its name comes from SetUp, so Configure has to keep names
    // given before.
    settings["ignore"].Append(pairOf("Loot", "Enemy"));
    Physics::Configure(settings);
    EXPECT_EQ(LayerMask::NameToLayer("Loot"), 10);
    // One entry in the ignore list must close the pair in both directions, while Loot still meets
    // itself because no entry says otherwise.
    EXPECT_FALSE(Physics::LayersCollide(8, 10));
    EXPECT_FALSE(Physics::LayersCollide(10, 8));
    EXPECT_TRUE(Physics::LayersCollide(10, 10));
    engine::Value wrong;
    // A name that belongs to no layer is an error in the content and is thrown, not skipped.
    wrong["ignore"].Append(pairOf("Loot", "Nothing"));
    EXPECT_THROW(Physics::Configure(wrong), engine::ContentError);
}

// Content names the shapes and their fields; a ray from above finds the top each one describes.
TEST_F(PhysicsQueryTest, ContentPlacesShapesByTheirFieldNames) {
    struct Case {
        const char* type;
        const char* fields;
        // Height of the shape's highest point above the object, for example 1 + 3 / 2 = 2.5 for
        // the box, whose centre is raised by 1.
        float top;
    };
    const Case cases[] = {
        {"BoxCollider", "{size: [1, 3, 1], center: [0, 1, 0]}", 2.5f},
        {"SphereCollider", "{radius: 2}", 2.0f},
        {"CapsuleCollider", "{radius: 0.5, height: 5, direction: Y}", 2.5f},
        {"CapsuleCollider", "{radius: 0.5, height: 5, direction: X}", 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type + std::string(" ") + c.fields);
        Object& object = Object::Create(c.type);
        // Inactive while its fields are read, so the collider first comes alive with the values
        // from the content.
        object.SetActive(false);
        const engine::TypeInfo* type = engine::Types::Find(c.type);
        ASSERT_TRUE(type);
        engine::Component& component = object.Add(*type);
        engine::ReadContext context;
        context.holder = &object;
        // Casting to void* yields the address of the complete object. Read works through the
        // concrete type, and a pointer to the Component base need not be that same address.
        engine::Types::Read(*type, dynamic_cast<void*>(&component), engine::Content::Parse(c.fields, "test"), context);
        object.SetActive(true);
        const auto hit = Physics::Raycast({0, 10, 0}, {0, -1, 0});
        ASSERT_TRUE(hit);
        // Rays meet round shapes by iteration, to within a few millimetres.
        EXPECT_NEAR(10 - hit->distance, c.top, 0.01f);
        // All cases stand at the origin, so a shape left behind would catch the next ray: the
        // box's top at 2.5 would hide the sphere's at 2.
        Object::DestroyImmediate(object);
    }
}

// The nearest point of each shape, turned and scaled with its object; a point inside is its own answer.
TEST_F(PhysicsQueryTest, ClosestPointsFollowTheShapeTurnedAndScaled) {
    struct Case {
        const char* shape;
        Vec3 point;
        Vec3 expected;
    };
    const Case cases[] = {
        {"box", {5, 0, 0}, {1, 0, 0}}, // the object is turned 90 degrees: the box's 4 long side lies on z
        {"box", {0, 0, 9}, {0, 0, 2}},        {"box", {0.5f, 0.1f, 1}, {0.5f, 0.1f, 1}},
        {"sphere", {0, 9, 0}, {0, 3, 0}},                                        // radius 1.5 at scale 2
        {"sphere", {1, 1, 1}, {1, 1, 1}},     {"capsule", {0, 9, 0}, {0, 2, 0}}, // 4 end to end, radius 0.5
        {"capsule", {3, 1, 0}, {0.5f, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shape << " from " << c.point.x << ", " << c.point.y << ", " << c.point.z);
        Object& object = Object::Create(c.shape);
        engine::Collider* collider = nullptr;
        // Compared as std::string, since == on two char pointers would compare addresses and not
        // text.
        if (c.shape == std::string("box")) {
            object.GetTransform().SetEulerAngles({0, 90, 0});
            auto& box = object.Add<engine::BoxCollider>();
            box.SetSize({4, 1, 2});
            collider = &box;
        } else if (c.shape == std::string("sphere")) {
            object.GetTransform().SetLocalScale(Vec3(2));
            auto& sphere = object.Add<engine::SphereCollider>();
            sphere.SetRadius(1.5f);
            collider = &sphere;
        } else {
            // The radius stays at its default of 0.5, so the straight part runs from -1.5 to 1.5.
            // The point at height 1 is therefore answered at the same height on the side.
            auto& capsule = object.Add<engine::CapsuleCollider>();
            capsule.SetHeight(4);
            collider = &capsule;
        }
        // Asked without a frame in between, so the answer must come from the transform and size as
        // they are now.
        const Vec3 found = collider->ClosestPoint(c.point);
        EXPECT_NEAR(glm::length(found - c.expected), 0.0f, 1e-4f) << found.x << ", " << found.y << ", " << found.z;
        Object::DestroyImmediate(object);
    }
}

using PhysicsSettingsTest = test::ContentTest;

TEST_F(PhysicsSettingsTest, TheGamesLayersComeFromItsSettingsFile) {
    Write("Data/Physics.yaml", "layers: {8: Enemy, 9: Loot}\n"
                               "ignore: [[Loot, Enemy], [Loot, Loot]]\n");
    // The test never calls Configure, so the names must resolve from the file. Both names combine
    // into one mask, 256 + 512 = 768.
    EXPECT_EQ(LayerMask::Get("Enemy", "Loot").bits, (1u << 8) | (1u << 9));
    EXPECT_FALSE(Physics::LayersCollide(8, 9));
    // A layer paired with itself no longer meets its own kind, while Enemy, without such an entry,
    // still does.
    EXPECT_FALSE(Physics::LayersCollide(9, 9));
    EXPECT_TRUE(Physics::LayersCollide(8, 8));
}

} // namespace
