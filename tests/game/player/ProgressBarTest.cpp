/*
 * Checks stations that work while the hero stands in their zone: entering starts a countdown with
 * a ring, and finishing it calls the station back once. The zone trigger, the countdown action and
 * the controller sit on one object, and the controller links them to the station's completion and
 * payment callbacks. Time moves in frames of 0.1 s, so frame counts are tenths of a second against
 * a countdown of 3 s. The last fixture runs the same chain with a station that takes its price
 * from the stock.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/stock/Stock.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/player/zones/PlayerActionWithProgressBar.h"
#include "game/player/zones/SomePlayerAction.h"

namespace {

using game::PlayerActionWithProgressBar;

// Plays the owner of the action: it counts completions and lets a test switch its ability to pay
// on and off.
class Station final : public engine::Component {
public:
    void Completed() { ++completed; }
    // The answer goes back through the reference, as the controller's payment callback expects.
    void CanPay(bool& can) { can = affordable; }
    int completed = 0;
    bool affordable = true;
};

// A 3 s station whose zone reaches 2 m, and a hero standing in it.
class ProgressBarTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        hero = &engine::Object::Create("Player");
        hero->Add<game::PlayerBackPack>();
        engine::Object& object = engine::Object::Create("Station");
        // The scale sets the size of the zone: 4 across reaches 2 m to each side, so a hero at the
        // origin is inside and one at x = 5 is outside.
        object.GetTransform().SetLocalScale(engine::Vec3(4));
        object.Add<game::ActiveZonePlayerTrigger>();
        action = &object.Add<PlayerActionWithProgressBar>();
        station = &object.Add<Station>();
        // Both callbacks are the station's member functions paired with its pointer, so the
        // station has to be added first.
        object.Add<game::PlayerActionWithProgressBarController>().Initialization({station, &Station::Completed},
                                                                                 {station, &Station::CanPay}, 0);
    }
    engine::Object* hero = nullptr;
    PlayerActionWithProgressBar* action = nullptr;
    Station* station = nullptr;
};

TEST_F(ProgressBarTest, StandingTheFullTimeCompletesAndAShortVisitShowsNoRing) {
    test::Frames(4, 0.1f);
    ASSERT_NE(action->View(), nullptr) << "the zone's enter starts the countdown";
    // At 0.4 s the view exists but stays hidden, and at 0.9 s it shows, so merely crossing the
    // zone does not flash a ring.
    EXPECT_FALSE(action->View()->IsShow());
    test::Frames(5, 0.1f);
    EXPECT_TRUE(action->View()->IsShow());
    test::Frames(25, 0.1f);
    EXPECT_EQ(station->completed, 1);
    EXPECT_EQ(action->View(), nullptr) << "the ring goes back when the countdown ends";
    // Five more seconds in the zone would be enough for another full countdown.
    test::Frames(50, 0.1f);
    EXPECT_EQ(station->completed, 1) << "nothing restarts until the hero leaves and comes back";

    hero->GetTransform().SetPosition(engine::Vec3(5, 0, 0));
    test::Frames(5, 0.1f);
    hero->GetTransform().SetPosition(engine::Vec3(0));
    // Two seconds inside, then out again: the unfinished time is dropped and the ring is handed
    // back.
    test::Frames(20, 0.1f);
    hero->GetTransform().SetPosition(engine::Vec3(5, 0, 0));
    test::Frames(5, 0.1f);
    EXPECT_EQ(action->View(), nullptr);
    EXPECT_EQ(station->completed, 1) << "leaving after 2 s of 3 completes nothing";
}

TEST_F(ProgressBarTest, AHeldCountdownStartsOverFromTheFullTime) {
    // Switched off before any frame runs, so the countdown is held from the start. The view is
    // taken all the same, which is why it can be asked whether it shows.
    station->affordable = false;
    test::Frames(60, 0.1f);
    EXPECT_EQ(station->completed, 0);
    EXPECT_FALSE(action->View()->IsShow());
    station->affordable = true;
    // 2.8 s after payment becomes possible is still short of 3, and 0.4 s more passes it. If the 6
    // s of waiting counted, the station would have completed already.
    test::Frames(28, 0.1f);
    EXPECT_EQ(station->completed, 0);
    test::Frames(4, 0.1f);
    EXPECT_EQ(station->completed, 1);
}

// A station switched off and on again while the hero waits in it (its carriage hidden for a moment, say) loses its
// countdown with the object's routines; it must start over, not stand forever short of the end.
TEST_F(ProgressBarTest, ACountdownCutShortBySwitchingTheStationOffStartsOverWhenItComesBack) {
    engine::Object& object = action->GetObject();
    test::Frames(20, 0.1f);
    object.SetActive(false);
    test::Frames(3, 0.1f);
    EXPECT_EQ(action->View(), nullptr) << "the switched-off station's ring goes back";
    object.SetActive(true);
    // Two seconds before the cut and two after would add up to 4, past the 3 s needed, so a zero
    // here proves that the first part was dropped.
    test::Frames(20, 0.1f);
    EXPECT_EQ(station->completed, 0) << "the time before the cut does not count";
    test::Frames(20, 0.1f);
    EXPECT_EQ(station->completed, 1);
}

} // namespace

namespace {

// A level-design station with a price of 5 wood.
class SomePlayerActionTest : public test::EngineTest {};

TEST_F(SomePlayerActionTest, AHeroShortOfThePriceStandsInVainUntilTheStockHasIt) {
    engine::Object::Create("Player").Add<game::PlayerBackPack>();
    engine::Object& object = engine::Object::Create("Station");
    object.GetTransform().SetLocalScale(engine::Vec3(4));
    object.Add<game::ActiveZonePlayerTrigger>();
    PlayerActionWithProgressBar& action = object.Add<PlayerActionWithProgressBar>();
    object.Add<game::PlayerActionWithProgressBarController>();
    game::SomePlayerAction& station = object.Add<game::SomePlayerAction>();
    station.resourceId = 7;
    station.count = 5;
    // Called once the price is set and the other components are in place.
    station.Initialization();
    // One short of the price of 5: the hero stands for 5 s, longer than the countdown, and the
    // stock must stay untouched.
    game::Stock::Add(7, 4);
    test::Frames(50, 0.1f);
    EXPECT_EQ(game::Stock::GetCount(7), 4);
    ASSERT_NE(action.View(), nullptr);
    EXPECT_FALSE(action.View()->IsShow());
    game::Stock::Add(7, 1);
    // 3.2 s covers one countdown but not two. The stock goes from 5 to 0.
    test::Frames(32, 0.1f);
    EXPECT_EQ(game::Stock::GetCount(7), 0) << "the full price, taken once";
    EXPECT_EQ(engine::Log::UnexpectedErrors(), 0);
}

} // namespace
