/*
 * Plays the stop at a station from open goal to departure: stock is added or a trigger fires, the
 * goal is met, the lever opens and the train rolls off with the level counter advanced. Tests
 * usually call Station() before Train(), because Train() ends by raising the event that
 * initializes the train, and the goal should stand there by then. Anything attached later is
 * followed by an explicit CheckLevelGoal or UpdateQuestState. Stock, train level and level counter
 * are static and shared by all the parts under test.
 */
#include <gtest/gtest.h>

#include "TrainFixture.h"
#include "engine/render/WorldText.h"

namespace {

using game::LevelGolType;
using game::Stock;
using game::TrainBaseManager;

// Not one of the resources a new stock starts with.
constexpr int kWood = 2001;

class StationFlowTest : public travel::TrainTest {};

// The stock goes from 4 to 14, and the payment of 5 leaves 9. Were the second call to pay as well,
// 4 would be left.
TEST_F(StationFlowTest, AResourceGoalIsPaidOnceAndOnlyWhileItIsOpenAndTheTrainStands) {
    TrainBaseManager::UpgradeLevel(1);
    Station(LevelGolType::Resource, kWood, 5);
    Train();
    Stock::Add(kWood, 4);
    EXPECT_TRUE(display->ActiveSelf());
    EXPECT_FALSE(quest->CanDroopResource()) << "four of five";
    quest->OnResourceAction();
    EXPECT_EQ(Stock::GetCount(kWood), 4) << "a short stock pays nothing";

    Stock::Add(kWood, 10);
    ASSERT_TRUE(quest->CanDroopResource());
    quest->OnResourceAction();
    quest->OnResourceAction();
    EXPECT_EQ(Stock::GetCount(kWood), 9) << "the amount is taken once";
    EXPECT_TRUE(quest->IsQuestComplete());
    EXPECT_FALSE(display->ActiveSelf());
    EXPECT_TRUE(move->CanMoveToNextStation());
    EXPECT_FALSE(quest->CanDroopResource()) << "a met goal takes nothing more";

    // The 9 left in stock would still cover a price of 5, so a short stock cannot explain the
    // refusals that follow.
    move->MoveToNextStation();
    EXPECT_FALSE(quest->IsQuestComplete()) << "the next station's goal starts open";
    EXPECT_FALSE(quest->CanDroopResource()) << "nothing is delivered to a rolling train";
    quest->OnResourceAction();
    EXPECT_EQ(Stock::GetCount(kWood), 9);
    // Adding wood gives the post a fresh reason to react to the stock, and it must stay down even
    // so.
    Stock::Add(kWood, 1);
    EXPECT_FALSE(display->ActiveSelf()) << "the station left behind does not put its post up again";
}

// The post counts what it has been given: nothing, whatever the hero carries, since the amount is handed over whole.
TEST_F(StationFlowTest, TheDeliveryPostStandsAtNothingUntilTheAmountIsHandedOver) {
    TrainBaseManager::UpgradeLevel(1);
    Station(LevelGolType::Resource, kWood, 1500);
    Train();
    // The text is attached after Train() has run the initialization, so each pass below calls
    // CheckLevelGoal to have it written.
    auto& count = engine::Object::Create("Count", display).Add<engine::WorldText>();
    quest->resourceCount = engine::Ref<engine::WorldText>(&count);
    // The stock becomes 0, 40, 1500 and 2400: nothing, too little, exactly enough and more than
    // enough. Paying 1500 out of 2400 leaves the 900 checked at the end.
    for (int add : {0, 40, 1460, 900}) {
        Stock::Add(kWood, add);
        quest->CheckLevelGoal();
        EXPECT_EQ(count.text, "0/1.5K") << "after adding " << add;
    }
    EXPECT_TRUE(quest->CanDroopResource());
    quest->OnResourceAction();
    EXPECT_EQ(Stock::GetCount(kWood), 900) << "the amount goes in one piece";
    EXPECT_FALSE(display->ActiveSelf()) << "and the post with it";
}

TEST_F(StationFlowTest, TheGoalNeedsATrainLevelAndAnActionGoalIsNeverBoughtWithResourceZero) {
    Station(LevelGolType::Resource, kWood, 1);
    Train();
    Stock::Add(kWood, 3);
    EXPECT_FALSE(display->ActiveSelf()) << "level 0 shows no delivery";
    EXPECT_FALSE(quest->CanDroopResource());
    // OnAction meets the goal without touching the stock, which leaves the train level as the one
    // thing still holding the lever.
    quest->OnAction();
    EXPECT_FALSE(move->CanMoveToNextStation()) << "a met goal at level 0 leaves the lever off";
    // No other call follows the upgrade, so the change of level itself must bring the lever up to
    // date.
    TrainBaseManager::UpgradeLevel(1);
    EXPECT_TRUE(move->CanMoveToNextStation()) << "until the level rises";

    // The old goal is destroyed at once, so it does not stand beside the new one. The new station
    // keeps the defaults of resource 0 and count 0, a price that any stock can meet.
    engine::Object::DestroyImmediate(*station);
    Station(LevelGolType::Action);
    quest->ClearGoal();
    EXPECT_FALSE(quest->CanDroopResource()) << "resource 0 always counts as enough, so the kind must be checked";
}

// Blueprints are what raise a train of level 0, so they must be payable there.
TEST_F(StationFlowTest, BlueprintsAsTheGoalRaiseTheLevelAndOpenTheLeverInOneStep) {
    Station(LevelGolType::Resource, TrainBaseManager::TRAIN_BLUEPRINT_ID, 2);
    Train();
    Stock::Add(TrainBaseManager::TRAIN_BLUEPRINT_ID, 2);
    ASSERT_TRUE(quest->CanDroopResource());
    // One call spends both blueprints, lifts the level from 0 to 1 and meets the goal. The lever
    // needs the last two together, and no frame runs in between.
    quest->OnResourceAction();
    EXPECT_EQ(TrainBaseManager::CurrentLevel(), 1);
    EXPECT_EQ(Stock::GetCount(TrainBaseManager::TRAIN_BLUEPRINT_ID), 0);
    EXPECT_TRUE(move->CanMoveToNextStation());
}

TEST_F(StationFlowTest, PullingTheLeverCompletesTheStationAndTheBedOpensWhileTheTrainRolls) {
    TrainBaseManager::UpgradeLevel(1);
    Station(LevelGolType::Resource, kWood, 1);
    Train();
    int completed = 0;
    game::TrainManager::OnCompleteLevel.Add({banners, [&completed] { ++completed; }});
    EXPECT_FALSE(bed->IsActiveBed());
    quest->OnAction();
    move->MoveToNextStation();
    // The second pull comes while the train is already rolling and must change nothing: one
    // completion is counted and the level counter stands at 1, not 2.
    move->MoveToNextStation();
    EXPECT_EQ(completed, 1) << "one departure";
    EXPECT_EQ(game::LevelsManager::CurrentLevel(), 1);
    EXPECT_TRUE(move->IsMoving());
    EXPECT_FALSE(move->CanMoveToNextStation());
    EXPECT_TRUE(bed->IsActiveBed());
    game::TrainManager::ShowLevelGoalNotification();
    ASSERT_FALSE(banners->texts.empty());
    EXPECT_EQ(banners->texts.back(), "Go to bed until the next station");
}

// A save while the train rolls holds the advanced counter and the open goal; without one the station is kept.
TEST_F(StationFlowTest, ARestartWhileRollingGoesOnAtTheNextStationWithNothingPaidTwice) {
    TrainBaseManager::UpgradeLevel(1);
    Station(LevelGolType::Resource, kWood, 1);
    Train();
    Stock::Add(kWood, 1);
    quest->OnResourceAction();
    SaveAndRestart();
    // Restart begins with a save and restart of its own, so the met goal goes through the store
    // twice and must come out met both times.
    Restart(LevelGolType::Resource, kWood, 1);
    EXPECT_TRUE(quest->IsQuestComplete()) << "a restart before the lever keeps the goal met";
    EXPECT_TRUE(move->CanMoveToNextStation());

    move->MoveToNextStation();
    // The train's state and the level counter are saved by separate calls, both made after the
    // departure, so the store holds the new counter together with the open goal.
    game::ApplicationLoader::SaveEvent.Raise();
    game::LevelsManager::OnSave();
    Restart(LevelGolType::Resource, kWood, 1);
    game::LevelsManager::Load();
    EXPECT_EQ(game::LevelsManager::CurrentLevel(), 1);
    EXPECT_FALSE(quest->IsQuestComplete());
    EXPECT_FALSE(move->IsMoving()) << "the roll is not saved";
    EXPECT_EQ(TrainBaseManager::CurrentLevel(), 1);
    // The single piece of wood was spent before the first restart; neither restart gives it back.
    EXPECT_EQ(Stock::GetCount(kWood), 0);
}

TEST_F(StationFlowTest, AnActionGoalCompletesWhenItsTriggerFiresOrAtOnceWhenItHadFired) {
    TrainBaseManager::UpgradeLevel(1);
    game::LevelGoal& goal = Station(LevelGolType::Action);
    engine::Object& barrier = engine::Object::Create("Barrier");
    game::TriggerWithSave& trigger = engine::Object::Create("Gate", station).Add<game::TriggerWithSave>();
    goal.actionTrigger = engine::Ref<game::TriggerWithSave>(&trigger);
    Train();
    // The barrier is attached after the train has woken, so the quest is evaluated again before
    // the road is checked.
    quest->blockedRoad = engine::Ref<engine::Object>(&barrier);
    quest->UpdateQuestState();
    EXPECT_TRUE(barrier.ActiveSelf());
    trigger.OnTrigger();
    EXPECT_TRUE(quest->IsQuestComplete());
    EXPECT_FALSE(barrier.ActiveSelf());

    engine::Object::DestroyImmediate(*station);
    quest->ClearGoal();
    game::LevelGoal& again = Station(LevelGolType::Action);
    game::TriggerWithSave& fired = engine::Object::Create("Gate", station).Add<game::TriggerWithSave>();
    // This trigger fires before any goal refers to it, so the goal cannot learn of it through an
    // event and has to read the trigger's own state when it is evaluated.
    fired.OnTrigger();
    again.actionTrigger = engine::Ref<game::TriggerWithSave>(&fired);
    quest->UpdateQuestState();
    EXPECT_TRUE(quest->IsQuestComplete()) << "a trigger fired in an earlier run completes the goal on evaluation";
}

TEST_F(StationFlowTest, TheBannerTellsTheNextStep) {
    Station(LevelGolType::Resource, kWood, 1);
    Train();
    game::TrainManager::ShowLevelGoalNotification();
    EXPECT_TRUE(banners->texts.empty()) << "at level 0 the blueprint place speaks";
    TrainBaseManager::UpgradeLevel(1);
    game::TrainManager::ShowLevelGoalNotification();
    // While the goal is open the banner shows the description set by Station(); once it is met,
    // the call to start the train takes its place.
    quest->OnAction();
    game::TrainManager::ShowLevelGoalNotification();
    EXPECT_EQ(banners->texts, (std::vector<std::string>{"Bring the wood", "Start the train"}));
}

TEST(TrainCountText, ShortCounts) {
    // Digits are cut off, not rounded: 1299 gives 1.2K. A zero decimal is dropped, so 1000 gives
    // 1K, and there is no unit above K, so 2500000 gives 2500K.
    const std::pair<int, const char*> cases[] = {
        {999, "999"}, {1500, "1.5K"}, {1000, "1K"}, {1299, "1.2K"}, {2500000, "2500K"}};
    for (const auto& [count, text] : cases) EXPECT_EQ(game::TrainQuestManager::CountTextToThousand(count), text);
}

} // namespace
