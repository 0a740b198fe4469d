/*
 * Sends one unit through a pair of linked dungeon gates and checks when it may pass, how it
 * arrives and which gate it is pointed to. The fixture puts the unit into the first gate by
 * calling Enter itself, so no collision has to happen. After that the gate acts as frames pass,
 * and the tests steer the unit by its facing and its block flag.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/travel/areas/CanEnterDungeonsObject.h"
#include "game/travel/areas/DungeonArea.h"
#include "game/travel/areas/DungeonTeleport.h"

namespace {

using game::CanEnterDungeonsObject;
using game::DungeonTeleport;

// A dungeon whose way in stands at the origin facing +z and whose way out is 50 m off; a unit stands in the way in.
class AreasTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        area = &engine::Object::Create("Crypt").Add<game::DungeonArea>();
        in = &Gate("In", engine::Vec3(0));
        out = &Gate("Out", engine::Vec3(50, 0, 0));
        area->enter = engine::Ref<DungeonTeleport>(in);
        area->exit = engine::Ref<DungeonTeleport>(out);
        // Each gate gets the area it leads to and its partner. The way out gets null, which stands
        // for being in no area.
        in->Initialization(area, out);
        out->Initialization(nullptr, in);
        engine::Object& body = engine::Object::Create("Zombie");
        // Kept inactive until autoTeleportation is set, so the component does not wake with the
        // default.
        body.SetActive(false);
        unit = &body.Add<CanEnterDungeonsObject>();
        unit->autoTeleportation = true;
        body.SetActive(true);
        body.GetTransform().SetPosition(engine::Vec3(0, 0, -1));
        in->Enter(body);
    }
    DungeonTeleport& Gate(const std::string& name, engine::Vec3 at) {
        engine::Object& gate = engine::Object::Create(name);
        gate.GetTransform().SetPosition(at);
        engine::Object::Create("View", &gate);
        gate.Add<engine::BoxCollider>();
        return gate.Add<DungeonTeleport>();
    }
    void Face(engine::Vec3 direction) { unit->GetTransform().SetForward(direction); }
    engine::Vec3 Where() const { return unit->GetTransform().Position(); }

    game::DungeonArea* area = nullptr;
    DungeonTeleport* in = nullptr;
    DungeonTeleport* out = nullptr;
    CanEnterDungeonsObject* unit = nullptr;
};

TEST_F(AreasTest, AUnitPassesOnlyFacingTheGateAndUnblocked) {
    Face(engine::Vec3(0, 0, -1));
    // Three frames are more than the two that suffice below, so the refusal is not just a lack of
    // time.
    test::Frames(3, 0.5f);
    EXPECT_EQ(Where(), engine::Vec3(0, 0, -1)) << "its back to the gate";
    Face(engine::Vec3(0, 0, 1));
    unit->BlockTeleportation = true;
    test::Frames(3, 0.5f);
    EXPECT_EQ(Where(), engine::Vec3(0, 0, -1)) << "blocked by its owner";

    game::DungeonArea* arrived = nullptr;
    unit->OnUseDungeonTeleport.Add({area, [&arrived](game::DungeonArea* at) { arrived = at; }});
    unit->BlockTeleportation = false;
    test::Frames(2, 0.5f);
    // The unit lands on the gate's own position; its offset of -1 is not carried over.
    EXPECT_EQ(Where(), engine::Vec3(50, 0, 0));
    EXPECT_EQ(arrived, area);
    EXPECT_EQ(unit->CurrentDungeon(), area);
    EXPECT_TRUE(unit->CanUseDungeons) << "an auto unit is re-armed at once";
    // A dot product below -0.99 means turned round to within about 8 degrees.
    EXPECT_LT(glm::dot(unit->GetTransform().Forward(), engine::Vec3(0, 0, 1)), -0.99f) << "it faces back";
    EXPECT_TRUE(in->Units().empty());
}

TEST_F(AreasTest, TheWayOutFromInsideTheWayInFromAnywhereElse) {
    EXPECT_EQ(area->GetTeleport(area), out);
    EXPECT_EQ(area->GetTeleport(nullptr), in);
    EXPECT_EQ(unit->GetNeedTeleportPosition(area), in);
    // Sets the area without a teleport, so only the choice of gate is tested.
    unit->SetDungeon(area);
    EXPECT_EQ(unit->GetNeedTeleportPosition(nullptr), out) << "none leads out of the current area";
}

} // namespace
