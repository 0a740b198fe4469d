/*
 * Takes a train through its first station and into the ride to the second, checking after each
 * event which quest steps count as done. All six marks are read as one string, so a step that
 * turns done too early fails the check as well. Each event builds on the stock, level and station
 * left by the one before.
 */
#include <gtest/gtest.h>

#include "TrainFixture.h"
#include "game/travel/goals/TrainQuestTarget.h"

namespace {

using game::LevelGolType;
using game::Stock;
using game::TrainBaseManager;
using game::TrainQuestStep;

constexpr int kWood = 2001;

// One mark for each step of the first station and one for the second station's goal, read as the chain reads
// them at every point of the road: a step stays done after the train has moved on and after a restart.
class TrainQuestTargetTest : public travel::TrainTest {
protected:
    // Calling this again drops the old pointers and creates new marks, so what is read after a
    // restart cannot come from anything an earlier mark remembered.
    void Marks() {
        marks.clear();
        for (auto [step, station] : {std::pair{TrainQuestStep::Blueprint, 0},
                                     {TrainQuestStep::Aboard, 0},
                                     {TrainQuestStep::Goal, 0},
                                     {TrainQuestStep::Departure, 0},
                                     {TrainQuestStep::Goal, 1},
                                     {TrainQuestStep::Bed, 0}}) {
            auto& mark = engine::Object::Create("Mark").Add<game::TrainQuestTarget>();
            mark.step = step;
            mark.station = station;
            marks.push_back(&mark);
        }
    }
    // Characters keep the order in which Marks lists the steps: index 4 is the second station's
    // goal and index 5 the bed. "111100" therefore means that the first station is finished except
    // for its bed.
    std::string Done() const {
        std::string shown;
        for (const auto* mark : marks) shown += mark->IsDone() ? '1' : '0';
        return shown;
    }

    std::vector<game::TrainQuestTarget*> marks;
};

TEST_F(TrainQuestTargetTest, EachStepIsDoneFromTheMomentItHappensAndStaysDone) {
    Station(LevelGolType::Resource, kWood, 2);
    Train();
    Marks();
    EXPECT_EQ(Done(), "000000") << "a new run";
    Stock::Add(TrainBaseManager::TRAIN_BLUEPRINT_ID, 1);
    EXPECT_EQ(Done(), "100000") << "the blueprint found";
    Stock::Take(TrainBaseManager::TRAIN_BLUEPRINT_ID, 1, game::GameAnalResType::PlayerActivity);
    TrainBaseManager::UpgradeLevel(1);
    EXPECT_EQ(Done(), "110000") << "laid aboard, none left in stock";
    Stock::Add(kWood, 2);
    quest->OnResourceAction();
    EXPECT_EQ(Done(), "111000") << "the goal met";
    move->MoveToNextStation();
    EXPECT_EQ(Done(), "111100") << "rolling; the next station's goal is open although this one's record is reset";
    EXPECT_EQ(Done()[4], '0');

    game::ApplicationLoader::SaveEvent.Raise();
    game::LevelsManager::OnSave();
    Restart(LevelGolType::Resource, kWood, 2);
    game::LevelsManager::Load();
    Marks();
    EXPECT_EQ(Done(), "111100") << "after a restart during the ride, at the next station";
    Stock::Add(kWood, 2);
    quest->OnResourceAction();
    EXPECT_EQ(Done(), "111110") << "the second station's goal; the bed is only ever done by sleeping";
}

} // namespace
