/*
 * Checks which of a rewarded-ad button's four callbacks run after a tap, and what the button shows
 * meanwhile. Each callback writes its own word into a journal, so a comparison catches a missing,
 * repeated or misplaced call. The ad result and the developer setting are chosen before the tap
 * and put back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Support.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/ads/WatchRewardedButton.h"

namespace {

std::vector<std::string> journal;

class WatchRewardedButtonTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
        root = &engine::Templates::Instantiate("Ui/RewardedButton");
        watch = root->Get<game::WatchRewardedButton>();
        // The callbacks are told apart only by position: complete, start, not ready, failed.
        watch->Init(Note("complete"), Note("start"), Note("not ready"), Note("failed"));
    }
    // The environment variable belongs to the whole process, so without this reset a test that
    // turns it off would change the ones after it.
    void TearDown() override {
        setenv("DUSKHOLD_DEVELOPER", "1", 1);
        engine::AdPort::SetStandInResult(engine::AdResult::Completed);
        EngineTest::TearDown();
    }
    static engine::Callback<> Note(const char* what) {
        // Only the pointer is captured, so the text must outlive the button; string literals do.
        return engine::Unowned([what] { journal.emplace_back(what); });
    }
    void Tap() {
        root->Get<engine::Button>()->Click();
        test::Frames(3);
    }
    std::string Text(std::string_view path) const { return root->Find(path)->Get<engine::Text>()->text; }

    engine::Object* root = nullptr;
    game::WatchRewardedButton* watch = nullptr;
};

TEST_F(WatchRewardedButtonTest, OnlyAWatchedAdPaysAndItPaysOnce) {
    struct Case {
        engine::AdResult result;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {engine::AdResult::Completed, {"start", "complete"}},
        {engine::AdResult::Skipped, {"start", "failed"}},
        {engine::AdResult::Failed, {"start", "failed"}},
    };
    for (const Case& c : cases) {
        journal.clear();
        engine::AdPort::SetStandInResult(c.result);
        Tap();
        // Thirty more frames give a late second callback time to show up in the journal.
        test::Frames(30);
        EXPECT_EQ(journal, c.heard);
    }
}

TEST_F(WatchRewardedButtonTest, WithNoAdReadyOnlyTheNotReadyActionRuns) {
    setenv("DUSKHOLD_DEVELOPER", "0", 1); // a player's machine: no ad network is bound
    Tap();
    EXPECT_EQ(journal, std::vector<std::string>{"not ready"});
}

TEST_F(WatchRewardedButtonTest, SwitchedOffItIgnoresTapsAndACooldownChangesOnlyTheLook) {
    watch->StopWork();
    Tap();
    EXPECT_TRUE(journal.empty());
    watch->StartWork();

    // 3700 s is 1 h 1 min 40 s; the label drops the seconds.
    watch->UpdateItem(3700);
    EXPECT_EQ(Text("Cooldown"), "1h 1m");
    EXPECT_TRUE(root->Find("Cooldown")->Get<engine::Text>()->Enabled());
    EXPECT_EQ(root->Get<engine::Image>()->sprite.Name(), "PanelDark");
    Tap();
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "complete"})) << "the owner decides about cooldowns";
    // Zero means no cooldown: the text is hidden and the normal panel comes back.
    watch->UpdateItem(0);
    EXPECT_FALSE(root->Find("Cooldown")->Get<engine::Text>()->Enabled());
    EXPECT_EQ(root->Get<engine::Image>()->sprite.Name(), "ButtonViolet");

    watch->UpdateButton("Revive", "", "");
    EXPECT_EQ(Text("Label"), "Watch");
    EXPECT_FALSE(root->Find("Film")->ActiveSelf());
}

} // namespace
