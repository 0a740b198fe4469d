/*
 * Runs a recycling building against a held clock and checks its queue, warehouse and texts and the
 * shared stock. The tests fill the static Stock, build a mill through Mill() and queue loads;
 * those about time then shift the clock and run frames so that the building can react. A load's
 * cost leaves Stock when it is queued, while finished parts go to the building's own Warehouse.
 * The expected numbers come from the costs and times defined in SetUp.
 */
#include <gtest/gtest.h>

#include "../BaseFixture.h"
#include "engine/platform/Platform.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "game/base/crafting/Craft.h"
#include "game/base/recycle/RecycleBuilding.h"
#include "game/base/recycle/RecycleBuildingPanel.h"
#include "game/base/warehouse/Warehouse.h"

namespace {

using game::RecycleBuilding;

constexpr double kNoon = 1'800'000'000;
constexpr int kMill = 10780;
constexpr int kWood = 7;
constexpr int kOre = 8000;
constexpr int kGold = 25;
constexpr int kParts = 2084;

// 10 wood and 5 ore make 3 parts in 30 s, five loads to a queue; both lines have one upgrade.
class RecycleTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        // With the clock held, frames run the building's ticks without ageing a load. That is why
        // a shift of 29 s followed by two one-second frames still leaves a 30 s load unfinished.
        engine::Clock::Hold(kNoon);
        game::RecycleBuildingDataComponent data;
        data.Cost = game::CostData({{kWood, 10}, {kOre, 5}});
        data.ProducedResourceType = kParts;
        data.ProducedResourceCount = 3;
        game::BuildingUpgradeComponent upgrades;
        // The values are those before and after the upgrade, then its price: craft time falls from
        // 30 s to 20 s and the queue limit grows from 5 to 10, for 10 gold each.
        upgrades.Upgrades = {OneLevelLine(kGold, 30, 20, 10), OneLevelLine(kGold, 5, 10, 10)};
        Define(kMill, game::EntityType::Building, data, upgrades);
    }
    RecycleBuilding& Mill() {
        engine::Object& object = engine::Object::Create("Recycler");
        object.Add<game::IDComponent>().ID = kMill;
        object.Add<game::Warehouse>();
        object.Add<game::Craft>();
        engine::Object& panel = engine::Object::Create("Panel", &object);
        engine::Object& queue = engine::Object::Create("Queue", &panel);
        engine::Object& store = engine::Object::Create("Store", &panel);
        queueText = &queue.Add<engine::WorldText>();
        storeText = &store.Add<engine::WorldText>();
        game::RecycleBuildingPanel& view = panel.Add<game::RecycleBuildingPanel>();
        view.queueCountText = queueText;
        view.warehouseCountText = storeText;
        RecycleBuilding& mill = object.Add<RecycleBuilding>();
        mill.panel = &view;
        mill.unitId = 4;
        // Runs last, once the panel and its texts are wired. After a restart this call also works
        // off the time that has passed, so both builds use the same ids.
        mill.Initialize();
        return mill;
    }
    static int Queued(const RecycleBuilding& mill) { return mill.GetCraft()->Record().InQueueCount; }
    engine::WorldText* queueText = nullptr;
    engine::WorldText* storeText = nullptr;
};

TEST_F(RecycleTest, HoldingQueuesWhatTheScarcestResourceAllowsAndPaysForEachLoad) {
    game::Stock::Add(kWood, 45);
    game::Stock::Add(kOre, 17);
    RecycleBuilding& mill = Mill();
    ASSERT_TRUE(mill.TryStartProduceOne());
    ASSERT_EQ(game::Stock::GetCount(kWood), 35);
    ASSERT_EQ(game::Stock::GetCount(kOre), 12);
    // 35 wood would pay for three loads and the queue has four free places, but 12 ore covers two,
    // so 20 wood and 10 ore go.
    ASSERT_TRUE(mill.TryStartProduceFull());
    EXPECT_EQ(Queued(mill), 3) << "12 ore pays for two more loads";
    EXPECT_EQ(game::Stock::GetCount(kWood), 15);
    EXPECT_EQ(game::Stock::GetCount(kOre), 2);
    EXPECT_EQ(queueText->text, "3/5");
    EXPECT_FALSE(mill.TryStartProduceOne());
    EXPECT_FALSE(mill.TryStartProduceFull());
    EXPECT_EQ(game::Stock::GetCount(kWood), 15) << "a refused load costs nothing";
}

TEST_F(RecycleTest, AQueueLeftAtQuittingIsWorkedOffByTheWallClock) {
    game::Stock::Add(kWood, 30);
    game::Stock::Add(kOre, 15);
    RecycleBuilding* mill = &Mill();
    ASSERT_TRUE(mill->TryStartProduceFull());
    ASSERT_EQ(Queued(*mill), 3);
    SaveAndRestart();
    engine::Object::DestroyImmediate(mill->GetObject());

    // 75 s hold two whole loads of 30 s and half of the third, so six parts are ready and one load
    // stays queued with 15 s to run.
    engine::Clock::Shift(75);
    mill = &Mill();
    EXPECT_EQ(mill->GetWarehouse()->GetCount(kParts), 6);
    EXPECT_EQ(Queued(*mill), 1);
    EXPECT_EQ(storeText->text, "6");
    engine::Clock::Shift(16);
    test::Frames(2, 1);
    EXPECT_EQ(mill->GetWarehouse()->GetCount(kParts), 9);
    EXPECT_EQ(game::Stock::GetCount(kParts), 0) << "the parts wait in the bin for the hero";
}

// While the machine runs, the second tick finishes one load at a time, the next one starting at that moment: a
// jump of the clock finishes the load in hand at once and the others in their own time.
TEST_F(RecycleTest, AClockJumpWhileRunningFinishesOneLoadATick) {
    game::Stock::Add(kWood, 30);
    game::Stock::Add(kOre, 15);
    RecycleBuilding& mill = Mill();
    ASSERT_TRUE(mill.TryStartProduceFull());
    engine::Clock::Shift(75);
    test::Frames(2, 1);
    EXPECT_EQ(mill.GetWarehouse()->GetCount(kParts), 3);
    // The second load started at the tick after the jump, at 75 s, so it ends at 105 s: 104 s is
    // too early, and the next shift reaches the end exactly.
    engine::Clock::Shift(29);
    test::Frames(2, 1);
    EXPECT_EQ(mill.GetWarehouse()->GetCount(kParts), 3) << "the second load has a second to go";
    engine::Clock::Shift(1);
    test::Frames(2, 1);
    EXPECT_EQ(mill.GetWarehouse()->GetCount(kParts), 6);
}

TEST_F(RecycleTest, UpgradesSetTheCraftTimeAndQueueSizeOfARunningQueue) {
    game::Stock::Add(kWood, 110);
    game::Stock::Add(kOre, 55);
    game::Stock::Add(kGold, 20);
    RecycleBuilding& mill = Mill();
    ASSERT_TRUE(mill.TryStartProduceOne());
    // 21 s lies between the new time of 20 s and the old one of 30 s, so the load can finish here
    // only if the upgrade applies to work already begun.
    engine::Clock::Shift(21);
    ASSERT_TRUE(mill.TryUpgrade(RecycleBuilding::kCraftTimeLine));
    EXPECT_EQ(mill.ProduceTime(), 20);
    test::Frames(2, 1);
    EXPECT_EQ(mill.GetWarehouse()->GetCount(kParts), 3) << "the running load ends by the new time";
    ASSERT_TRUE(mill.TryUpgrade(RecycleBuilding::kQueueLine));
    EXPECT_EQ(mill.MaxCountInQueue(), 10);
    ASSERT_TRUE(mill.TryStartProduceFull());
    EXPECT_EQ(Queued(mill), 10);
}

TEST_F(RecycleTest, TheSpeedUpFinishesTheWholeQueue) {
    game::Stock::Add(kWood, 40);
    game::Stock::Add(kOre, 20);
    RecycleBuilding& mill = Mill();
    ASSERT_TRUE(mill.TryStartProduceFull());
    ASSERT_EQ(Queued(mill), 4);
    // No frame runs after this call: the parts, the count and the text are all updated inside it.
    mill.CompleteAllCrafts();
    EXPECT_EQ(mill.GetWarehouse()->GetCount(kParts), 12);
    EXPECT_EQ(Queued(mill), 0);
    EXPECT_EQ(queueText->text, "0/5");
}

} // namespace
