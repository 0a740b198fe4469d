/*
 * Tests the states of a scenario tied to one quest: Before until the quest is reached, Ready when
 * it is, After once the scenario is skipped or its quest is done. Scenario raises the world's
 * initialisation event itself, so the quests must be authored before it is called, and the state
 * can be read as soon as it returns.
 */
#include <gtest/gtest.h>

#include "../QuestFixture.h"
#include "engine/scene/Object.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/quests/cutscenes/TriggerScenario.h"

namespace {

using game::TriggerScenario;
using State = game::TriggerScenario::ThiefState;

class TriggerScenarioTest : public quests::QuestTest {
protected:
    TriggerScenario& Scenario(int questId) {
        engine::Object& object = engine::Object::Create("Scenario");
        // Key, quest id and listener are set while the object is off, so the component starts with
        // all three.
        object.SetActive(false);
        auto& scenario = object.Add<TriggerScenario>();
        scenario.saveKey = "TestScenario";
        scenario.scenarioQuestId = questId;
        scenario.onScenarioEnd.Add({&scenario, [this] { ++ends; }});
        object.SetActive(true);
        game::WorldManager::OnAfterAllInitialization.Raise();
        return scenario;
    }
    int ends = 0;
};

TEST_F(TriggerScenarioTest, ItWaitsForItsQuestAndASkipEndsItForGood) {
    quests::Author({quests::Quest(1), quests::Quest(2)});
    test::Frames(70);
    TriggerScenario& scenario = Scenario(2);
    EXPECT_EQ(scenario.GetState(), State::Before);
    game::QuestManager::CompleteQuest();
    game::QuestManager::OnTakeReward();
    game::QuestManager::MoveToNextQuest();
    EXPECT_EQ(scenario.GetState(), State::Ready);
    scenario.SkipScenario();
    EXPECT_EQ(scenario.GetState(), State::After);
    EXPECT_EQ(ends, 1);

    // Saved at the next save event, After also on the next load.
    game::ApplicationLoader::SaveEvent.Raise();
    // The scenario's progress is kept as one bool under its saveKey; true means it is over.
    EXPECT_TRUE(game::SaveLoadDataManager::LoadValue<bool>("TestScenario"));
}

TEST_F(TriggerScenarioTest, AScenarioWhoseQuestIsDoneStartsAfter) {
    quests::Author({quests::Quest(1), quests::Quest(2)});
    test::Frames(70);
    // Completing is enough to count as done: no reward is taken and the chain is not moved on.
    game::QuestManager::CompleteQuest();
    EXPECT_EQ(Scenario(1).GetState(), State::After);
}

} // namespace
