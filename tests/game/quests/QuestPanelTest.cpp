/*
 * Runs the quest panel through stock changes, skips, a save and restart, and a loading screen,
 * checking what it shows, what it pays and which quest is current. A test authors its chain, then
 * calls Panel(), which adds the panel and raises the world's wake-up event. After that Stock::Add
 * or SkipQuest drives things: progress completes a quest, its reward goes into the stock and the
 * next quest takes over the card, before the call returns. Quest progress, stock and windows are
 * reached through static calls, so the order of authoring, saving and waking matters.
 */
#include <gtest/gtest.h>

#include "QuestFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "game/base/stock/Stock.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/quests/panel/QuestPanel.h"
#include "game/ui/windows/WindowBase.h"
#include "game/ui/windows/WindowManager.h"

namespace {

using game::QuestManager;
using game::QuestPanel;
using game::QuestStatus;
using game::Stock;

// The resource that quests made by Paid ask for. Paid spells it as the text "7", so the two must
// change together.
constexpr int kWood = 7;
constexpr int kGold = 25;
constexpr int kGem = 1002;

// A quest to collect wood with the given reward. An empty reward list pays nothing, yet the quest
// still completes and lets the chain move on.
game::QuestData Paid(int id, int count, std::vector<game::Cost> reward) {
    game::QuestData quest = quests::Quest(id, {"Stock", "7", "", "Collect"}, count);
    quest.Reward.Cost = std::move(reward);
    return quest;
}

class QuestPanelTest : public quests::QuestTest {
protected:
    /// A panel in the HUD of a world that has just woken.
    QuestPanel& Panel() {
        // The component is added before the event is raised, so it is there when the world wakes.
        // The view can be read as soon as this returns, with no frame run.
        QuestPanel& panel = engine::Object::Create("QuestPanel").Add<QuestPanel>();
        game::WorldManager::OnAfterAllInitialization.Raise();
        return panel;
    }
};

TEST_F(QuestPanelTest, ACompletedQuestIsPaidOnceAndReplacedWithinTheSameEvent) {
    quests::Author({Paid(86, 5, {{kGold, 20}, {kGem, 1}}), Paid(87, 20, {})});
    std::vector<int> paid;
    // Packs each payment into one number, 25 * 1000 + 20 = 25020 for the gold, so one vector
    // checks resource, amount, order and number of payments. Wood is left out because the test's
    // own Add calls raise the same event.
    Stock::OnAddResource.Add({Listeners(), [&paid](int id, int count) {
                                  if (id != kWood) paid.push_back(id * 1000 + count);
                              }});
    QuestPanel& panel = Panel();
    EXPECT_TRUE(panel.IsShow());
    EXPECT_EQ(panel.View().title, "Quest 86");
    Stock::Add(kWood, 3);
    EXPECT_EQ(panel.View().barText, "3/5");
    // 3 + 2 reaches the goal of 5. Payment, the move to quest 87 and the new texts all have to be
    // done inside this call, since no frame runs before the checks.
    Stock::Add(kWood, 2);
    EXPECT_EQ(paid, (std::vector<int>{kGold * 1000 + 20, kGem * 1000 + 1}));
    EXPECT_EQ(QuestManager::GetCurrentQuestId(), 87);
    EXPECT_EQ(panel.View().title, "Quest 87");
    // The new quest starts from zero although five wood are in stock: without AutoComplete, wood
    // collected earlier does not count.
    EXPECT_EQ(panel.View().barText, "0/20");
    EXPECT_TRUE(panel.IsShow());
    panel.OnGetRewardButtonClick();
    QuestManager::CompleteQuest();
    EXPECT_EQ(Stock::GetCount(kGold), 20)
        << "a press of the button with nothing waiting, or the last quest's empty reward";
}

TEST_F(QuestPanelTest, OneEventCanCarryTheChainThroughSeveralQuests) {
    game::QuestData held = Paid(87, 5, {{kGold, 30}});
    // AutoComplete lets quest 87 count what is already held, so the five wood that finish quest 86
    // finish this one too. Gold ends at 20 + 30 = 50, and quest 88 is left waiting.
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
    // Quest 86 is still current but its reward is taken, so neither call may bring the card back
    // or pay the 20 gold again.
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
    // The saved record is completed but carries no IsGetReward, so the waking panel pays it and
    // moves on to 87.
    Panel();
    EXPECT_EQ(Stock::GetCount(kGold), 20);
    EXPECT_EQ(QuestManager::GetCurrentQuestId(), 87);
    // Has to come before ForgetAll: the second run learns from the stored record that quest 86 was
    // already paid.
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
    // Ids 86 to 99. The loops below skip until a certain quest or index comes up, and the last
    // quest of a chain stays current, so a chain too short would keep them running forever.
    for (int id = 86; id < 86 + 14; ++id) chain.push_back(Paid(id, 5, {}));
    quests::Author(chain);
    QuestPanel& panel = Panel();
    EXPECT_EQ(panel.View().glow, game::QuestGlow::Pulse);
    bool skippedSeen = false;
    // The flag is up while a skip completes its quest and down again once SkipQuest returns, so it
    // has to be sampled inside the event.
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
    // The loop stops at the first index past ClickTutorialStartQuestIndex, where the glow is a
    // flash and no longer the pulse of quest 86.
    EXPECT_EQ(panel.View().glow, game::QuestGlow::Flash);
}

class PlainWindow final : public game::WindowBase {
public:
    void OpenWindow() override { Show(); }
    void CloseWindow() override { Hide(); }
};

// A late quest's card flashes once as it comes up; behind the loading screen that flash waits until the screen is
// gone, where it would otherwise burn out unseen.
TEST_F(QuestPanelTest, ALateQuestsFlashWaitsForTheLoadingScreenToGo) {
    std::vector<game::QuestData> chain;
    for (int id = 86; id < 86 + 20; ++id) chain.push_back(Paid(id, 5, {}));
    quests::Author(chain);
    game::WindowManager::Reset();
    engine::Object& loading = engine::Object::Create("Loading");
    loading.Add<engine::CanvasGroup>().alpha = 0;
    game::WindowManager::Register(game::WindowType::LoadingWindow, loading.Add<PlainWindow>());
    QuestPanel& panel = Panel();
    // The panel gets its glow after waking. The other tests here leave it unset, so the panel has
    // to work without one.
    auto& glow = engine::Object::Create("Glow").Add<engine::CanvasGroup>();
    panel.glowImage = &glow;
    while (QuestManager::GetCurrentQuestIndex() <= QuestPanel::ClickTutorialStartQuestIndex + 1) panel.SkipQuest();
    // Four seconds, enough for the flash of the last skipped quest to burn out before the measured
    // ones.
    test::Frames(120, 1.0f / 30);
    ASSERT_LT(glow.alpha, 0.05f) << "the flash of the quest before has gone";

    // The uncovered pass comes first as the yardstick: it shows that a flash is near its peak half
    // a second after the skip. The covered pass then expects the same brightness half a second
    // after the screen closes, so the flash must start afresh there and not resume partway.
    for (const bool covered : {false, true}) {
        if (covered) game::WindowManager::OpenWindow(game::WindowType::LoadingWindow);
        panel.SkipQuest();
        test::Frames(15, 1.0f / 30);
        if (!covered) {
            EXPECT_GT(glow.alpha, 0.95f) << "uncovered, the flash plays at once";
            // Two more seconds let this flash fade, or its remains would fail the darkness check
            // of the covered pass.
            test::Frames(60, 1.0f / 30);
            continue;
        }
        for (int frame = 0; frame < 60; ++frame) {
            test::Frames(1, 1.0f / 30);
            ASSERT_LT(glow.alpha, 0.01f) << "dark behind the loading screen, frame " << frame;
        }
        game::WindowManager::CloseWindow(game::WindowType::LoadingWindow);
        test::Frames(15, 1.0f / 30);
        EXPECT_GT(glow.alpha, 0.95f) << "the flash comes once the screen is gone";
        test::Frames(60, 1.0f / 30);
        EXPECT_LT(glow.alpha, 0.05f) << "and goes dark again";
    }
    EXPECT_EQ(panel.View().glow, game::QuestGlow::Flash);
}

} // namespace
