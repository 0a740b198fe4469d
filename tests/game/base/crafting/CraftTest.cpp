/*
 * Checks the craft queue against a clock that the tests move by hand: what finishes while the game
 * is closed, what finishes on the tick, what a request costs and how warehouse room limits it.
 * Queue and Store put their components on one workshop object under one save key, so building the
 * workshop again after SaveAndRestart continues the old queue. Completions arrive through a
 * callback as item, count per craft and total made.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "../BaseFixture.h"
#include "engine/platform/Platform.h"
#include "game/base/crafting/Craft.h"
#include "game/base/warehouse/Warehouse.h"
#include "game/core/time/UnixTime.h"

namespace {

using game::CostData;
using game::Craft;

constexpr double kNoon = 1'800'000'000;
constexpr int kWood = 7;
constexpr int kPlank = 8010;
constexpr int kBeam = 8011;
const game::SaveKeyPair kKey{"Tile_1_0", "4_BuildingSave_"};

class CraftTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        // The clock stands still until a test moves it, so running frames alone brings no craft
        // closer to its end.
        engine::Clock::Hold(kNoon);
    }
    game::Warehouse& Store(int capacity) {
        game::Warehouse& store = object->Add<game::Warehouse>();
        store.Initialization(kKey.first, kKey.second, capacity, false);
        return store;
    }
    Craft& Queue(int seconds, int places, game::Warehouse* store) {
        Craft& craft = object->Add<Craft>();
        // The listener is added before Initialization, which already finishes and reports the
        // crafts that came due while the game was closed.
        craft.OnCompleteCraft.Add(
            {&craft, [this](int item, int per, int made) { completed.emplace_back(item, per, made); }});
        craft.Initialization(kKey, seconds, places, store);
        return craft;
    }
    engine::Object* object = &engine::Object::Create("Workshop");
    std::vector<std::tuple<int, int, int>> completed;
};

TEST_F(CraftTest, TheWallClockFinishesCraftsWhileTheGameIsClosedAndKeepsTheCurrentOnesProgress) {
    Craft& craft = Queue(60, 5, nullptr);
    ASSERT_TRUE(craft.TryCraft(kPlank, 5, std::nullopt, 1));
    SaveAndRestart();
    engine::Object::DestroyImmediate(*object);
    object = &engine::Object::Create("Workshop");
    // At 60 s a craft, 150 s finish two and leave 30 s on the third, so three remain queued. The
    // two arrive as one report.
    engine::Clock::Hold(kNoon + 150);
    Craft& again = Queue(60, 5, nullptr);
    EXPECT_EQ(again.Record().InQueueCount, 3);
    EXPECT_EQ(completed, (std::vector<std::tuple<int, int, int>>{{kPlank, 1, 2}}));
    EXPECT_FLOAT_EQ(again.GetCurrentCraftData().elapsedSeconds, 30);
}

TEST_F(CraftTest, AClockMovedBackFinishesNothingUntilItPassesTheStartAgain) {
    Craft& craft = Queue(10, 3, nullptr);
    ASSERT_TRUE(craft.TryCraft(kPlank, 3, std::nullopt, 1));
    // The clock is now before the craft's start. Neither the offline calculation nor the tick may
    // take that as time gone by.
    engine::Clock::Hold(kNoon - 500);
    craft.CalculateOffline();
    test::Frames(5, 1);
    EXPECT_EQ(craft.Record().InQueueCount, 3);
    engine::Clock::Hold(kNoon + 10);
    test::Frames(2, 1);
    EXPECT_EQ(craft.Record().InQueueCount, 2) << "one craft a tick once the clock is past it";
}

TEST_F(CraftTest, RequestsPayOnlyWhenTheySucceed) {
    game::Stock::Add(kWood, 10);
    Craft& craft = Queue(5, 5, nullptr);
    const CostData threeWood({{kWood, 3}});
    ASSERT_TRUE(craft.TryCraftOne(kBeam, std::nullopt, 1));
    EXPECT_FALSE(craft.TryCraftOne(kPlank, threeWood, 1)) << "the queue holds another item";
    EXPECT_EQ(game::Stock::GetCount(kWood), 10);
    // Emptying the queue lifts the block on other items, so the next refusal can only come from
    // the missing wood.
    craft.StopAllCrafts();
    EXPECT_FALSE(craft.TryCraft(kPlank, 4, threeWood, 1)) << "12 wood are not in stock";
    EXPECT_EQ(game::Stock::GetCount(kWood), 10);
    // Ten wood at 3 each pay for three crafts, fewer than the five places, and 1 wood is left.
    EXPECT_TRUE(craft.TryCraftFull(kPlank, threeWood, 1));
    EXPECT_EQ(craft.Record().InQueueCount, 3);
    EXPECT_EQ(game::Stock::GetCount(kWood), 1);
}

TEST_F(CraftTest, TheWarehouseRoomLimitsTheQueueAndTakesTheProducts) {
    game::Warehouse& store = Store(10);
    store.Add(kPlank, 8);
    Craft& craft = Queue(5, 5, &store);
    // Eight planks leave room for 2, which is one craft of 2. The maximum on the next line goes by
    // the whole capacity instead: 10 / 4 gives 2 full crafts, whatever lies in the store.
    EXPECT_EQ(craft.GetAvailableFullCraftCount(kPlank, std::nullopt, 2), 1);
    EXPECT_EQ(craft.GetMaxAvailableQueueCount(4), 2);
    store.Take(kPlank, 8);
    ASSERT_TRUE(craft.TryCraft(kPlank, 2, std::nullopt, 4));
    EXPECT_EQ(craft.GetCurrentAvailableQueueCount(kPlank, 4), 0)
        << "the queued crafts already fill the room, so a third would be lost";
    EXPECT_TRUE(craft.CompleteAllCrafts());
    EXPECT_EQ(store.GetCount(kPlank), 8);
    // Both crafts are reported together, 2 x 4 = 8, and a second call on the empty queue reports
    // nothing.
    EXPECT_EQ(completed, (std::vector<std::tuple<int, int, int>>{{kPlank, 4, 8}}));
    EXPECT_FALSE(craft.CompleteAllCrafts());
    EXPECT_EQ(completed.size(), 1u);
}

} // namespace

namespace {

// While the building is loaded the tick finishes one craft at a time, each starting at the last one's end, and a
// craft time of 0 still makes one a second.
TEST_F(CraftTest, TheTickFinishesOneCraftAtATime) {
    Craft& craft = Queue(10, 5, nullptr);
    ASSERT_TRUE(craft.TryCraft(kPlank, 3, std::nullopt, 1));
    // By this time all three 10 s crafts could have ended, but three ticks finish only one. The
    // next one counts its 10 s from 100 and so ends at 110.
    engine::Clock::Hold(kNoon + 100);
    test::Frames(3, 1);
    EXPECT_EQ(craft.Record().InQueueCount, 2) << "after a long pause the next craft starts at the completion";
    engine::Clock::Hold(kNoon + 110);
    test::Frames(1, 1);
    EXPECT_EQ(craft.Record().InQueueCount, 1);

    craft.SetCraftTime(0);
    test::Frames(1, 1);
    EXPECT_EQ(craft.Record().InQueueCount, 0) << "no time at all still takes a tick";
    EXPECT_EQ(completed.size(), 3u);
}

} // namespace
