#include <gtest/gtest.h>

#include "QuestFixture.h"
#include "game/base/stock/Stock.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/quests/panel/QuestPanel.h"

namespace {

using game::QuestManager;
using game::QuestPanel;
using game::QuestStatus;
using game::Stock;

constexpr int kWood = 7;
constexpr int kGold = 25;
constexpr int kGem = 1002;

game::QuestData Paid(int id, int count, std::vector<game::Cost> reward) {
    game::QuestData quest = quests::Quest(id, {"Stock", "7", "", "Collect"}, count);
    quest.Reward.Cost = std::move(reward);
    return quest;
}

class QuestPanelTest : public quests::QuestTest {
protected:
    /// A panel in the HUD of a world that has just woken.
    QuestPanel& Panel() {
        QuestPanel& panel = engine::Object::Create("QuestPanel").Add<QuestPanel>();
        game::WorldManager::OnAfterAllInitialization.Raise();
        return panel;
    }
};

TEST_F(QuestPanelTest, ACompletedQuestIsPaidOnceAndReplacedWithinTheSameEvent) {
    quests::Author({Paid(86, 5, {{kGold, 20}, {kGem, 1}}), Paid(87, 20, {})});
    std::vector<int> paid;
    Stock::OnAddResource.Add({Listeners(), [&paid](int id, int count) {
                                  if (id != kWood) paid.push_back(id * 1000 + count);
                              }});
    QuestPanel& panel = Panel();
    EXPECT_TRUE(panel.IsShow());
    EXPECT_EQ(panel.View().title, "Quest 86");
    Stock::Add(kWood, 3);
    EXPECT_EQ(panel.View().barText, "3/5");
    Stock::Add(kWood, 2);
    EXPECT_EQ(paid, (std::vector<int>{kGold * 1000 + 20, kGem * 1000 + 1}));
    EXPECT_EQ(QuestManager::GetCurrentQuestId(), 87);
    EXPECT_EQ(panel.View().title, "Quest 87");
    EXPECT_EQ(panel.View().barText, "0/20");
    EXPECT_TRUE(panel.IsShow());
    panel.OnGetRewardButtonClick();
    QuestManager::CompleteQuest();
    EXPECT_EQ(Stock::GetCount(kGold), 20)
        << "a press of the button with nothing waiting, or the last quest's empty reward";
}

TEST_F(QuestPanelTest, OneEventCanCarryTheChainThroughSeveralQuests) {
    game::QuestData held = Paid(87, 5, {{kGold, 30}});
    held.AutoComplete = true;
    quests::Author({Paid(86, 5, {{kGold, 20}}), held, Paid(88, 50, {})});
    QuestPanel& panel = Panel();
    Stock::Add(kWood, 5);
    EXPECT_EQ(QuestManager::GetCurrentQuestId(), 88);
    EXPECT_EQ(Stock::GetCount(kGold), 50);
    EXPECT_EQ(panel.View().title, "Quest 88");
    for (const auto& record : QuestManager::SaveData().At(0).Quests)
        EXPECT_EQ(record.IsGetReward, record.QuestId != 88) << record.QuestId;
}

TEST_F(QuestPanelTest, AfterTheLastRewardThePanelStaysHidden) {
    quests::Author({Paid(86, 5, {{kGold, 20}})});
    QuestPanel& panel = Panel();
    Stock::Add(kWood, 5);
    EXPECT_EQ(QuestPanel::GetQuestStatus(), QuestStatus::NoQuests);
    EXPECT_FALSE(panel.IsShow());
    panel.Show();
    panel.UpdateQuest();
    EXPECT_FALSE(panel.IsShow());
    EXPECT_EQ(QuestManager::GetCurrentQuestId(), 86) << "the last quest stays current";
    EXPECT_EQ(Stock::GetCount(kGold), 20);
}

TEST_F(QuestPanelTest, ARestartPaysAWaitingRewardOnceAndNeverAgain) {
    // Completed in a world whose panel was not there to pay.
    game::SaveLoadDataManager::Save(
        std::string(QuestManager::SaveKey),
        R"([{"Key":0,"Value":{"CurrentQuestIndex":0,"Quests":[{"QuestId":86,"Count":5,"IsCompleted":true}]}}])");
    quests::Author({Paid(86, 5, {{kGold, 20}}), Paid(87, 20, {})});
    Panel();
    EXPECT_EQ(Stock::GetCount(kGold), 20);
    EXPECT_EQ(QuestManager::GetCurrentQuestId(), 87);
    QuestManager::Save();
    quests::ForgetAll();
    engine::Scenes::CreateEmpty("Again");
    quests::Author({Paid(86, 5, {{kGold, 20}}), Paid(87, 20, {})});
    QuestPanel& panel = Panel();
    EXPECT_EQ(Stock::GetCount(kGold), 20);
    EXPECT_EQ(panel.View().title, "Quest 87");
}

TEST_F(QuestPanelTest, TheHintComesWithItsQuestAndTheGlowCalmsDownAfterTheFirstQuests) {
    std::vector<game::QuestData> chain;
    for (int id = 86; id < 86 + 14; ++id) chain.push_back(Paid(id, 5, {}));
    quests::Author(chain);
    QuestPanel& panel = Panel();
    EXPECT_EQ(panel.View().glow, game::QuestGlow::Pulse);
    bool skippedSeen = false;
    QuestManager::OnCompleteQuest.Add(
        {Listeners(), [&skippedSeen](const game::QuestData&, int) { skippedSeen = QuestPanel::LastQuestSkipped; }});
    while (QuestManager::GetCurrentQuestId() != QuestPanel::CLICK_TUTORIAL_START_QUEST_ID) panel.SkipQuest();
    EXPECT_TRUE(skippedSeen);
    EXPECT_FALSE(QuestPanel::LastQuestSkipped);
    EXPECT_TRUE(panel.View().clickHint);
    panel.Hide();
    EXPECT_FALSE(panel.View().clickHint);
    panel.Show();
    while (QuestManager::GetCurrentQuestIndex() <= QuestPanel::ClickTutorialStartQuestIndex) panel.SkipQuest();
    EXPECT_EQ(panel.View().glow, game::QuestGlow::Flash);
}

} // namespace
