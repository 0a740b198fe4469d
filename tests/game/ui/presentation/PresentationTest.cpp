/*
 * Steps small presentation components through fixed frames and reads back the scale, alpha,
 * rotation and active flags they leave on their objects. Scenes are built in code, with fields set
 * before the component first uses them, and a single frame is often run first so that the
 * component has started before timing counts. Expected values are worked out from frame count
 * times step, so changing either one moves the moment being checked. The fade and pause checks go
 * through static calls, which makes their order within the test matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Support.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/time/PauseManager.h"
#include "game/ui/presentation/DelayShow.h"
#include "game/ui/presentation/ExclamationAnimation.h"
#include "game/ui/presentation/FadeAction.h"
#include "game/ui/presentation/ImageGlowAnimation.h"
#include "game/ui/presentation/LevitationAnimation.h"
#include "game/ui/presentation/ObjectSwitcher.h"
#include "game/ui/presentation/Rotate360Component.h"
#include "game/ui/presentation/ShowOneByOneAnim.h"
#include "game/ui/presentation/ShowWorldElements.h"
#include "game/ui/presentation/StagesView.h"
#include "game/ui/presentation/TapToContinueScaleAnim.h"

namespace {

class PresentationTest : public test::EngineTest {};

TEST_F(PresentationTest, StaggeredItemsStartATenthApartAndReportWhenSettled) {
    engine::Object& window = engine::Object::Create("Offer");
    auto& reveal = window.Add<game::ShowOneByOneAnim>();
    // An item that never reports keeps -1, which puts its time before start and fails the check
    // below.
    std::vector<double> shownAt(4, -1);
    for (int i = 0; i < 4; ++i) {
        auto& item = engine::Object::Create("Item" + std::to_string(i), &window).Add<game::ShowOneByOneItem>();
        // The index is captured by value because the loop is over by the time the callback runs;
        // shownAt is captured by reference and outlives the frames that fill it.
        item.OnShow.Add({&window, [&shownAt, i] { shownAt[i] = engine::Time::RealNow(); }});
        reveal.containers.emplace_back(&item);
    }
    test::Frames(1, 0.01f);
    EXPECT_EQ(reveal.containers[0]->GetTransform().LocalScale().x, 0.0f) << "items start shrunk away";

    const double start = engine::Time::RealNow();
    reveal.Show();
    test::Frames(15, 0.01f); // 0.15 s: the first grows, the second has barely begun, the others wait
    EXPECT_GT(reveal.containers[0]->GetTransform().LocalScale().x, 0.1f);
    EXPECT_EQ(reveal.containers[2]->GetTransform().LocalScale().x, 0.0f);
    // Brings the total to 1.15 s. By the formula below the items report at 0.55, 0.65, 0.75 and
    // 0.85 s, so the last has 0.3 s to spare, and the tolerance of 0.03 is three frames.
    test::Frames(100, 0.01f);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(shownAt[i] - start, 0.1 * (i + 1) + 0.45, 0.03) << i;
        EXPECT_NEAR(reveal.containers[i]->GetTransform().LocalScale().x, 1.0f, 1e-4f);
    }
    reveal.Hide();
    test::Frames(40, 0.01f);
    EXPECT_NEAR(reveal.containers[3]->GetTransform().LocalScale().x, 0.0f, 1e-4f);
}

TEST_F(PresentationTest, WorldElementsPopAndHideUnlessAlwaysShown) {
    for (bool alwaysShow : {false, true}) {
        engine::Object& holder = engine::Object::Create("Building");
        engine::Object& panel = engine::Object::Create("Panel", &holder);
        auto& elements = holder.Add<game::ShowWorldElements>();
        elements.containers.emplace_back(&panel);
        elements.alwaysShow = alwaysShow;
        panel.SetActive(false);
        elements.Show();
        EXPECT_EQ(panel.ActiveSelf(), !alwaysShow) << "an always-shown container is left as the scene has it";
        // Needed for the always-shown case, where Show has left the panel off; in the other case
        // it is already on and this changes nothing.
        panel.SetActive(true);
        test::Frames(30, 0.02f);
        EXPECT_NEAR(panel.GetTransform().LocalScale().x, 1.0f, 1e-4f);
        elements.Hide();
        test::Frames(30, 0.02f);
        EXPECT_NEAR(panel.GetTransform().LocalScale().x, 0.0f, 1e-4f);
        // Both kinds shrink to nothing, but only the ordinary container is also switched off.
        EXPECT_EQ(panel.ActiveSelf(), alwaysShow);
    }
}

TEST_F(PresentationTest, StagesShowFromTheStageOnOrAloneAndTheEffectMarksOnlyRealChanges) {
    struct Case {
        bool single;
        int stage;
        std::vector<bool> active;
    };
    // Without single, a child is active when its index is at least the stage, so stage 2 leaves
    // only the third. With single, the index must equal the stage, so stage 1 leaves only the
    // second.
    for (const Case& c : {Case{false, 0, {true, true, true}}, Case{false, 2, {false, false, true}},
                          Case{true, 1, {false, true, false}}}) {
        engine::Object& model = engine::Object::Create("Model");
        for (const char* name : {"Scaffold", "Walls", "Roof"}) engine::Object::Create(name, &model);
        auto& view = model.Add<game::StagesView>();
        view.single = c.single;
        view.SetStage(c.stage);
        std::vector<bool> active;
        for (engine::Object* child : model.Children()) active.push_back(child->ActiveSelf());
        EXPECT_EQ(active, c.active) << c.single << " " << c.stage;
        // The highest stage is the last child's index: three children give 2.
        EXPECT_EQ(view.MaxStage(), 2);
    }

    engine::Object& model = engine::Object::Create("Bed");
    // The three share one name, so the view can tell them apart only by their order.
    for (int i = 0; i < 3; ++i) engine::Object::Create("Stage", &model);
    auto& puff = engine::Object::Create("Puff").Add<engine::ParticleSystem>();
    auto& view = model.Add<game::StagesView>();
    view.changeStageParticle = &puff;
    view.SetStage(0);
    EXPECT_FALSE(puff.IsPlaying()) << "the first stage is no change";
    view.SetStage(0);
    EXPECT_FALSE(puff.IsPlaying());
    // Goes from stage 0 to 2, the first real change in this part and so the first to play the
    // effect.
    view.SetMaxStage(true);
    EXPECT_TRUE(puff.IsPlaying());
    EXPECT_EQ(view.CurrentStage(), 2);
    test::Frames(30, 0.02f);
    EXPECT_NEAR(model.GetTransform().LocalScale().x, 1.0f, 1e-3f) << "the bump ends where it began";
}

TEST_F(PresentationTest, FadesCalledTogetherPlayOnceAndRunEveryActionAtBlackInOrder) {
    engine::Object& overlay = engine::Object::Create("Overlay");
    auto& image = overlay.Add<engine::Image>();
    auto& fade = overlay.Add<game::FadeAction>();
    fade.fadeImage = &image;
    // Fade is called without naming an overlay, so the component has to be up and started before
    // the first call.
    test::Frames(1);

    std::vector<std::string> ran;
    std::vector<float> alphaThen;
    game::FadeAction::Fade({&overlay, [&] {
                                ran.push_back("first");
                                alphaThen.push_back(image.color.a);
                                EXPECT_FALSE(game::PauseManager::IsPause()) << "the game runs again for the action";
                            }});
    EXPECT_TRUE(game::PauseManager::IsPause());
    test::Frames(5, 0.02f);
    // Comes 0.1 s into the first fade, before black, so it joins the waiting actions instead of
    // starting a fade of its own. Its throw must not keep the third from running.
    game::FadeAction::Fade({&overlay, [&] {
                                ran.push_back("second");
                                throw std::runtime_error("a broken action");
                            }});
    game::FadeAction::Fade({&overlay, [&] { ran.push_back("third"); }});
    // Set before the frames in which the throwing action runs and its error is logged.
    engine::Log::ExpectErrors(1);
    test::Frames(15, 0.02f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third"}));
    // Stops the test if the first action did not run exactly once; reading alphaThen[0] from an
    // empty vector would be undefined.
    ASSERT_EQ(alphaThen.size(), 1u);
    EXPECT_NEAR(alphaThen[0], 1.0f, 1e-4f);
    // At 0.4 s the actions are done and the fade no longer counts as running; the image gets
    // another 0.3 s below to clear.
    EXPECT_FALSE(game::FadeAction::IsFadeNow());
    test::Frames(15, 0.02f);
    EXPECT_NEAR(image.color.a, 0.0f, 1e-4f);
    EXPECT_FALSE(game::PauseManager::IsPause());
}

TEST_F(PresentationTest, SpinnersTurnForEverAndAFixedChildKeepsItsWorldRotation) {
    engine::Object& coin = engine::Object::Create("Coin");
    coin.SetActive(false); // so that the speed is set before it starts, as content sets it
    coin.Add<game::Rotate360Component>().rotationSpeed = 2;
    engine::Object& label = engine::Object::Create("Label", &coin);
    label.Add<game::IgnoreRotate>();
    coin.SetActive(true);
    const auto facing = [](const engine::Object& object) { return object.GetTransform().Forward(); };
    // Starts the spin almost without turning it: at half a turn a second, 0.0001 s is 0.018
    // degrees.
    test::Frames(1, 0.0001f);
    // At this setting a whole turn takes 2 s. The first second brings forward z from 1 to -1, and
    // the two further turns bring it back to -1. As z is the cosine of the angle turned, a
    // tolerance of 0.02 allows about 11 degrees.
    for (float seconds : {1.0f, 2.0f, 2.0f}) {
        test::Frames(static_cast<int>(seconds / 0.02f), 0.02f);
        // Half a turn after 1 s, whole turns after each further 2 s: the loop carries on past 360 degrees.
        EXPECT_NEAR(facing(coin).z, -1.0f, 0.02f) << seconds;
        EXPECT_NEAR(facing(label).z, 1.0f, 1e-3f) << "the label does not turn with its coin";
    }
    coin.SetActive(false);
    coin.SetActive(true);
    // The coin faced -1 before it was switched off, and no frame runs in between, so the reset has
    // to happen on enabling itself.
    EXPECT_NEAR(facing(coin).z, 1.0f, 1e-3f) << "enabled again, it starts from no rotation";
}

TEST_F(PresentationTest, ASwitcherLeavesExactlyOneVariantShown) {
    engine::Object& prop = engine::Object::Create("Crate");
    auto& switcher = prop.Add<game::ObjectSwitcher>();
    for (int i = 0; i < 4; ++i) switcher.objectsToSwitch.emplace_back(&engine::Object::Create("Variant", &prop));
    test::Frames(1);
    int shown = 0;
    // Adds each flag as 0 or 1. Only the count is checked, so the test holds whichever variant the
    // switcher keeps.
    for (engine::Object* variant : prop.Children()) shown += variant->ActiveSelf();
    EXPECT_EQ(shown, 1);
}

TEST_F(PresentationTest, TheAttentionSignBouncesOnlyWhileStarted) {
    engine::Object& sign = engine::Object::Create("Sign");
    auto& sprite = sign.Add<engine::SpriteRenderer>();
    auto& bounce = sign.Add<game::ExclamationAnimation>();
    bounce.spriteRenderer = &sprite;
    bounce.StartAnimation();
    // Started twice on purpose: the single StopAnimation below must still end all the motion.
    bounce.StartAnimation();
    EXPECT_TRUE(sprite.Enabled());
    // Over 6 s the sign must have jolted at least twice; sampling finds it away from its rest size.
    bool moved = false;
    for (int i = 0; i < 300; ++i) {
        test::Frames(1, 0.02f);
        moved |= std::abs(sign.GetTransform().LocalScale().x - 1.0f) > 0.01f;
    }
    EXPECT_TRUE(moved);
    bounce.StopAnimation();
    EXPECT_FALSE(sprite.Enabled());
    EXPECT_FALSE(bounce.IsAnimationNow());
    // Gives a jolt already under way 2 s to finish before the rest size is taken, then watches 3 s
    // more for a new one.
    test::Frames(100, 0.02f);
    const engine::Vec3 rest = sign.GetTransform().LocalScale();
    test::Frames(150, 0.02f);
    EXPECT_EQ(sign.GetTransform().LocalScale(), rest) << "stopped: no further jolts";

    engine::Object& standing = engine::Object::Create("Standing sign");
    auto& fromStart = standing.Add<game::ExclamationAnimation>();
    // Set after Add but before the first frame, which is when the sign starts itself, with no
    // StartAnimation call and no sprite assigned.
    fromStart.fromStart = true;
    test::Frames(1);
    EXPECT_TRUE(fromStart.IsAnimationNow()) << "a sign that is up from the moment it starts";
}

} // namespace

namespace {

// A delayed panel takes taps 0.7 s after it is asked, and a hide before then keeps it untappable; the breathing
// glow and the floating title follow their beat; the pulse stands still while its object is off.
TEST_F(PresentationTest, DelayedPanelsGlowsFloatsAndPulses) {
    engine::Object& panel = engine::Object::Create("Offer");
    auto& delayed = panel.Add<game::DelayShow>();
    delayed.delayTime = 0.5f;
    test::Frames(1);
    // The test adds no CanvasGroup itself; the panel has one because of DelayShow.
    auto& group = *panel.Get<engine::CanvasGroup>();
    EXPECT_EQ(group.alpha, 0);
    delayed.Show();
    // 0.6 s less the 0.5 s delay leaves 0.1 s of fading, hence an alpha near 0.1.
    test::Frames(60, 0.01f);
    EXPECT_NEAR(group.alpha, 0.1f, 0.02f) << "the fade starts after the delay";
    EXPECT_FALSE(group.blocksTouches);
    test::Frames(20, 0.01f);
    EXPECT_TRUE(group.interactable) << "taps count 0.7 s after the call";
    delayed.Show();
    // Hiding straight after Show must also cancel the pending switch to tappable; the 1 s that
    // follows runs well past the 0.7 s mark.
    delayed.Hide();
    test::Frames(100, 0.01f);
    EXPECT_FALSE(group.interactable);
    EXPECT_NEAR(group.alpha, 0, 1e-4f);

    engine::Object& glowObject = engine::Object::Create("Glow");
    auto& glow = glowObject.Add<engine::Image>();
    glow.color.a = 0;
    glowObject.Add<game::ImageGlowAnimation>();
    engine::Object& title = engine::Object::Create("Title");
    auto& rect = title.Add<engine::RectTransform>();
    // Starts away from zero, so the check below shows that the rise is added to the title's own
    // place.
    rect.anchoredPosition = {0, 100};
    title.Add<game::LevitationAnimation>();
    engine::Object& call = engine::Object::Create("Tap to start");
    call.Add<game::TapToContinueScaleAnim>();
    test::Frames(1, 0.01f);
    // The glow, the title and the pulse share these frames. The glow is at its high after 0.75 s
    // and at its low 0.5 s later, while the title's beat is read only after the last batch.
    test::Frames(75, 0.01f);
    EXPECT_NEAR(glow.color.a, game::ImageGlowAnimation::kHighAlpha, 0.01f);
    test::Frames(50, 0.01f);
    EXPECT_NEAR(glow.color.a, game::ImageGlowAnimation::kLowAlpha, 0.01f);
    test::Frames(150, 0.01f); // 1.25 s to settle, 1.5 s up
    EXPECT_NEAR(rect.anchoredPosition.y, 100 + game::LevitationAnimation::kRise, 1.0f);

    const float before = call.GetTransform().LocalScale().x;
    EXPECT_GT(before, 1.0f);
    call.SetActive(false);
    test::Frames(30, 0.01f);
    call.SetActive(true);
    // Read with no frame after switching back on, so a pulse that restarted or skipped ahead on
    // enabling would show here.
    EXPECT_FLOAT_EQ(call.GetTransform().LocalScale().x, before) << "paused while off";
}

} // namespace
