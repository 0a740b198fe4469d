/*
 * Melee units built from the zombie template run on a navigable slab to check how a fight spreads
 * and how an idle unit patrols. The fixture resets the shared static managers and lays the ground
 * before a test makes units. Both tests set units to Idle, hand one a target through SetMainTarget
 * and let frames pass before reading targets, states and speeds, because the response builds up
 * over updates.
 */
#include <gtest/gtest.h>

#include "UnitsFixture.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/scene/Templates.h"
#include "game/units/battle/MeleUnit.h"
#include "game/units/movement/NavMeshMove.h"
#include "game/units/movement/UnitPatrolling.h"

namespace {

using engine::Vec3;
using game::BattleUnitState;

class NeighboursTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        game::EntitiesDataManager::Reset();
        game::EffectsManager::Reset();
        game::SourceIdManager::Reset();
        engine::Time::SetMaxDelta(1);
        auto& ground = engine::Object::Create("Ground").Add<engine::NavSurface>();
        // Centred at y = -0.25 and 0.5 thick, the slab has its top at y = 0, the height at which
        // units and prey are placed.
        ground.SetSlab(Vec3(0, -0.25f, 0), Vec3(40, 0.5f, 40));
    }

    static game::MeleUnit& Zombie(Vec3 at) {
        engine::Object& zombie = engine::Templates::Instantiate("Units/Zombie", at, engine::Quat(1, 0, 0, 0));
        return *zombie.Get<game::MeleUnit>();
    }

    // Nothing here lists the prey among the available targets, so a unit gets it through
    // SetMainTarget or a neighbour's call.
    static game::Health& Prey(Vec3 at) {
        engine::Object& prey = engine::Object::Create("Prey");
        prey.GetTransform().SetPosition(at);
        prey.Add<game::Characteristics>();
        auto& health = prey.Add<game::Health>();
        health.SetHealthType(game::HealthType::Ally);
        return health;
    }
};

TEST_F(NeighboursTest, AChargeCallsTheIdleNeighboursInReachOnly) {
    game::Health& prey = Prey(Vec3(0, 0, 12));
    game::Health& other = Prey(Vec3(-12, 0, 0));
    // The busy one picks its fight before the others stand up, so that its own call reaches nobody.
    game::MeleUnit& busy = Zombie(Vec3(-2, 0, 0));
    busy.SetState(BattleUnitState::Idle);
    busy.SetMainTarget(&other);
    test::Frames(30);
    ASSERT_EQ(busy.CurrentTargetHealth(), &other);

    // The call spreads from neighbour to neighbour: 2 m on from the one that joined, 4 m on is out of reach.
    game::MeleUnit& caller = Zombie(Vec3(0));
    game::MeleUnit& near = Zombie(Vec3(2, 0, 0));
    // Along x, near stands 2 from caller, and far stands 4 from near and 6 from caller. Busy is
    // also 2 from caller, so it is within reach and stays out because it already has a target.
    game::MeleUnit& far = Zombie(Vec3(6, 0, 0));
    for (game::MeleUnit* unit : {&caller, &near, &far}) unit->SetState(BattleUnitState::Idle);
    test::Frames(2);

    caller.SetMainTarget(&prey);
    test::Frames(30);
    EXPECT_EQ(caller.CurrentTargetHealth(), &prey);
    EXPECT_EQ(near.CurrentTargetHealth(), &prey) << "a neighbour within 3 m joins in";
    EXPECT_EQ(near.CurrentUnitState(), BattleUnitState::Battle);
    EXPECT_EQ(far.CurrentTargetHealth(), nullptr) << "4 m from the nearest caller it does not hear";
    EXPECT_EQ(far.CurrentUnitState(), BattleUnitState::Idle);
    EXPECT_EQ(busy.CurrentTargetHealth(), &other) << "a unit that already fights keeps its own target";
}

TEST_F(NeighboursTest, AnIdleUnitWandersAtAFifthOfItsPaceUntilItFights) {
    game::MeleUnit& unit = Zombie(Vec3(0));
    auto& patrol = unit.GetObject().Add<game::UnitPatrolling>();
    patrol.PatrollingAroundPoint = Vec3(0);
    auto& move = *unit.Get<game::NavMeshMove>();
    // Read before the unit goes idle, so both later speed checks compare against the unslowed
    // pace.
    const float pace = move.Speed();
    unit.SetState(BattleUnitState::Idle);
    test::Frames(3);
    EXPECT_TRUE(move.IsMoveNow()) << "the first walk starts at once";
    EXPECT_FLOAT_EQ(move.Agent()->Speed(), pace * game::UnitPatrolling::WALK_SPEED_MULTI);
    test::Frames(60 * 6);
    EXPECT_LE(glm::length(unit.GetTransform().Position()), patrol.PatrollingRadius + 0.5f);

    unit.SetMainTarget(&Prey(Vec3(0, 0, 5)));
    test::Frames(30);
    EXPECT_EQ(unit.CurrentUnitState(), BattleUnitState::Battle);
    EXPECT_FLOAT_EQ(move.Agent()->Speed(), pace) << "it charges at full pace";
}

} // namespace
