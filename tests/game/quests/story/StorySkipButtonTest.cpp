/*
 * Tests a button that has to be held for two seconds of game time before it calls its skip action.
 * The fixture builds the button with a fill image and a showable component, next to a Sequence
 * that counts its skips. Show hands over the action, Hold and Release play the pointer, and the
 * time scale is put back after each test because it is static.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/quests/story/StorySkipButton.h"
#include "game/ui/showable/ShowableComponent.h"

namespace {

class Sequence final : public engine::Component {
public:
    void Skip() { ++skips; }
    int skips = 0;
};

class StorySkipButtonTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Object& object = engine::Object::Create("Skip");
        object.SetActive(false);
        object.Add<engine::RectTransform>();
        fill = &object.Add<engine::Image>();
        fill->fillAmount = 0;
        button = &object.Add<game::StorySkipButton>();
        button->fillImage = fill;
        button->skipButtonCanvasGroup = object.Add<game::ShowableComponent>();
        object.SetActive(true);
        sequence = &engine::Object::Create("Sequence").Add<Sequence>();
        test::Frames(1);
    }
    void TearDown() override {
        engine::Time::SetScale(1);
        EngineTest::TearDown();
    }
    void Hold(float seconds) {
        button->WhenPointerDown({});
        // Seconds become frames at 60 each, rounded to the nearest: 1.9 gives 114 and 2.1 gives
        // 126. The pointer is still down when this returns.
        test::Frames(int(seconds * 60 + 0.5f));
    }
    void Release() { button->WhenPointerUp({}); }

    engine::Image* fill = nullptr;
    game::StorySkipButton* button = nullptr;
    Sequence* sequence = nullptr;
};

TEST_F(StorySkipButtonTest, ItSkipsOnceAfterTwoFullSecondsOfHolding) {
    button->Show({sequence, &Sequence::Skip});
    Hold(1.9f);
    // 1.9 of 2 seconds is 0.95; the tolerance leaves room for about two frames.
    EXPECT_NEAR(button->Fill(), 0.95f, 0.02f);
    Release();
    test::Frames(1);
    EXPECT_EQ(button->Fill(), 0) << "a release loses the progress";
    Hold(1.9f);
    EXPECT_EQ(sequence->skips, 0) << "the next hold starts again from the beginning";
    // 114 and 7 make 121 frames, one more than the 120 of a full hold.
    test::Frames(7);
    EXPECT_EQ(sequence->skips, 1);
    EXPECT_FALSE(button->IsShow());
    test::Frames(60);
    EXPECT_EQ(sequence->skips, 1) << "hidden at once, so a hold that goes on skips nothing more";

    // Shown again without an action, it keeps the last one.
    button->Show();
    Hold(2.1f);
    EXPECT_EQ(sequence->skips, 2);
}

TEST_F(StorySkipButtonTest, AHiddenOrPausedButtonTracksNothing) {
    Hold(3);
    EXPECT_EQ(button->Fill(), 0);
    // Ends the press made while hidden, so the paused hold below begins with a press of its own.
    Release();
    button->Show({sequence, &Sequence::Skip});
    engine::Time::SetScale(0);
    Hold(3);
    EXPECT_EQ(button->Fill(), 0) << "the hold counts game time";
    EXPECT_EQ(sequence->skips, 0);
}

} // namespace
