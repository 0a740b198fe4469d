#include <gtest/gtest.h>

#include "UnitsFixture.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "game/units/movement/HeightMoveMechanic.h"
#include "game/units/movement/NavMeshMove.h"

namespace {

using engine::Vec3;

class HeightMoveTest : public test::UnitsTest {
protected:
    static void Slab(Vec3 top, float width, float depth) {
        engine::Object& object = engine::Object::Create("Slab");
        object.GetTransform().SetPosition(top);
        object.Add<engine::NavSurface>().SetSlab(Vec3(0, -0.25f, 0), Vec3(width, 0.5f, depth));
    }
};

// Below a ledge with no way up it waits instead of pressing into the rock; a target barely above it is chased.
TEST_F(HeightMoveTest, OnlyATargetAMetreUpWithNoShortWayThereStopsTheChase) {
    Slab(Vec3(0), 20, 10);
    Slab(Vec3(0, 3, 9), 20, 8);
    struct Case {
        const char* what;
        Vec3 target;
        bool waits;
    };
    const Case cases[] = {
        {"0.9 above on the same ground", Vec3(3, 0.9f, 0), false},
        {"on the cliff top with no ramp", Vec3(0, 3, 9), true},
    };
    for (const Case& c : cases) {
        test::Fighter f = At(kUnitEntity, game::HealthType::Enemy, Vec3(0, 0, -2));
        f.object->Add<engine::NavAgent>();
        f.object->Add<game::NavMeshMove>();
        auto& mechanic = f.object->Add<game::HeightMoveMechanic>();
        test::Frames(2);
        EXPECT_EQ(mechanic.NeedUseHeightMechanic(c.target), c.waits) << c.what;
        EXPECT_EQ(mechanic.IsWorkNow(), c.waits) << c.what;
        if (c.waits) {
            ASSERT_TRUE(mechanic.WaitPosition()) << c.what;
            // The lower ground ends at z 5: it waits a metre or so short of that edge.
            EXPECT_GT(mechanic.WaitPosition()->z, 2.5f) << c.what;
            EXPECT_LT(mechanic.WaitPosition()->z, 4.8f) << c.what;
        }
        engine::Object::DestroyImmediate(*f.object);
        test::Frames(1);
    }
}

} // namespace
