/*
 * Checks the static Stock, its saved record and the analytics it feeds. Listeners on its three
 * events write lines into log, so tests can compare the exact order of events and the amount held
 * at each. Flows are read through GetMergedData, which empties the batch as it returns it. Stock
 * and its events outlive a single test, so TearDown clears the events, and the stock is reset at
 * both ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../../core/CoreFixture.h"
#include "Support.h"
#include "game/base/stock/Stock.h"
#include "game/core/analytics/ResourceAnalytic.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/save/SaveLoadDataManager.h"

namespace {

using game::Cost;
using game::CostData;
using game::GameAnalResType;
using game::Stock;

// A fresh store and a freshly started stock, with every event written down in order. The stock's own re-raise
// listener was added first, so the update comes ahead of the test's listeners.
class StockTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        core::FreshDataFolder();
        // The result is dropped: the call is there to empty flows left by earlier tests, which
        // would spoil the counts below.
        game::ResourceAnalytic::GetMergedData();
        Stock::ResetForTests();
        Stock::Initialization();
        log.clear();
        Stock::OnAddResource.Add({Listeners(), [this](int id, int count) { Note('+', id, count); }});
        Stock::OnTakeResource.Add({Listeners(), [this](int id, int count) { Note('-', id, count); }});
        Stock::OnUpdateStock.Add({Listeners(), [this] { log.push_back("update"); }});
    }
    // The listeners capture this fixture and the events are static, so they must be cleared before
    // the fixture is gone.
    void TearDown() override {
        Stock::OnAddResource.Clear();
        Stock::OnTakeResource.Clear();
        Stock::OnUpdateStock.Clear();
        Stock::ResetForTests();
        EngineTest::TearDown();
    }
    // The amount is read while the event is being raised, so a line such as "-7x10 holds 0" shows
    // that the change was already applied.
    void Note(char sign, int id, int count) {
        log.push_back(std::string(1, sign) + std::to_string(id) + "x" + std::to_string(count) + " holds " +
                      std::to_string(Stock::GetCount(id)));
    }
    std::vector<std::string> log;
};

TEST_F(StockTest, ANewGameHoldsOnlyTheTwoStartResources) {
    EXPECT_EQ(Stock::GetCount(1042), 1);
    EXPECT_EQ(Stock::GetCount(1044), 1);
    EXPECT_TRUE(Stock::Contains(1042));
    EXPECT_TRUE(Stock::Contains(1044));
    EXPECT_FALSE(Stock::Contains(7));
    EXPECT_EQ(Stock::GetCount(7), 0);
}

TEST_F(StockTest, TakeClampsAtZeroButReportsTheRequestedCountAndKeepsTheEntry) {
    Stock::Add(7, 3);
    log.clear();
    Stock::Take(7, 10, GameAnalResType::Building);
    EXPECT_EQ(Stock::GetCount(7), 0);
    EXPECT_TRUE(Stock::Contains(7));
    EXPECT_EQ(log, (std::vector<std::string>{"update", "-7x10 holds 0"}));
    // One flow, not two: the Add above named no analytics type and so was not recorded.
    std::vector<game::ResourceEventData> flows = game::ResourceAnalytic::GetMergedData();
    ASSERT_EQ(flows.size(), 1u);
    EXPECT_EQ(flows[0].Amount, 10);
    EXPECT_EQ(flows[0].FlowType, game::ResourceFlowType::Sink);
}

TEST_F(StockTest, TakeOfAResourceNeverHeldDoesNothingAtAll) {
    Stock::Take(7, 1, GameAnalResType::Building);
    EXPECT_FALSE(Stock::Contains(7));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(game::ResourceAnalytic::GetMergedData().empty());
}

TEST_F(StockTest, IsEnoughDistinguishesNeverHeldFromHeldAtZero) {
    Stock::Add(7, 2);
    Stock::Take(7, 2);
    struct Case {
        int id, count;
        bool enough;
    };
    // Id 0 passes even for 1000, though nothing was added under it. Resource 8 has no entry and
    // fails for a count of 0, while 7, spent down to zero, still has one and passes for 0 but not
    // for 1.
    for (Case c : {Case{0, 1000, true}, Case{8, 0, false}, Case{7, 0, true}, Case{7, 1, false}, Case{1042, 1, true}})
        EXPECT_EQ(Stock::IsEnough(c.id, c.count), c.enough) << c.id << " x" << c.count;
    EXPECT_TRUE(Stock::IsEnough(CostData{}));
    EXPECT_TRUE(Stock::IsEnough(CostData({{1042, 1}, {1044, 1}})));
    EXPECT_FALSE(Stock::IsEnough(CostData({{1042, 1}, {1044, 2}})));
}

TEST_F(StockTest, APriceListRaisesOneEventPerEntryAfterThatEntryIsApplied) {
    Stock::Add(CostData({{7, 2}, {18, 5}}), GameAnalResType::CollectResource);
    EXPECT_EQ(log, (std::vector<std::string>{"update", "+7x2 holds 2", "update", "+18x5 holds 5"}));
    EXPECT_EQ(game::ResourceAnalytic::GetMergedData().size(), 2u);
}

TEST_F(StockTest, EventsAndAnalyticsAreEachSwitchedOnTheirOwn) {
    Stock::Add(7, 4, GameAnalResType::CollectResource, {}, false);
    EXPECT_EQ(Stock::GetCount(7), 4);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(game::ResourceAnalytic::GetMergedData().size(), 1u);

    // No type is named here, so the events are raised but no flow is recorded. The read just above
    // emptied the batch that held the first one.
    Stock::Add(Cost(7, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"update", "+7x1 holds 5"}));
    EXPECT_TRUE(game::ResourceAnalytic::GetMergedData().empty());
}

TEST_F(StockTest, TheRecordSurvivesARestartAsItStandsEvenWithoutTheStartResources) {
    Stock::Add(7, 9);
    Stock::Take(1042, 1);
    game::ApplicationLoader::SaveEvent.Raise();
    // Dropping the state in memory makes Initialization read the record. The entry for 1042 comes
    // back at 0, so its start amount is not granted again.
    Stock::ResetForTests();
    Stock::Initialization();
    EXPECT_EQ(Stock::GetCount(7), 9);
    EXPECT_EQ(Stock::GetCount(1042), 0);
    EXPECT_TRUE(Stock::Contains(1042));

    // A record that someone stored without its map counts as no record: the start resources come back.
    game::SaveLoadDataManager::Save("StockSave", "{}");
    Stock::ResetForTests();
    Stock::Initialization();
    EXPECT_EQ(Stock::GetCount(1042), 1);
    EXPECT_FALSE(Stock::Contains(7));
}

} // namespace
