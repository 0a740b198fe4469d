/*
 * Drives the quest manager through events, stock changes and target values, then reads back the
 * count, the completion and the place in the chain. A quest without AutoComplete adds up the
 * events that match it, while one with AutoComplete takes its count from the current state of the
 * stock or its targets. Completing, taking the reward and moving on are separate steps, and the
 * tests call them in that order. Looped tests call ForgetAll between cases, because definitions
 * and progress are shared static state.
 */
#include <gtest/gtest.h>

#include "QuestFixture.h"
#include "game/base/stock/Stock.h"
#include "game/core/boot/GameManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/quests/QuestEvent.h"
#include "game/quests/events/QuestTargets.h"

namespace {

using game::QuestEvents;
using game::QuestManager;

class QuestEngine : public quests::QuestTest {};

// One quest, one event, and whether the event should count towards the quest.
struct MatchCase {
    const char* what;
    QuestEvents quest;
    bool uniqueOnlyForSearch;
    QuestEvents event;
    bool counts;
};

// Category and verb must be equal, including upper and lower case. An id of 0 in the quest accepts
// any id. A unique name in the quest replaces the id as the test, so Mill with id 99 counts for
// Mill with id 36 and Forge does not, unless UniqueNameOnlyForSearch hands the decision back to
// the id.
TEST_F(QuestEngine, EventsCountOnlyWhenTheirNamesMatchTheQuest) {
    const MatchCase cases[] = {
        {"same names", {"Resource", "7", "", "Collect"}, false, {"Resource", "7", "", "Collect"}, true},
        {"other verb", {"Resource", "7", "", "Collect"}, false, {"Resource", "7", "", "Kill"}, false},
        {"other category", {"Resource", "7", "", "Collect"}, false, {"Enemy", "7", "", "Collect"}, false},
        {"other id", {"Resource", "7", "", "Collect"}, false, {"Resource", "18", "", "Collect"}, false},
        {"any id", {"Resource", "0", "", "Collect"}, false, {"Resource", "18", "", "Collect"}, true},
        {"unique name wins over id",
         {"Building", "36", "Mill", "Upgrade0"},
         false,
         {"Building", "99", "Mill", "Upgrade0"},
         true},
        {"other unique name",
         {"Building", "36", "Mill", "Upgrade0"},
         false,
         {"Building", "36", "Forge", "Upgrade0"},
         false},
        {"unique name only finds",
         {"Building", "36", "Mill", "Upgrade0"},
         true,
         {"Building", "36", "Forge", "Upgrade0"},
         true},
        {"case matters", {"Resource", "7", "", "Collect"}, false, {"resource", "7", "", "Collect"}, false},
    };
    int id = 100;
    for (const MatchCase& c : cases) {
        // The target of 10 lies well above the 3 reported below, so a match shows as a count of 3
        // and does not complete the quest.
        game::QuestData quest = quests::Quest(id, c.quest, 10);
        quest.UniqueNameOnlyForSearch = c.uniqueOnlyForSearch;
        quests::ForgetAll();
        quests::Author({quest});
        // A copy, because Event may rewrite the names in the event it is given and the cases are
        // const.
        QuestEvents event = c.event;
        QuestManager::Event(event, nullptr, 3);
        EXPECT_EQ(QuestManager::GetCurrentQuestSave()->Count, c.counts ? 3 : 0) << c.what;
        ++id;
    }
}

// The names of the object's target replace the ones passed in, in the caller's own event as well.
// The verb is kept, so Kill has to be right from the start.
TEST_F(QuestEngine, AnObjectWithATargetReportsUnderTheTargetsNames) {
    quests::Author({quests::Quest(86, {"Enemy", "4", "", "Kill"}, 2)});
    game::QuestTarget& target = quests::AddTarget("Enemy", "4");
    QuestEvents wrong{"Resource", "7", "", "Kill"};
    QuestManager::Event(wrong, &target.GetObject(), 1);
    EXPECT_EQ(QuestManager::GetCurrentQuestSave()->Count, 1);
    EXPECT_EQ(wrong.FirstName, "Enemy");
}

// The count runs 0, 4, 3 and then 10. The zero event tells nobody, a negative one lowers the count
// and is told, and the last one completes the quest without an update.
TEST_F(QuestEngine, ACountOfZeroOnlyChecksAndUpdatesAreToldOnlyForCountedEvents) {
    quests::Author({quests::Quest(86, {"Resource", "7", "", "Collect"}, 10)});
    std::vector<int> told;
    QuestManager::OnUpdateQuest.Add({Listeners(), [&told](const game::QuestData&, const game::QuestSaveData& save) {
                                         told.push_back(save.Count);
                                     }});
    QuestManager::Event("Resource", "7", "Collect", 0);
    QuestManager::Event("Resource", "7", "Collect", 4);
    QuestManager::Event("Resource", "7", "Collect", -1);
    EXPECT_EQ(told, (std::vector<int>{4, 3}));
    EXPECT_FALSE(QuestManager::IsCompleteQuest(86));
    QuestManager::Event("Resource", "7", "Collect", 7);
    EXPECT_TRUE(QuestManager::IsCompleteQuest(86));
    EXPECT_EQ(told.size(), 2u) << "a completion is not an update";
}

TEST_F(QuestEngine, AQuestThatReadsTheStockCountsWhatIsHeldNotWhatCame) {
    // Added before the quest exists, so the 6 expected below shows that the quest reads the 4
    // already held along with the 2 that came.
    game::Stock::Add(7, 4);
    game::QuestData quest = quests::Quest(86, {"Stock", "7", "", "Collect"}, 10);
    quest.AutoComplete = true;
    quests::Author({quest});
    game::Stock::Add(7, 2);
    EXPECT_EQ(QuestManager::GetCurrentQuestSave()->Count, 6);
    game::Stock::Add(7, 4);
    EXPECT_TRUE(QuestManager::IsCompleteQuest(86));
}

// With levels 3 and 2, Max gives 3 and Sum gives 5. Lowering the mill to 1 makes them 2 and 3, so
// progress can fall. Raising the forge to 6 makes them 6 and 7, and both reach the required 6.
TEST_F(QuestEngine, AQuestThatReadsItsTargetsTakesTheirValueAtEveryCheckAlsoDownwards) {
    for (const auto counting : {game::CountingType::Max, game::CountingType::Sum}) {
        quests::ForgetAll();
        game::QuestData quest = quests::Quest(86, {"Building", "0", "", "BuildingLevel"}, 6);
        quest.AutoComplete = true;
        quest.CountingType = counting;
        quests::Author({quest});
        auto& mill = *quests::AddTarget("Building", "40").Get<quests::Goal>();
        auto& forge = *quests::AddTarget("Building", "41").Get<quests::Goal>();
        mill.value = 3;
        forge.value = 2;
        // The event merely triggers a check here; its 100 would complete the quest at once if it
        // were added.
        QuestManager::Event("Building", "40", "BuildingLevel", 100);
        const bool sum = counting == game::CountingType::Sum;
        EXPECT_EQ(QuestManager::GetCurrentQuestSave()->Count, sum ? 5 : 3) << "the event's count is not added";
        mill.value = 1;
        QuestManager::CheckQuestComplete();
        EXPECT_EQ(QuestManager::GetCurrentQuestSave()->Count, sum ? 3 : 2);
        forge.value = 6;
        QuestManager::CheckQuestComplete();
        EXPECT_TRUE(QuestManager::IsCompleteQuest(86));
    }
}

// No Open event is ever sent, so the count cannot reach 3. The quest completes once neither of its
// two targets can be completed any more, which keeps the chain from getting stuck;
// IgnoreCanComplete turns that off.
TEST_F(QuestEngine, TargetsThatCanNoLongerBeReachedCompleteTheQuestUnlessItIgnoresThem) {
    for (const bool ignore : {false, true}) {
        quests::ForgetAll();
        engine::Scenes::CreateEmpty("Test");
        game::QuestData quest = quests::Quest(86, {"Tile", "0", "", "Open"}, 3);
        quest.IgnoreCanComplete = ignore;
        quests::Author({quest});
        auto& first = *quests::AddTarget("Tile", "3000").Get<quests::Goal>();
        auto& second = *quests::AddTarget("Tile", "3001").Get<quests::Goal>();
        first.canComplete = false;
        QuestManager::CheckQuestComplete();
        EXPECT_FALSE(QuestManager::IsCompleteQuest(86)) << "one target can still be reached";
        second.canComplete = false;
        QuestManager::CheckQuestComplete();
        EXPECT_EQ(QuestManager::IsCompleteQuest(86), !ignore);
    }
}

TEST_F(QuestEngine, TheChainMovesOnlyWhenToldAndStopsOnItsLastQuest) {
    quests::Author({quests::Quest(86), quests::Quest(87)});
    std::vector<int> started;
    int completions = 0;
    QuestManager::OnStartNewQuest.Add({Listeners(), [&started](const game::QuestData& quest, int index) {
                                           // Packs id and index into one number: quest 87 at index
                                           // 1 becomes 871.
                                           started.push_back(quest.QuestId * 10 + index);
                                       }});
    QuestManager::OnCompleteQuest.Add({Listeners(), [&completions](const game::QuestData&, int) { ++completions; }});
    // Nine units exceed the default requirement of 5, so quest 86 completes here, and the forced
    // completion below raises the event a second time.
    game::Stock::Add(7, 9);
    EXPECT_EQ(QuestManager::GetCurrentQuestId(), 86) << "completion does not move the chain";
    QuestManager::CompleteQuest();
    EXPECT_EQ(completions, 2) << "a forced completion is told again";
    QuestManager::MoveToNextQuest();
    // Already on the last quest, so this call changes nothing: no second start is told, the index
    // stays 1 and quest 87 is not marked complete.
    QuestManager::MoveToNextQuest();
    EXPECT_EQ(started, (std::vector<int>{871}));
    EXPECT_EQ(QuestManager::GetCurrentQuestIndex(), 1);
    EXPECT_FALSE(QuestManager::IsNextQuestExists());
    EXPECT_TRUE(QuestManager::IsCompleteQuest(86));
    EXPECT_FALSE(QuestManager::IsCompleteQuest(87));
}

TEST_F(QuestEngine, AWorldWithoutAChainHasNoQuestAndIgnoresEverything) {
    quests::Author({quests::Quest(86)});
    // The chain was authored for world 0, so world 4 has none.
    game::GameManager::WorldId = 4;
    EXPECT_FALSE(QuestManager::IsCompleteQuest(86));
    // This has to be checked before the calls below, after which one save entry for the world
    // exists.
    EXPECT_TRUE(QuestManager::SaveData().Empty()) << "asking whether a quest is complete creates nothing";
    QuestManager::Event("Stock", "7", "Collect", 50);
    QuestManager::CompleteQuest();
    QuestManager::MoveToNextQuest();
    EXPECT_EQ(QuestManager::GetCurrentQuestData(), nullptr);
    EXPECT_EQ(QuestManager::GetCurrentQuestId(), 0);
    EXPECT_FALSE(QuestManager::IsNextQuestExists());
    EXPECT_EQ(QuestManager::GetCurrentQuestIndex(), 0);
    EXPECT_EQ(QuestManager::SaveData().Size(), 1u);
}

TEST_F(QuestEngine, OnlyAFreshGameHearsOfItsFirstQuest) {
    for (const bool saved : {false, true}) {
        quests::ForgetAll();
        game::SaveLoadDataManager::Reset();
        // The save is written before Author, which starts the manager. It puts world 0 at index 1,
        // so the chain resumes on quest 87 with no start event.
        if (saved)
            game::SaveLoadDataManager::Save(std::string(QuestManager::SaveKey),
                                            R"([{"Key":0,"Value":{"CurrentQuestIndex":1,"Quests":[]}}])");
        quests::Author({quests::Quest(86), quests::Quest(87)});
        std::vector<int> started;
        // The listener from the previous pass holds a reference to that pass's list, which no
        // longer exists.
        QuestManager::OnStartNewQuest.Clear();
        QuestManager::OnStartNewQuest.Add({Listeners(), [&started](const game::QuestData& quest, int index) {
                                               started.push_back(quest.QuestId * 10 + index);
                                           }});
        // Author already started the manager, but before the listener was there. Starting it again
        // must still yield a single 860, and the frames that follow catch an announcement that
        // comes late.
        QuestManager::Initialization();
        test::Frames(3, 0.5f);
        EXPECT_EQ(started, saved ? std::vector<int>{} : std::vector<int>{860}) << saved;
        if (saved) EXPECT_EQ(QuestManager::GetCurrentQuestId(), 87);
    }
}

// Rewards are recorded as negative ids and new quests as positive ones, so a single list proves
// both the events and their order.
TEST_F(QuestEngine, WorldObjectsReportThroughTheSeamAndHearWhereTheChainStands) {
    quests::Author({quests::Quest(86, {"Tile", "0", "", "Open"}, 1), quests::Quest(87)});
    std::vector<int> heard;
    game::QuestEvent::OnRewardTaken.Add({Listeners(), [&heard](int id) { heard.push_back(-id); }});
    game::QuestEvent::OnNewQuest.Add({Listeners(), [&heard](int id) { heard.push_back(id); }});
    EXPECT_TRUE(game::QuestEvent::Current(86));
    // The quest's id of 0 lets a full tile name through, and the one report meets the count of 1.
    game::QuestEvent::Report("Tile", "Tile_3001_0", "Open", 1, nullptr);
    EXPECT_TRUE(game::QuestEvent::Complete(86));
    QuestManager::OnTakeReward();
    QuestManager::MoveToNextQuest();
    EXPECT_EQ(heard, (std::vector<int>{-86, 87}));
    EXPECT_FALSE(game::QuestEvent::Current(86));
    EXPECT_TRUE(game::QuestEvent::Current(87));
}

TEST_F(QuestEngine, ProgressSurvivesARestart) {
    quests::Author({quests::Quest(86), quests::Quest(87, {"Stock", "7", "", "Collect"}, 20)});
    game::Stock::Add(7, 5);
    QuestManager::OnTakeReward();
    QuestManager::MoveToNextQuest();
    // Quest 87 counts only what arrives while it is current, so it stands at 3 and not at the 8
    // held in stock.
    game::Stock::Add(7, 3);
    QuestManager::Save();
    // Drops the state in memory after saving, so the answers below have to come from the save.
    QuestManager::Reset();
    EXPECT_TRUE(QuestManager::IsCompleteQuest(86));
    EXPECT_EQ(QuestManager::GetCurrentQuestId(), 87);
    EXPECT_EQ(QuestManager::GetCurrentQuestSave()->Count, 3);
    EXPECT_TRUE(QuestManager::SaveData().At(0).Quests.front().IsGetReward);
}

} // namespace
