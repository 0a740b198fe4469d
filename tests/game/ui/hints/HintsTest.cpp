/*
 * Exercises three pieces of interface made from templates under a shared canvas: a countdown, the
 * overlay that starts a level on a tap, and the heart that flies into the health row. Simulated
 * frames carry the fades and the flight, so the checks on opacity come after a run of frames,
 * while the countdown's text is read straight after the call that sets it.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/boot/GameManager.h"
#include "game/ui/hints/HearthBoosterAnim.h"
#include "game/ui/hints/TimerPanel.h"
#include "game/ui/hints/TutorialPanel.h"

namespace {

class HintsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = &engine::Object::Create("Interface");
        canvas->Add<engine::RectTransform>();
        canvas->Add<engine::Canvas>().referenceResolution = {1080, 1920};
    }
    engine::Object* canvas = nullptr;
};

TEST_F(HintsTest, TheCountdownShowsFractionsAsTheyAreAndFadesInAndOut) {
    engine::Object& panel = engine::Templates::Instantiate("Ui/TimerPanel", canvas);
    test::Frames(1);
    auto& timer = *panel.Get<game::TimerPanel>();
    // Text and group are held by reference, so the later checks read their current values without
    // finding them again.
    const auto& text = *panel.Find("Time")->Get<engine::Text>();
    const auto& group = *panel.Get<engine::CanvasGroup>();
    timer.StartTimer(30);
    EXPECT_EQ(text.text, "30s");
    test::Frames(20);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    // Whole numbers lose their decimal point and fractions keep the digits they need: 9 gives "9s"
    // and 0.25 gives "0.25s".
    const struct {
        float seconds;
        const char* shown;
    } cases[] = {{12.5f, "12.5s"}, {9, "9s"}, {0.25f, "0.25s"}, {0, "0s"}};
    for (const auto& c : cases) {
        timer.UpdateTimer(c.seconds);
        EXPECT_EQ(text.text, c.shown);
    }
    timer.FinishTimer();
    test::Frames(20);
    EXPECT_FLOAT_EQ(group.alpha, 0);
}

TEST_F(HintsTest, TheStartOverlayTakesTapsUntilTappedAndComesBackForTheNextLevel) {
    int started = 0;
    game::GameManager::OnStartLevel.Add({Listeners(), [&started](int) { ++started; }});
    engine::Object& overlay = engine::Templates::Instantiate("Ui/TutorialPanel", canvas);
    test::Frames(20);
    auto& panel = *game::TutorialPanel::Instance();
    const auto& group = *overlay.Get<engine::CanvasGroup>();
    EXPECT_TRUE(panel.IsShown());
    EXPECT_FLOAT_EQ(group.alpha, 1);
    EXPECT_TRUE(group.blocksTouches);

    // The click has to both raise OnStartLevel and begin the fade; the count of 1 also shows that
    // one tap starts the level just once.
    overlay.Get<engine::Button>()->Click();
    test::Frames(20);
    EXPECT_EQ(started, 1);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_FALSE(group.blocksTouches) << "play goes on under the faded veil";

    // Preparing a level is enough to bring the overlay back; the test makes no call on the panel
    // itself.
    game::GameManager::OnPrepareLevel.Raise(2);
    test::Frames(20);
    EXPECT_TRUE(panel.IsShown());
    EXPECT_FLOAT_EQ(group.alpha, 1);
}

} // namespace

namespace {

// The HUD's health row with its flight overlay, as the boot builds it.
TEST_F(HintsTest, AHealingHeartFliesIntoTheRowPopsAndGoesBackToItsPool) {
    engine::Object& hud = engine::Templates::Instantiate("Ui/Hud", canvas);
    test::Frames(2);
    auto& flight = *hud.Find("HeartFlight")->Get<game::HearthBoosterAnim>();
    int landed = 0;
    flight.PlayAnim(engine::Unowned([&landed] { ++landed; }));
    // Kept in a local because Heart() returns null once the flight has landed, and the parked
    // object is still needed for the later checks.
    engine::Object* heart = flight.Heart();
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(heart->GetTransform().LocalPosition(), game::HearthBoosterAnim::kStart);
    test::Frames(10, 0.05f);
    EXPECT_GT(heart->GetTransform().LocalPosition().y, game::HearthBoosterAnim::kStart.y) << "on its way up";
    // With the 0.5 s before, this makes 2.5 s in all, by which time the heart has landed and run
    // its action.
    test::Frames(40, 0.05f);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(flight.Heart(), nullptr);
    EXPECT_FALSE(heart->ActiveSelf()) << "parked for the next heal";

    // The second flight is given no action, so a count still at 1 afterwards shows that the first
    // flight's action was not kept and run again.
    flight.PlayAnim();
    EXPECT_EQ(flight.Heart(), heart) << "the pooled heart flies again";
    test::Frames(60, 0.05f);
    EXPECT_EQ(landed, 1) << "a flight without an action runs none";
}

} // namespace
