/*
 * Tests how a panel fades in and out through its CanvasGroup, when it accepts taps, and when its
 * callbacks run. Time scale is zero throughout, so the fades must advance on real time. Frames of
 * 0.02 s turn frame counts into durations.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/showable/ShowableComponent.h"

namespace {

using game::ShowableComponent;

class ShowableComponentTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Object& panel = engine::Object::Create("Panel");
        group = &panel.Add<engine::CanvasGroup>();
        // The group is made transparent before the component is added, so the panel starts out
        // hidden.
        group->alpha = 0;
        showable = &panel.Add<ShowableComponent>();
        engine::Time::SetScale(0); // panels fade while the game is paused
    }
    void TearDown() override {
        engine::Time::Reset();
        EngineTest::TearDown();
    }
    engine::CanvasGroup* group = nullptr;
    ShowableComponent* showable = nullptr;
};

TEST_F(ShowableComponentTest, FadesOnRealTimeAndTakesTapsOnlyWhileShown) {
    int shown = 0;
    showable->Show(engine::Unowned([&shown] { ++shown; }));
    EXPECT_TRUE(group->interactable && group->blocksTouches) << "tappable from the start of the fade";
    // 0.16 s is past the middle of the fade but not at its end; after 0.36 s it is complete and
    // the callback has run.
    test::Frames(8, 0.02f);
    EXPECT_GT(group->alpha, 0.5f);
    EXPECT_LT(group->alpha, 1);
    test::Frames(10, 0.02f);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_EQ(shown, 1);
    showable->Show(engine::Unowned([&shown] { ++shown; }));
    test::Frames(20, 0.02f);
    EXPECT_EQ(shown, 1) << "showing a shown panel does nothing";

    showable->Hide(0.0f);
    // Without a delay, taps are refused as soon as Hide is called, while the panel is still
    // visible.
    EXPECT_FALSE(group->interactable || group->blocksTouches);
    test::Frames(20, 0.02f);
    EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST_F(ShowableComponentTest, ADelayedHideStaysTappableAndAShowDropsIt) {
    showable->ShowImmediately();
    int hidden = 0;
    showable->Hide(engine::Unowned([&hidden] { ++hidden; }), 0.25f, 0.5f);
    // IsShow turns false at once, though the panel stays tappable: after 0.4 s the half-second
    // delay is still running.
    EXPECT_FALSE(showable->IsShow());
    test::Frames(20, 0.02f);
    EXPECT_TRUE(group->interactable);
    showable->Show();
    // 1.2 s is longer than the delay and fade together, 0.75 s, so a hide that Show had failed to
    // drop would have finished by now.
    test::Frames(60, 0.02f);
    EXPECT_EQ(hidden, 0);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->interactable);

    showable->Hide(engine::Unowned([&hidden] { ++hidden; }), 0.25f, 0.5f);
    test::Frames(60, 0.02f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(group->interactable);
    showable->HideImmediately();
    showable->Hide(engine::Unowned([&hidden] { ++hidden; }));
    EXPECT_EQ(hidden, 1) << "a hidden, transparent panel is not hidden again";
}

} // namespace
