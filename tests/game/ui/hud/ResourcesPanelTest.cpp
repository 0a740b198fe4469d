/*
 * Checks that the station's resource counters follow the stock, in what they show and in how they
 * move. Tests change amounts through Stock::Add and choose the listed resources with
 * UpdateResourceLevelPanel; later stock changes then reach the counters without another call to
 * the panel. Shown() reads back the visible texts, so hidden counters count as absent. Rolls and
 * punches need frames to play, while the other changes are read at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Support.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/stock/Stock.h"
#include "game/core/data/StaticIds.h"
#include "game/ui/hud/ResourcePanelItem.h"
#include "game/ui/hud/ResourcesPanel.h"

namespace {

using game::ResourcesPanel;
using game::StaticIds;
using game::Stock;

// An id the tests use beside Gold and Wood; in the first test it is listed but never stocked, so
// it gets no counter.
constexpr int kHerb = 9001;

class ResourcesPanelTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Object& canvas = engine::Object::Create("Interface");
        canvas.Add<engine::RectTransform>();
        canvas.Add<engine::Canvas>();
        hud = &engine::Templates::Instantiate("Ui/Hud", &canvas);
        test::Frames(1);
        panel = ResourcesPanel::Instance();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use panel
        // without checking it.
        ASSERT_NE(panel, nullptr);
    }
    // The texts of the visible station counters, left to right.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (engine::Object* counter : hud->Find("Resources/Level")->Children())
            if (counter->ActiveSelf()) texts.push_back(counter->Find("Count")->Get<engine::Text>()->text);
        return texts;
    }
    engine::Object* hud = nullptr;
    ResourcesPanel* panel = nullptr;
};

TEST_F(ResourcesPanelTest, CountersFollowTheStockAndAResourceNeverHeldHasNone) {
    Stock::Add(StaticIds::Gold, 1250);
    // Three resources are listed, but only Gold has been held, so one counter shows.
    panel->UpdateResourceLevelPanel({StaticIds::Gold, StaticIds::Wood, kHerb});
    EXPECT_EQ(Shown(), std::vector<std::string>{"1.2K"});

    // Wood was listed while it had no stock; its first gain makes the counter appear with no new
    // call to the panel.
    Stock::Add(StaticIds::Wood, 3);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"1.2K", "3"}));
    Stock::Add(StaticIds::Wood, -3);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"1.2K", "0"})) << "once held, it keeps showing 0";
}

// A counter on screen rolls up to a gain; a spend, a counter that appears, or one past a thousand shows the number
// at once.
TEST_F(ResourcesPanelTest, ACountOnScreenRollsToItsNewValue) {
    Stock::Add(StaticIds::Gold, 5);
    panel->UpdateResourceLevelPanel({StaticIds::Gold, StaticIds::Wood});
    Stock::Add(StaticIds::Wood, 7);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"5", "7"})) << "a counter that just appeared does not roll";

    Stock::Add(StaticIds::Gold, 100);
    // No frame has run since the gain, so the roll from 5 to 105 has yet to move.
    EXPECT_EQ(Shown()[0], "5");
    test::Frames(6);
    // std::stoi would stop at the point in a text such as "1.2K"; the amounts in this roll stay
    // below a thousand, where the text is a plain number.
    const int midway = std::stoi(Shown()[0]);
    EXPECT_GT(midway, 5);
    EXPECT_LT(midway, 105);
    // The goal moves from 105 to 115, while the text goes on from the midway number instead of
    // starting over or jumping.
    Stock::Add(StaticIds::Gold, 10); // during the roll: it goes on from where it is
    EXPECT_EQ(Shown()[0], std::to_string(midway));
    test::Frames(30);
    EXPECT_EQ(Shown()[0], "115");

    Stock::Add(StaticIds::Gold, -15);
    EXPECT_EQ(Shown()[0], "100") << "a price paid shows at once";

    // 100 + 2015 = 2115, shown as "2.1K" with no frame in between.
    Stock::Add(StaticIds::Gold, 2015);
    EXPECT_EQ(Shown()[0], "2.1K") << "past a thousand the count jumps";
    test::Frames(30);
    EXPECT_EQ(Shown()[0], "2.1K");
}

TEST_F(ResourcesPanelTest, AShorterListHidesTheCountersPastItsEnd) {
    for (int id : {StaticIds::Gold, StaticIds::Wood, kHerb}) Stock::Add(id, 5);
    panel->UpdateResourceLevelPanel({StaticIds::Gold, StaticIds::Wood, kHerb});
    ASSERT_EQ(Shown().size(), 3u);
    panel->UpdateResourceLevelPanel({kHerb});
    EXPECT_EQ(Shown(), std::vector<std::string>{"5"});
    // Gold goes up to 6 in the stock, yet the only text left is the herb's 5: a change to an
    // unlisted resource does not bring its counter back.
    Stock::Add(StaticIds::Gold, 1);
    EXPECT_EQ(Shown(), std::vector<std::string>{"5"}) << "Gold is no longer this station's";
}

TEST_F(ResourcesPanelTest, EachChangePunchesItsCounterOnceAndItSettlesBack) {
    Stock::Add(StaticIds::Gold, 1);
    panel->UpdateResourceLevelPanel({StaticIds::Gold});
    // Lets whatever the counter plays as it first appears run out, so that the punch checked below
    // comes from the next gain.
    test::Frames(30);
    game::ResourcePanelItem& counter = *panel->Counter(StaticIds::Gold);
    Stock::Add(StaticIds::Gold, 1);
    EXPECT_TRUE(counter.IsPlaying());
    test::Frames(3);
    const float punched = counter.GetTransform().LocalScale().x;
    EXPECT_GT(punched, 1.0f);
    Stock::Add(StaticIds::Gold, 1); // during the punch: no second one
    // Only the end state is checked: 30 frames after the second gain the counter is at rest at its
    // normal scale, so overlapping changes leave it neither enlarged nor still playing.
    test::Frames(30);
    EXPECT_FALSE(counter.IsPlaying());
    EXPECT_FLOAT_EQ(counter.GetTransform().LocalScale().x, 1.0f);
}

} // namespace
