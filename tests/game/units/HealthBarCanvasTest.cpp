/*
 * Checks a health bar drawn on a canvas, first fed by hand and then following a fighter's health.
 * The first fixture pushes values through SetMaxValue and UpdateValue; the second binds a health
 * component and changes only that. The count text changes within the call, while the fill and the
 * fading take several frames, so tests run frames before they read a settled fill or alpha. Both
 * fixtures wire the bar's fields first and run one frame at the end of SetUp.
 */
#include <gtest/gtest.h>

#include "../combat/CombatFixture.h"
#include "Support.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/showable/ShowableComponent.h"
#include "game/units/visuals/HealthBarCanvas.h"

namespace {

using game::HealthBarCanvas;

// A bar with a fill and a count, hidden as a scene would author it.
class HealthBarCanvasTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        engine::Object& object = engine::Object::Create("Bar");
        object.Add<engine::RectTransform>();
        showable = &object.Add<game::ShowableComponent>();
        // Starts invisible, so a bar that shows later was shown by the code under test and not by
        // its default state.
        showable->CanvasGroup().alpha = 0;
        engine::Object& fill = engine::Object::Create("Fill", &object);
        fill.Add<engine::RectTransform>();
        engine::Object& count = engine::Object::Create("Count", &object);
        count.Add<engine::RectTransform>();
        bar = &object.Add<HealthBarCanvas>();
        bar->showable = showable;
        bar->fillImage = &fill.Add<engine::Image>();
        bar->countText = &count.Add<engine::Text>();
        test::Frames(1);
    }
    float Fill() const { return bar->fillImage->fillAmount; }
    const std::string& Count() const { return bar->countText->text; }

    game::ShowableComponent* showable = nullptr;
    HealthBarCanvas* bar = nullptr;
};

TEST_F(HealthBarCanvasTest, TheCountRoundsHalvesToEven) {
    bar->SetMaxValue(100);
    EXPECT_EQ(Count(), "100");
    // The two halves tell the rounding apart: 36.5 goes down to 36 and 37.5 up to 38, where
    // rounding halves up would give 37 and 38. The text is read without running a frame.
    for (const auto& [value, text] : {std::pair{37.2f, "37"}, {36.5f, "36"}, {37.5f, "38"}, {0.4f, "0"}}) {
        bar->UpdateValue(value);
        EXPECT_EQ(Count(), text) << value;
    }
}

TEST_F(HealthBarCanvasTest, TheFillSlidesOnRealTimeAndALossShowsTheBar) {
    bar->SetMaxValue(80);
    test::Frames(20, 0.02f);
    EXPECT_FLOAT_EQ(Fill(), 1);
    EXPECT_FALSE(showable->IsShow()) << "a full bar stays hidden";

    // Stops scaled time, so the fill can reach its goal only if the slide counts real time.
    engine::Time::SetScale(0);
    // Two changes in a row aim first at 20/80 = 0.25 and then at 40/80 = 0.5; the second has to
    // replace the first slide, not queue behind it.
    bar->UpdateValue(20);
    bar->UpdateValue(40);
    EXPECT_TRUE(showable->IsShow());
    // Five frames are 0.1 seconds. Halfway from 1 to 0.5 is 0.75, with 0.06 allowed for where a
    // frame falls; ten more frames take it past the end.
    test::Frames(5, 0.02f);
    EXPECT_NEAR(Fill(), 1 - 0.5f * 0.5f, 0.06f) << "halfway through its slide, paused or not";
    test::Frames(10, 0.02f);
    EXPECT_FLOAT_EQ(Fill(), 0.5f) << "the later value wins";
    // The scale is global to the engine, so it is put back for whatever runs next.
    engine::Time::SetScale(1);
}

TEST_F(HealthBarCanvasTest, OnlyADeathHidesABarThatAlwaysShows) {
    bar->SetMaxValue(10);
    bar->UpdateValue(4);
    test::Frames(20, 0.02f);
    bar->alwaysShow = true;
    // The second argument says whether the owner died: false is ignored by a bar that always
    // shows, while true below hides it in spite of alwaysShow.
    bar->Hide(0, false);
    test::Frames(20, 0.02f);
    EXPECT_TRUE(showable->IsShow());
    EXPECT_EQ(showable->CanvasGroup().alpha, 1);
    bar->Hide(0, true);
    test::Frames(20, 0.02f);
    EXPECT_FALSE(showable->IsShow());
    EXPECT_EQ(showable->CanvasGroup().alpha, 0);
}

TEST_F(HealthBarCanvasTest, ItLiesFlatToTheCamera) {
    engine::Object& view = engine::Object::Create("Camera");
    // The camera is both raised and turned to the side, so a bar that copied only its pitch or
    // only its heading would fail.
    view.GetTransform().SetPosition(engine::Vec3(0, 10, -8));
    view.GetTransform().LookAt(engine::Vec3(3, 0, 2));
    view.Add<engine::Camera>();
    test::Frames(1);
    EXPECT_LT(glm::distance(bar->GetTransform().Forward(), view.GetTransform().Forward()), 1e-4f);
    // Forward alone would leave the roll open; together with up it fixes the whole rotation.
    EXPECT_LT(glm::distance(bar->GetTransform().Up(), view.GetTransform().Up()), 1e-4f);
}

// A king's banner over his head, following his health from its start.
class FollowingBarTest : public test::CombatTest {
protected:
    static constexpr int kKing = 5150;
    void SetUp() override {
        test::CombatTest::SetUp();
        Entity(kKing, {{1, 40, 0}});
        king = Make(kKing, game::HealthType::Enemy, "King");
        engine::Object& object = engine::Object::Create("Banner", king.object);
        object.Add<engine::RectTransform>();
        showable = &object.Add<game::ShowableComponent>();
        showable->CanvasGroup().alpha = 0;
        engine::Object& count = engine::Object::Create("Count", &object);
        count.Add<engine::RectTransform>();
        bar = &object.Add<HealthBarCanvas>();
        bar->showable = showable;
        bar->countText = &count.Add<engine::Text>();
        // No maximum is set by hand: the bar takes 40 from the bound health, which is in place
        // before the first frame.
        bar->health = king.health;
        test::Frames(1);
    }

    test::Fighter king;
    game::ShowableComponent* showable = nullptr;
    HealthBarCanvas* bar = nullptr;
};

TEST_F(FollowingBarTest, TheFirstBlowShowsItADeathHidesItAndARespawnFillsItAgain) {
    EXPECT_EQ(bar->MaxValue(), 40);
    EXPECT_EQ(bar->countText->text, "40");
    EXPECT_FALSE(showable->IsShow()) << "a king at full health shows no banner yet";
    king.health->ChangeHealth(-15, nullptr);
    EXPECT_TRUE(showable->IsShow());
    EXPECT_EQ(bar->countText->text, "25");
    // Far more than the 25 left, so this kills him; the 30 frames give the bar time to fade out.
    king.health->ChangeHealth(-100, nullptr);
    test::Frames(30, 0.02f);
    EXPECT_FALSE(showable->IsShow()) << "gone with him";
    // The death state is lifted before the health is refilled, and the bar follows back to 40
    // without a frame being run.
    king.health->SetDeathState(false);
    king.health->RestoreHealth();
    EXPECT_EQ(bar->CurrentValue(), 40);
    EXPECT_EQ(bar->countText->text, "40");
}

} // namespace
