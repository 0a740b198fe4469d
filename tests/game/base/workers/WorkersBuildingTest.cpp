/*
 * Runs a worker camp with two trees and a warehouse: upgrades, mining by hand-driven animation
 * ticks, and deliveries against the store's capacity. The fixture makes the trees first, since
 * Camp() hands them over before it initialises the building. Tests that need a worker ask for a
 * crew; the delivery test goes without one, so nobody else adds wood.
 */
#include <gtest/gtest.h>

#include <string>

#include "../BaseFixture.h"
#include "engine/scene/Transform.h"
#include "game/base/nodes/Resource.h"
#include "game/base/warehouse/Warehouse.h"
#include "game/base/workers/Worker.h"
#include "game/base/workers/WorkersBuilding.h"

namespace {

using game::Resource;
using game::Worker;
using game::WorkersBuilding;

constexpr int kCamp = 10600;
constexpr int kNode = 9600;
constexpr int kWood = 7;
constexpr int kGold = 25;

class WorkersBuildingTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        game::WorkerBuildingDataComponent data;
        data.CollectResourceId = kWood;
        data.WorkerMinePower = 5;
        game::BuildingUpgradeComponent upgrades;
        // Each line goes from a starting value to an upgraded one for 1 gold: workers from 1 to 2,
        // and the store from 20 to 30.
        upgrades.Upgrades = {OneLevelLine(kGold, 1, 2, 1), OneLevelLine(kGold, 20, 30, 1)};
        Define(kCamp, game::EntityType::Building, data, upgrades);
        game::ResourceObjectData node;
        node.CollectResourceID = kWood;
        node.Capacity = 7;
        Define(kNode, game::EntityType::ResourceObject, node);
        Define(12000, game::EntityType::Worker);
        game::Stock::Add(kGold, 10);
        // With the camp at the origin the distances are 1 and 1.2, so which tree is nearest is not
        // in doubt.
        near = &Node("Near pine", {1, 0, 0});
        far = &Node("Far pine", {0, 0, 1.2f});
    }
    Resource& Node(const char* name, engine::Vec3 at) {
        engine::Object& object = engine::Object::Create(name);
        object.GetTransform().SetPosition(at);
        object.Add<game::IDComponent>().ID = kNode;
        Resource& node = object.Add<Resource>();
        node.Initialize();
        return node;
    }
    WorkersBuilding& Camp(bool withCrew) {
        engine::Object& object = engine::Object::Create("Camp");
        object.Add<game::IDComponent>().ID = kCamp;
        store = &object.Add<game::Warehouse>();
        WorkersBuilding& camp = object.Add<WorkersBuilding>();
        camp.unitId = 3;
        // Without a template name no crew is hired, but the building works otherwise.
        if (withCrew) camp.workerTemplate.name = "Buildings/Woodcutter";
        camp.allResources = {near, far};
        camp.Initialize();
        return camp;
    }
    // Workers are found by their number, counted from 1. The result is null when that one was not
    // hired.
    static Worker* Crew(WorkersBuilding& camp, int number) {
        engine::Object* found = camp.GetObject().Find("Woodcutter " + std::to_string(number));
        return found ? found->Get<Worker>() : nullptr;
    }
    Resource* near = nullptr;
    Resource* far = nullptr;
    game::Warehouse* store = nullptr;
};

TEST_F(WorkersBuildingTest, TheCrewGrowsWithItsUpgradeAndTheStoreWithItsOwn) {
    WorkersBuilding& camp = Camp(true);
    EXPECT_EQ(camp.GetWorkersCount(), 1);
    EXPECT_EQ(store->MaxCapacity(), 20);
    ASSERT_TRUE(camp.TryUpgrade(WorkersBuilding::kWorkersUpgrade));
    EXPECT_EQ(camp.GetWorkersCount(), 2);
    EXPECT_NE(Crew(camp, 2), nullptr);
    ASSERT_TRUE(camp.TryUpgrade(WorkersBuilding::kCapacityUpgrade));
    EXPECT_EQ(store->MaxCapacity(), 30);
    EXPECT_EQ(camp.GetWorkersCount(), 2) << "the store's upgrade hires nobody";
}

TEST_F(WorkersBuildingTest, AWorkerMinesItsNodeToTheEndThenTakesTheNextFreeOne) {
    WorkersBuilding& camp = Camp(true);
    Worker* worker = Crew(camp, 1);
    ASSERT_NE(worker, nullptr);
    // Room for 10 exceeds the 7 in one tree, so the tree runs out before the worker is full.
    worker->MaxCapacity = 10;
    ASSERT_EQ(worker->CurrentResource(), near) << "the nearest node first, and it is within reach";
    EXPECT_EQ(near->CurrentWorker.Get(), worker);
    // The mining power is 5: the first tick takes 5 of 7 and the second the remaining 2. The empty
    // tree and the worker then let go of each other.
    worker->OnMiningAnimationTick();
    worker->OnMiningAnimationTick();
    EXPECT_EQ(worker->CurrentCapacity(), 7) << "5, then the 2 that were left";
    EXPECT_EQ(worker->CurrentResource(), nullptr);
    EXPECT_FALSE(near->CurrentWorker);
    test::Frames(2, 1);
    EXPECT_EQ(worker->CurrentResource(), far) << "7 is below the load that sends him home";
}

TEST_F(WorkersBuildingTest, ADeliveryIsCappedByTheStoreAndTheFullStateFollowsItsRoom) {
    WorkersBuilding& camp = Camp(false);
    camp.blockTargetLocation = true;
    store->Add(kWood, 18);
    // 18 + 7 would be 25, but the room ends at 20.
    camp.PutResource(7);
    EXPECT_EQ(store->GetCount(kWood), 20);
    int fullEvents = 0;
    camp.onWarehouseFull.Add(engine::Unowned([&fullEvents] { ++fullEvents; }));
    test::Frames(2, 0.5f);
    EXPECT_TRUE(camp.IsFullWarehouse());
    // Two frames pass with the store full, yet the event is raised once, when the state changes.
    EXPECT_EQ(fullEvents, 1);
    ASSERT_TRUE(camp.TryUpgrade(WorkersBuilding::kCapacityUpgrade));
    EXPECT_FALSE(camp.IsFullWarehouse()) << "the room grows at once";
    // 20 + 15 is capped again, now at the upgraded 30.
    camp.PutResource(15);
    EXPECT_EQ(store->GetCount(kWood), 30);
}

} // namespace
