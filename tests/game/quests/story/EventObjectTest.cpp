/*
 * Checks quest conditions and the scene objects that switch themselves on and off by them. The
 * fixture authors three quests and walks the chain with Move, while Object builds a component
 * whose activate and deactivate events write to one journal, so a test can compare the state and
 * also the order of the calls. An object sets up when OnAfterAllInitialization is raised; the last
 * test goes through the tiles' initialisation instead. The managers are static, so TearDown has to
 * reset them between tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../QuestFixture.h"
#include "engine/scene/Object.h"
#include "game/base/tiles/TilesManager.h"
#include "game/core/boot/WorldManager.h"
#include "game/quests/conditions/InGameConditions.h"
#include "game/quests/conditions/InGameEventObject.h"
#include "game/quests/cutscenes/CutSceneManager.h"

namespace {

using game::ConditionTimeType;
using game::InGameEventObject;
using game::QuestCondition;
using game::QuestManager;

class EventObjectTest : public quests::QuestTest {
protected:
    void SetUp() override {
        QuestTest::SetUp();
        quests::Author({quests::Quest(1), quests::Quest(2), quests::Quest(3)});
        // At 60 frames to the second this is a little over one second, so the authored chain has
        // had its first updates before a test moves it.
        test::Frames(70);
    }
    void TearDown() override {
        game::CutSceneManager::Reset();
        QuestTest::TearDown();
    }
    // One step along the chain needs all three calls in this order: finish the quest, take its
    // reward, go on to the next. One Move from the start makes quest 2 current.
    static void Move() {
        QuestManager::CompleteQuest();
        QuestManager::OnTakeReward();
        QuestManager::MoveToNextQuest();
    }
    static QuestCondition Condition(int quest, ConditionTimeType type, int to = 0, std::vector<int> more = {}) {
        QuestCondition condition;
        condition.questId = quest;
        condition.conditionType = type;
        condition.toQuestId = to;
        condition.questIds = std::move(more);
        return condition;
    }
    InGameEventObject& Object(QuestCondition condition, float delay = 0) {
        engine::Object& object = engine::Object::Create("Wanderer");
        // The object stays off while its component is added and filled in, so it cannot wake with
        // an empty condition, no delay or no listeners. Switching it on at the end starts it with
        // everything in place.
        object.SetActive(false);
        auto& event = object.Add<InGameEventObject>();
        event.QuestCondition.Reset(std::make_unique<QuestCondition>(condition));
        event.activationDelay = delay;
        event.onActivate.Add({&event, [this] { journal.push_back("on"); }});
        event.onDeactivate.Add({&event, [this] { journal.push_back("off"); }});
        object.SetActive(true);
        return event;
    }
    std::vector<std::string> journal;
};

TEST_F(EventObjectTest, QuestConditionsReadWhereTheChainStands) {
    Move();
    ASSERT_EQ(QuestManager::GetCurrentQuestId(), 2);
    struct Case {
        QuestCondition condition;
        bool holds;
    };
    // Quest 1 is done and quest 2 is current here. A range includes its last quest, so 1 to 2
    // holds while 1 to 1 is over and 3 to 3 has not begun. The extra list widens During: quest 1
    // alone fails, but with 2 in the list it holds. Quest 0 is not authored and still counts as
    // passed.
    const Case cases[] = {
        {Condition(2, ConditionTimeType::Before), false},        {Condition(3, ConditionTimeType::Before), true},
        {Condition(2, ConditionTimeType::During), true},         {Condition(1, ConditionTimeType::During), false},
        {Condition(1, ConditionTimeType::During, 0, {2}), true}, {Condition(1, ConditionTimeType::After), true},
        {Condition(2, ConditionTimeType::After), false},         {Condition(1, ConditionTimeType::FromTo, 2), true},
        {Condition(1, ConditionTimeType::FromTo, 1), false},     {Condition(3, ConditionTimeType::FromTo, 3), false},
        {Condition(0, ConditionTimeType::After), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.condition.ConditionIsTrue(), c.holds)
            << "quest " << c.condition.questId << " type " << int(c.condition.conditionType);
}

TEST_F(EventObjectTest, AnEventObjectFollowsItsConditionQuietlyAtFirstAndLateAfter) {
    InGameEventObject& wanderer = Object(Condition(2, ConditionTimeType::During), 1.0f);
    game::WorldManager::OnAfterAllInitialization.Raise();
    EXPECT_FALSE(wanderer.GetObject().ActiveSelf());
    EXPECT_TRUE(journal.empty()) << "the first switch-off is quiet";

    Move();
    EXPECT_FALSE(wanderer.GetObject().ActiveSelf()) << "it waits its delay";
    // 65 frames are about 1.08 seconds, just past the delay of 1.
    test::Frames(65);
    EXPECT_TRUE(wanderer.GetObject().ActiveSelf());

    // Its quest done, it goes, with its own calls this time.
    Move();
    // No frame runs between the move and this check: the delay holds back switching on, not
    // switching off.
    EXPECT_FALSE(wanderer.GetObject().ActiveSelf());
    EXPECT_EQ(journal, (std::vector<std::string>{"on", "off"}));
}

// A remark on the change is made only when the change is seen: not at a load that finds the condition already true,
// and after the delay when it comes true in play.
TEST_F(EventObjectTest, OnlyAChangeInPlayIsRemarkedOn) {
    InGameEventObject& found = Object(Condition(1, ConditionTimeType::During));
    InGameEventObject& seen = Object(Condition(2, ConditionTimeType::During), 1.0f);
    // The pointer is captured by value, so each listener keeps its own event after the loop. The
    // name is read when the remark is made, which is why the renaming below still shows in the
    // journal.
    for (InGameEventObject* event : {&found, &seen})
        event->onActivateInPlay.Add(
            {event, [this, event] { journal.push_back("remark " + event->GetObject().Name()); }});
    found.GetObject().SetName("Found");
    seen.GetObject().SetName("Seen");
    game::WorldManager::OnAfterAllInitialization.Raise();
    EXPECT_TRUE(found.GetObject().ActiveSelf());
    EXPECT_EQ(journal, (std::vector<std::string>{"on"})) << "found on at the load, without a remark";

    Move();
    test::Frames(30);
    // The "off" comes from the found object, whose quest has just ended. The seen one is only half
    // a second into its delay; the next 35 frames take it past 60.
    EXPECT_EQ(journal, (std::vector<std::string>{"on", "off"})) << "nothing before the delay";
    test::Frames(35);
    EXPECT_EQ(journal, (std::vector<std::string>{"on", "off", "on", "remark Seen"}));
}

// A station reached by the bed raises no world event: an object made after the world woke sets up at the next
// initialisation of the tiles, once.
TEST_F(EventObjectTest, AnObjectMadeAfterTheWorldWokeSetsUpAtTheNextTileInitialisation) {
    engine::Object::Create("World").Add<game::WorldManager>();
    auto& tiles = engine::Object::Create("Tiles").Add<game::TilesManager>();
    test::Frames(2);
    tiles.OnInitialize.Raise();
    ASSERT_TRUE(game::WorldManager::Instance()->IsInitialization());

    InGameEventObject& late = Object(Condition(3, ConditionTimeType::During));
    test::Frames(1);
    // Being active for a frame is not enough to set the object up, because the world's own event
    // has already passed.
    EXPECT_FALSE(late.Initialized());
    tiles.OnInitialize.Raise();
    EXPECT_TRUE(late.Initialized());
    EXPECT_FALSE(late.GetObject().ActiveSelf());
    // Two moves take the chain from quest 1 to quest 3. With no delay given, the object is on as
    // soon as the second one returns.
    Move();
    Move();
    EXPECT_TRUE(late.GetObject().ActiveSelf());
    tiles.OnInitialize.Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"on"})) << "set up once";
}

} // namespace
