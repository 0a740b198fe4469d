/*
 * Tests two scale animations on the button template: the punch that answers a click, and the idle
 * pulse that repeats until stopped. Both are checked by reading the button's scale after a chosen
 * number of frames. Each test also ends by checking that no unexpected error was logged.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/ui/showable/ButtonIdleAnimation.h"
#include "game/ui/showable/ButtonPunch.h"

namespace {

class ButtonPunchTest : public test::EngineTest {};

TEST_F(ButtonPunchTest, QuickClicksSpringOnceToTheEndAndLandWhereTheyStarted) {
    engine::Object& button = engine::Templates::Instantiate("Ui/Button");
    test::Frames(1);
    auto& punch = *button.Get<game::ButtonPunch>();
    int completes = 0;
    punch.OnComplete.Add(engine::Unowned([&completes] { ++completes; }));
    engine::Time::SetScale(0); // presses work in the pause menu too

    button.Get<engine::Button>()->Click();
    // Three frames leave the spring part-way, so the second click lands on a running animation.
    // The two clicks together must complete only once and bring the scale back to 1.
    test::Frames(3);
    EXPECT_NE(button.GetTransform().LocalScale().x, 1.0f);
    button.Get<engine::Button>()->Click();
    EXPECT_TRUE(punch.IsPlayed());
    test::Frames(20);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(punch.IsPlayed());
    EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, 1.0f);
    // The fixture has no TearDown of its own, so the time scale is put back here.
    engine::Time::Reset();
    EXPECT_EQ(engine::Log::UnexpectedErrors(), 0) << engine::Log::LastError();
}

} // namespace

namespace {

class ButtonIdleAnimationTest : public test::EngineTest {};

TEST_F(ButtonIdleAnimationTest, PulsesAfterEachRestAndStopsWhenAsked) {
    engine::Object& button = engine::Templates::Instantiate("Ui/Button");
    button.Add<game::ButtonIdleAnimation>();
    test::Frames(1);
    const auto scale = [&button] { return button.GetTransform().LocalScale().x; };
    // 12 frames are 0.24 s, inside the first swell. With the 50 and 440 that follow, about 10 s
    // have passed and the button still rests; 20 more reach the next pulse.
    test::Frames(12, 0.02f);
    EXPECT_GT(scale(), 1.05f) << "swelling";
    test::Frames(50, 0.02f);
    EXPECT_NEAR(scale(), 1.0f, 1e-4f) << "settled and resting";
    test::Frames(440, 0.02f); // most of the ten-second rest after the first swell
    EXPECT_NEAR(scale(), 1.0f, 1e-4f);
    test::Frames(20, 0.02f);
    EXPECT_GT(scale(), 1.05f) << "the next pulse";

    button.Get<game::ButtonIdleAnimation>()->StopAnim();
    // One second lets a swell in progress settle. The 600 frames after it last 12 s, longer than
    // the rest between pulses, so a pulse that was still scheduled would show.
    test::Frames(50, 0.02f);
    const float stopped = scale();
    test::Frames(600, 0.02f);
    EXPECT_FLOAT_EQ(scale(), stopped);
    EXPECT_EQ(engine::Log::UnexpectedErrors(), 0) << engine::Log::LastError();
}

} // namespace
