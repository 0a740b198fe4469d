#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../quests/QuestFixture.h"
#include "TrainFixture.h"
#include "game/core/boot/GameManager.h"
#include "game/quests/QuestManager.h"
#include "game/travel/goals/TrainQuestTarget.h"

namespace {

using game::LevelGolType;
using game::QuestManager;
using game::TrainBaseManager;

constexpr int kWood = 2001;
constexpr int kTileQuest = 16001;
constexpr int kGoalQuest = 16002;
constexpr int kDepartureQuest = 16003;
constexpr int kNextStationQuest = 16010;

// The first station's chain as the game authors it: a tile to open, the goal at the train, the departure, the
// bed, and the next station's first quest; the train's steps are read from marks like those on the train.
class TrainQuestChainTest : public travel::TrainTest {
protected:
    void SetUp() override {
        TrainTest::SetUp();
        game::GameManager::WorldId = 0;
        auto goal = quests::Quest(kGoalQuest, {"Train", "Goal", "Goal0", "Done"}, 1);
        goal.AutoComplete = true;
        auto departure = quests::Quest(kDepartureQuest, {"Train", "Departure", "Departure0", "Done"}, 1);
        departure.AutoComplete = true;
        quests::Author({quests::Quest(kTileQuest, {"Tile", "13010", "", "Open"}, 1), goal, departure,
                        quests::Quest(game::TrainBed::kBedQuestId, {"Train", "Bed", "", "Done"}, 1),
                        quests::Quest(kNextStationQuest)});
        TrainBaseManager::UpgradeLevel(1);
        Station(LevelGolType::Resource, kWood, 1);
        Train();
        Mark(game::TrainQuestStep::Goal, "Goal", "Goal0");
        Mark(game::TrainQuestStep::Departure, "Departure", "Departure0");
    }
    void TearDown() override {
        quests::ForgetAll();
        TrainTest::TearDown();
    }
    void Mark(game::TrainQuestStep step, std::string second, std::string unique) {
        engine::Object& object = engine::Object::Create(unique);
        object.SetActive(false);
        object.Add<game::TrainQuestTarget>().step = step;
        auto& target = object.Add<game::QuestTarget>();
        target.FirstName = "Train";
        target.SecondName = std::move(second);
        target.UniqueName = std::move(unique);
        object.SetActive(true);
        test::Frames(1);
    }
    // What the quest panel does once a quest is complete.
    void TakeAndMoveOn() {
        QuestManager::OnTakeReward();
        QuestManager::MoveToNextQuest();
    }
    void Depart() {
        game::Stock::Add(kWood, 1);
        quest->OnResourceAction();
        move->MoveToNextStation();
    }
};

TEST_F(TrainQuestChainTest, AQuestLeftUndoneAtAStationCountsAsDoneOnceTheTrainHasLeftIt) {
    EXPECT_EQ(QuestManager::GetCurrentQuestId(), kTileQuest);
    Depart();
    EXPECT_TRUE(QuestManager::IsCompleteQuest(kTileQuest)) << "the tile can no longer be opened";
    TakeAndMoveOn();
    EXPECT_TRUE(QuestManager::IsCompleteQuest(kGoalQuest)) << "met before its quest came up";
    TakeAndMoveOn();
    EXPECT_TRUE(QuestManager::IsCompleteQuest(kDepartureQuest));
    TakeAndMoveOn();
    EXPECT_EQ(QuestManager::GetCurrentQuestId(), game::TrainBed::kBedQuestId);
    EXPECT_FALSE(QuestManager::IsCompleteQuest(game::TrainBed::kBedQuestId)) << "the bed is still to be slept in";
}

TEST_F(TrainQuestChainTest, TheBedQuestFinishesOnWakingAndNeverWhileTheTrainRolls) {
    Depart();
    for (int done : {kTileQuest, kGoalQuest, kDepartureQuest}) {
        ASSERT_TRUE(QuestManager::IsCompleteQuest(done)) << done;
        TakeAndMoveOn();
    }
    ASSERT_EQ(QuestManager::GetCurrentQuestId(), game::TrainBed::kBedQuestId);
    game::TrainBed::CheckBedQuest();
    EXPECT_FALSE(QuestManager::IsCompleteQuest(game::TrainBed::kBedQuestId)) << "rolling";
    move->OnArrival();
    bed->AfterUseBed();
    EXPECT_TRUE(QuestManager::IsCompleteQuest(game::TrainBed::kBedQuestId)) << "woken at the next station";
    TakeAndMoveOn();
    EXPECT_EQ(QuestManager::GetCurrentQuestId(), kNextStationQuest);
    EXPECT_FALSE(QuestManager::IsCompleteQuest(kNextStationQuest)) << "the new station's quests are its own";
}

// After a restart the station's task waits while the card gives another order; as the train wakes at the station
// and at its post it is told all the same, and once the chain comes to it the restart tells it too.
TEST_F(TrainQuestChainTest, AfterARestartTheStationsTaskWaitsForItsQuest) {
    banners->texts.clear();
    game::TrainManager::ShowLevelGoalNotification(false);
    EXPECT_TRUE(banners->texts.empty()) << "the tile's quest is on the card";
    game::TrainManager::ShowLevelGoalNotification();
    EXPECT_EQ(banners->texts, (std::vector<std::string>{"Bring the wood"})) << "the arrival, or asked at the post";
    banners->texts.clear();
    QuestManager::CompleteQuest();
    TakeAndMoveOn();
    ASSERT_EQ(QuestManager::GetCurrentQuestId(), kGoalQuest);
    game::TrainManager::ShowLevelGoalNotification(false);
    EXPECT_EQ(banners->texts, (std::vector<std::string>{"Bring the wood"})) << "its quest has come";
}

} // namespace
