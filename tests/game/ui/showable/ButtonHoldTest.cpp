/*
 * Tests two components added to the button template: one tells a tap from a hold, the other pops
 * the button in and out of view. The hold callbacks append to a shared list, which the test
 * compares with what each press should produce. Frames run at a fixed 0.02 s, so frame counts
 * stand for real durations.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Support.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/ui/showable/ButtonHold.h"
#include "game/ui/showable/ButtonShow.h"

namespace {

// Callback names in the order they arrived. It lives at file scope so that the callbacks can write
// to it without capturing anything, and SetUp empties it for each test.
std::vector<std::string> heard;

class ButtonHoldTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        heard.clear();
        button = &engine::Templates::Instantiate("Ui/Button");
        hold = &button->Add<game::ButtonHold>();
        hold->onClickAction = engine::Unowned([] { heard.emplace_back("click"); });
        hold->onHoldAction = engine::Unowned([] { heard.emplace_back("hold"); });
        test::Frames(1);
    }
    void TearDown() override {
        // Restores the time scale even when a test leaves it at zero.
        engine::Time::Reset();
        EngineTest::TearDown();
    }
    // Presses for about `seconds` of game time and lets go.
    void Press(float seconds) {
        hold->WhenPointerDown({});
        // The division is cut to whole frames: 0.5 s is about 25 of them and 2.2 s about 110.
        test::Frames(int(seconds / 0.02f), 0.02f);
        hold->WhenPointerUp({});
    }
    engine::Object* button = nullptr;
    game::ButtonHold* hold = nullptr;
};

TEST_F(ButtonHoldTest, ATapAHoldAndThePressBetweenThatIsNeither) {
    // The tap limit lies between 0.2 and 0.5 s and the hold limit between 0.5 and 2.2 s; a press
    // that ends in the gap reports nothing.
    const struct {
        float seconds;
        std::vector<std::string> heard;
    } cases[] = {
        {0.2f, {"click"}},
        {0.5f, {}},
        {2.2f, {"hold"}},
    };
    for (const auto& c : cases) {
        heard.clear();
        Press(c.seconds);
        EXPECT_EQ(heard, c.heard) << c.seconds;
    }
    EXPECT_EQ(hold->ClickCount(), 0) << "a completed hold starts the count again";
    hold->WhenPointerDown({});
    hold->WhenPointerExit({});
    hold->WhenPointerUp({});
    // The last case left "hold" in the list, so a click sent by this press would now stand at the
    // end.
    EXPECT_TRUE(heard.back() == "hold") << "a finger that slid off taps nothing";
}

// It pops on real time, so a button shown over a paused game still comes; and one authored in place pops in the
// first time it is shown.
TEST_F(ButtonHoldTest, AButtonPopsInAndOutOfViewEvenWhileTheGameIsPaused) {
    auto& show = button->Add<game::ButtonShow>();
    int shownEnds = 0;
    int hiddenEnds = 0;
    show.onShowEnd = engine::Unowned([&shownEnds] { ++shownEnds; });
    show.onHideEnd = engine::Unowned([&hiddenEnds] { ++hiddenEnds; });
    test::Frames(1);
    show.Hide();
    test::Frames(20, 0.02f);
    EXPECT_TRUE(button->ActiveSelf()) << "never shown, so there is nothing to hide";
    EXPECT_EQ(hiddenEnds, 0);

    engine::Time::SetScale(0);
    show.Show();
    // 14 frames are 0.28 s, when the pop is still beyond full size; 20 more bring it to rest at 1.
    test::Frames(14, 0.02f);
    EXPECT_GT(button->GetTransform().LocalScale().x, 1.1f) << "overshooting";
    test::Frames(20, 0.02f);
    EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(shownEnds, 1);
    show.Show();
    test::Frames(30, 0.02f);
    EXPECT_EQ(shownEnds, 1) << "showing a shown button does nothing";

    show.Hide();
    test::Frames(20, 0.02f);
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_EQ(hiddenEnds, 1);
    show.Show();
    // The object is switched on inside Show itself, before any frame runs.
    EXPECT_TRUE(button->ActiveSelf());
    engine::Time::SetScale(1);
}

} // namespace
