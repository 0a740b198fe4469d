/*
 * Runs a building that swaps one resource for another in batches while time passes. The fixture
 * defines the two resources, and Make writes a rate into the building's definition and builds the
 * exchange on it. Each test stocks some wood, starts the exchange, runs frames and compares the
 * stock counts. The definition and the state of the unlock trigger must be in place before
 * Initialize.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../BaseFixture.h"
#include "engine/scene/Object.h"
#include "game/base/exchange/ChangeResourceBuilding.h"
#include "game/base/tiles/Tile.h"
#include "game/base/tiles/TriggerWithSave.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"

namespace {

using game::ChangeResourceBuilding;

constexpr int kWood = 8000;
constexpr int kCrystal = 8001;
constexpr int kExchange = 10500;

class ExchangeTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        Define(kWood, game::EntityType::Resource);
        Define(kCrystal, game::EntityType::Resource);
    }
    /// An exchange of `need` wood for `get` crystals whose trigger has fired when `unlocked`.
    ChangeResourceBuilding& Make(int need, int get, bool unlocked = true) {
        game::ChangeResourceBuildingDataComponent rate;
        rate.NeedResourceId = kWood;
        rate.NeedResourceCount = need;
        rate.GetResourceId = kCrystal;
        rate.GetResourceCount = get;
        // The exchange finds its rate through the id on its object, so the definition comes first.
        Define(kExchange, game::EntityType::Building, rate);
        engine::Object& object = engine::Object::Create("Exchange");
        object.Add<game::IDComponent>().ID = kExchange;
        auto& trigger = engine::Object::Create("Unlock", &object).Add<game::TriggerWithSave>();
        // Fired before the exchange exists, so the exchange has to look at the trigger's state and
        // cannot rely on hearing the event.
        if (unlocked) trigger.OnTrigger();
        ChangeResourceBuilding& exchange = object.Add<ChangeResourceBuilding>();
        exchange.triggerWithSave = &trigger;
        exchange.activeZone = &engine::Object::Create("Zone", &object).Add<game::ActiveZonePlayerTrigger>();
        exchange.Initialize();
        // Counts reported starts, one for a whole run and not one for each batch.
        exchange.onStartChangeResource.Add({&exchange, [this] { ++starts; }});
        return exchange;
    }
    int starts = 0;
};

TEST_F(ExchangeTest, ItTakesWholeUnitsAndStopsCleanlyWhenShort) {
    ChangeResourceBuilding& exchange = Make(3, 2);
    game::Stock::Add(kWood, 7);
    exchange.StartChangeResource();
    EXPECT_TRUE(exchange.IsChangeWorkNow());
    test::Frames(30, 0.05f);
    // Seven wood at three a unit makes two units: 6 are taken and 1 stays, and 2 x 2 crystals come
    // in.
    EXPECT_EQ(game::Stock::GetCount(kWood), 1);
    EXPECT_EQ(game::Stock::GetCount(kCrystal), 4);
    EXPECT_FALSE(exchange.IsChangeWorkNow());
    EXPECT_EQ(starts, 1);
}

TEST_F(ExchangeTest, WithoutOneUnitOrBeforeItsTriggerNothingStarts) {
    struct Case {
        int wood;
        bool unlocked;
    };
    // The first case is one wood short of a unit. The second has enough for ten units but its
    // trigger has not fired.
    for (const Case c : {Case{2, true}, Case{30, false}}) {
        // Both passes share one stock, so the second would otherwise begin with the 2 wood left by
        // the first.
        game::Stock::ResetForTests();
        game::Stock::Initialization();
        game::Stock::Add(kWood, c.wood);
        starts = 0;
        ChangeResourceBuilding& exchange = Make(3, 2, c.unlocked);
        exchange.StartChangeResource();
        test::Frames(10, 0.05f);
        EXPECT_FALSE(exchange.IsChangeWorkNow());
        EXPECT_EQ(starts, 0) << "no start is reported without an exchange";
        EXPECT_EQ(game::Stock::GetCount(kWood), c.wood);
        EXPECT_EQ(game::Stock::GetCount(kCrystal), 0);
        engine::Object::DestroyImmediate(exchange.GetObject());
        test::Frames(1);
    }
}

TEST_F(ExchangeTest, BatchesGrowStepByStepAndLeavingEndsThemBeforeTheNext) {
    ChangeResourceBuilding& exchange = Make(10, 1);
    game::Stock::Add(kWood, 100000);
    std::vector<int> takes;
    int before = game::Stock::GetCount(kWood);
    exchange.StartChangeResource();
    // The first batch is taken inside the start call, before a single frame has run.
    takes.push_back(before - game::Stock::GetCount(kWood));
    before = game::Stock::GetCount(kWood);
    // Frames of 0.1 s: one step each.
    for (int step = 1; step < 15; ++step) {
        test::Frames(1, 0.1f);
        const int now = game::Stock::GetCount(kWood);
        takes.push_back(before - now);
        before = now;
    }
    // The batch grows by 5% a step from 10; a step takes 20 once it rounds to 20 (the fifteenth).
    EXPECT_EQ(takes.front(), 10);
    // Between 10 and 20 the grown size is cut to whole units of 10. After 13 growths it is about
    // 18.9, still one unit, and after 14 it is about 19.8, which rounds to 20. That gives fourteen
    // takes of 10 and then one of 20.
    EXPECT_EQ(std::count(takes.begin(), takes.end(), 10), 14);
    EXPECT_EQ(takes.back(), 20);
    exchange.StopChangeResources();
    const int left = game::Stock::GetCount(kWood);
    test::Frames(5, 0.1f);
    EXPECT_EQ(game::Stock::GetCount(kWood), left);
    // Crystals must match the wood spent whatever the batch sizes were: 14 x 10 + 20 is 160 wood,
    // so 16 crystals.
    EXPECT_EQ(game::Stock::GetCount(kCrystal), (100000 - left) / 10);

    exchange.StartChangeResource();
    EXPECT_EQ(left - game::Stock::GetCount(kWood), 10) << "a new start begins again at one unit";
}

TEST_F(ExchangeTest, ARateAboveTheBatchLimitStillExchangesWholeUnits) {
    ChangeResourceBuilding& exchange = Make(1500, 1);
    game::Stock::Add(kWood, 4000);
    exchange.StartChangeResource();
    test::Frames(10, 0.1f);
    // A single unit is already larger than a batch may grow, and it must still go through whole.
    // Two units take 3000 of the 4000, and the last 1000 is too little for a third.
    EXPECT_EQ(game::Stock::GetCount(kWood), 1000);
    EXPECT_EQ(game::Stock::GetCount(kCrystal), 2);
}

} // namespace
