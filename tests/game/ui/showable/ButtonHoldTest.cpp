#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Support.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "game/ui/showable/ButtonHold.h"
#include "game/ui/showable/ButtonShow.h"

namespace {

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
        engine::Time::Reset();
        EngineTest::TearDown();
    }
    // Presses for about `seconds` of game time and lets go.
    void Press(float seconds) {
        hold->WhenPointerDown({});
        test::Frames(int(seconds / 0.02f), 0.02f);
        hold->WhenPointerUp({});
    }
    engine::Object* button = nullptr;
    game::ButtonHold* hold = nullptr;
};

TEST_F(ButtonHoldTest, ATapAHoldAndThePressBetweenThatIsNeither) {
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
    EXPECT_TRUE(heard.back() == "hold") << "a finger that slid off taps nothing";
}

TEST_F(ButtonHoldTest, AButtonPopsOutOfViewAndBackIn) {
    auto& show = button->Add<game::ButtonShow>();
    test::Frames(1);
    show.Hide();
    test::Frames(20, 0.02f);
    EXPECT_FALSE(button->ActiveSelf());
    show.Show();
    EXPECT_TRUE(button->ActiveSelf());
    test::Frames(14, 0.02f);
    EXPECT_GT(button->GetTransform().LocalScale().x, 1.1f) << "overshooting";
    test::Frames(20, 0.02f);
    EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 1.0f);
}

} // namespace
