/*
 * Plays frames by hand to follow a hint from hidden, through the strokes of its hand, to its end
 * once the hero walks. The walking test is one sequence in which the time played and the hero's
 * position add up from check to check. The other test shows the hint in a scene that has no hero.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/joystick/JoystickTutorial.h"
#include "game/ui/showable/ShowableComponent.h"

namespace {

using game::JoystickTutorial;

// The hint with its hand, shown as the scene authors it: fully opaque until it starts.
class JoystickTutorialTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        engine::Object& object = engine::Object::Create("Hint");
        object.Add<engine::RectTransform>();
        showable = &object.Add<game::ShowableComponent>();
        engine::Object& hand = engine::Object::Create("Hand", &object);
        hand.Add<engine::RectTransform>();
        hint = &object.Add<JoystickTutorial>();
        hint->showable = showable;
        hint->hand = &hand.GetTransform();
        test::Frames(1);
    }
    engine::Transform& Hero() {
        // The hero is made on the first call and reused afterwards. SetUp leaves him out, so a
        // test that never calls this runs without one.
        if (!hero) hero = &engine::Object::Create("Player").Add<game::PlayerBackPack>().GetObject();
        return hero->GetTransform();
    }
    float Alpha() const { return showable->CanvasGroup().alpha; }

    game::ShowableComponent* showable = nullptr;
    JoystickTutorial* hint = nullptr;
    engine::Object* hero = nullptr;
};

TEST_F(JoystickTutorialTest, TheHandStrokesUntilTheHeroFirstWalks) {
    EXPECT_EQ(Alpha(), 0) << "hidden from the start";
    Hero().SetPosition(engine::Vec3(2, 0, 3));
    hint->Show();
    test::Frames(30, 1.0f / 60);
    EXPECT_EQ(Alpha(), 1);
    // 30 frames of 1/60 s make 0.5 s of a 0.9 s stroke, so the hand should be about 0.56 of the
    // way up, give or take 2 units.
    EXPECT_NEAR(hint->hand->LocalPosition().y, JoystickTutorial::HAND_HEIGHT * 0.5f / 0.9f, 2);
    test::Frames(60, 1.0f / 60);
    EXPECT_LT(hint->hand->LocalPosition().y, JoystickTutorial::HAND_HEIGHT) << "the stroke plays back";

    // This is about 0.07 from where the hero stood at Show, and the next position is 0.2 from it.
    // The distance that counts as a walk lies between the two.
    Hero().SetPosition(engine::Vec3(2.05f, 0, 3.05f));
    test::Frames(2);
    EXPECT_TRUE(hint->IsWork()) << "a shuffle on the spot is not a walk";
    Hero().SetPosition(engine::Vec3(2.2f, 0, 3));
    test::Frames(1);
    EXPECT_FALSE(hint->IsWork());
    EXPECT_EQ(Alpha(), 0) << "gone at once, not faded";
    const float handAt = hint->hand->LocalPosition().y;
    test::Frames(30, 1.0f / 60);
    EXPECT_EQ(hint->hand->LocalPosition().y, handAt) << "the stroke stops with it";
    EXPECT_EQ(Alpha(), 0);
}

TEST_F(JoystickTutorialTest, WithoutAHeroNothingShows) {
    hint->Show();
    test::Frames(30, 1.0f / 60);
    EXPECT_FALSE(hint->IsWork());
    EXPECT_EQ(Alpha(), 0);
}

} // namespace
