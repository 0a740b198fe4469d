/*
 * Runs the tip popup and the counting label through simulated frames and reads back their scale
 * and text. Time passes only in test::Frames, so a wait is the frame count times the step.
 * TearDown resets the clock because the first test leaves the time scale at 0.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/hud/CountIncreaseTextAnim.h"
#include "game/ui/notifications/Tip.h"

namespace {

class TipTest : public test::EngineTest {
protected:
    void TearDown() override {
        engine::Time::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(TipTest, ATipPopsUpWithItsMessageAndGoesOnItsOwnWhilePaused) {
    engine::Object& tip = engine::Templates::Instantiate("Ui/Tip");
    test::Frames(1);
    engine::Time::SetScale(0);
    tip.Get<game::Tip>()->Show(game::TipType::None);
    EXPECT_FLOAT_EQ(tip.GetTransform().LocalScale().x, 0) << "no message, no tip";

    tip.Get<game::Tip>()->Show(game::TipType::LoadingAd);
    EXPECT_EQ(tip.Find("Text")->Get<engine::Text>()->text, "Loading ad...");
    // These 30 frames make 0.6 s with the time scale at 0, so the growth has to run on unscaled
    // time.
    test::Frames(30, 0.02f);
    EXPECT_GT(tip.GetTransform().LocalScale().x, 0.9f);
    test::Frames(100, 0.02f);
    EXPECT_FLOAT_EQ(tip.GetTransform().LocalScale().x, 0);
}

TEST_F(TipTest, ACountRunsToItsNewValueAndAnotherRunReplacesIt) {
    engine::Object& object = engine::Templates::Instantiate("Ui/Label");
    auto& count = object.Add<game::CountIncreaseTextAnim>();
    test::Frames(1);
    count.PlayAnim(10, 50, 1);
    test::Frames(30, 0.02f);
    const int halfway = std::stoi(object.Get<engine::Text>()->text);
    EXPECT_GT(halfway, 30) << "easing out: past the middle at half time";
    EXPECT_LT(halfway, 50);
    // The first run is 0.6 s into its 1 s; left alive, it would end by writing 50 over the 20.
    count.PlayAnim(50, 20, 0.5f);
    test::Frames(40, 0.02f);
    EXPECT_EQ(object.Get<engine::Text>()->text, "20");
}

} // namespace
