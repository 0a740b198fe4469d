/*
 * Drives scripted fingers over a small interface and checks which element is hit and which events
 * follow. Each test builds elements, feeds touches to Input and runs frames so that the pointer
 * code can act on them, then compares the outcome. Coordinates are screen pixels with y growing
 * upward, and an element anchored at the middle of the main canvas is centred on (540, 960).
 * Listener objects append to one shared list, so an expected list fixes the order of events across
 * objects as well as their number. The last test looks through a camera at a canvas standing in
 * the world.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

using engine::Input;
using engine::Vec2;

// Shared by every Listener, so events of different objects end up in one sequence. It outlives a
// single test, which is why SetUp empties it and some tests clear it again between two gestures.
std::vector<std::string> heard;

/// Writes every pointer event it hears as "name.event".
class Listener final : public engine::Component,
                       public engine::PointerDownHandler,
                       public engine::PointerUpHandler,
                       public engine::PointerClickHandler,
                       public engine::PointerEnterHandler,
                       public engine::DragHandler {
public:
    explicit Listener(std::string name) : name_(std::move(name)) {}
    void WhenPointerDown(const engine::PointerEvent& e) override { Say("down", e); }
    void WhenPointerUp(const engine::PointerEvent& e) override { Say("up", e); }
    void WhenPointerClick(const engine::PointerEvent& e) override { Say("click", e); }
    void WhenPointerEnter(const engine::PointerEvent& e) override { Say("enter", e); }
    void WhenPointerExit(const engine::PointerEvent& e) override { Say("exit", e); }
    void WhenBeginDrag(const engine::PointerEvent& e) override { Say("begin", e); }
    void WhenDrag(const engine::PointerEvent& e) override { Say("drag", e); }
    void WhenEndDrag(const engine::PointerEvent& e) override { Say("end", e); }

private:
    void Say(const char* what, const engine::PointerEvent& e) {
        // Finger 0 is written without a suffix and other fingers with their id, so finger 0 gives
        // "button.down" and finger 2 gives "right.down#2".
        heard.push_back(name_ + "." + what + (e.touchId ? "#" + std::to_string(e.touchId) : ""));
    }
    std::string name_;
};

class PointerTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Without this, events heard by an earlier test in the same process would stand at the
        // front of the next expected list.
        heard.clear();
    }
    // Press and release each get a frame of their own, so the down is handled before the up
    // arrives. Enter and down belong to the first frame; up, click and exit to the second.
    static void Tap(Vec2 at, int id = 0) {
        Input::PressFinger(id, at);
        test::Frames(1);
        Input::ReleaseFinger(id, at);
        test::Frames(1);
    }
};

TEST_F(PointerTest, TheTopmostElementIsHitByCanvasOrderThenSiblingOrder) {
    engine::Object& overlay = MakeCanvas("Overlay", 5);
    // low covers x 340 to 740 and high x 440 to 840, both y 760 to 1160; popup covers x 340 to
    // 440, y 910 to 1010. Each probe below is picked from these overlaps: x 400 lies in popup and
    // low, x 500 in low and high, and (370, 800) in low alone because popup starts higher up.
    auto& low = Element(*canvas, "low", {0.5f, 0.5f}, {0, 0}, {400, 400});
    auto& high = Element(*canvas, "high", {0.5f, 0.5f}, {100, 0}, {400, 400});
    auto& popup = Element(overlay, "popup", {0.5f, 0.5f}, {-150, 0}, {100, 100});
    // The last argument leaves out the graphic. The label is centred on (640, 960), where the
    // probe must fall through it to its parent.
    auto& label = Element(high.GetObject(), "label", {0.5f, 0.5f}, {0, 0}, {50, 50}, false);
    EXPECT_EQ(Hit({400, 960}), &popup.GetObject()); // the canvas with the higher order
    EXPECT_EQ(Hit({500, 960}), &high.GetObject());  // the later sibling
    EXPECT_EQ(Hit({370, 800}), &low.GetObject());
    EXPECT_EQ(Hit({640, 960}), &high.GetObject()); // an element without a graphic is not hit
    EXPECT_EQ(Hit({5, 5}), nullptr);
    (void)label;
    // The order is read anew for each query: popup still covers (400, 960), but its canvas now
    // lies beneath the main one, so low wins.
    overlay.Get<engine::Canvas>()->sortingOrder = -1;
    EXPECT_EQ(Hit({400, 960}), &low.GetObject());
}

TEST_F(PointerTest, GroupsMasksAndTransparencyDecideWhatATapReaches) {
    auto& back = Element(*canvas, "back", {0.5f, 0.5f}, {0, 0}, {800, 800});
    auto& window = Element(*canvas, "window", {0.5f, 0.5f}, {0, 0}, {400, 400});
    // inner covers x 490 to 590 and y 1060 to 1460, while window ends at y 1160. So y 1120 is
    // inside both, and y 1250 is inside inner but beyond the mask, with back (up to y 1360) behind
    // it.
    auto& inner = Element(window.GetObject(), "inner", {0.5f, 0.5f}, {0, 300}, {100, 400});
    auto& group = window.GetObject().Add<engine::CanvasGroup>();
    window.GetObject().Add<engine::Mask>();

    EXPECT_EQ(Hit({540, 1120}), &inner.GetObject());
    // The part of the child cut away by the mask is not there to tap: the tap reaches what lies below.
    EXPECT_EQ(Hit({540, 1250}), &back.GetObject());
    // The group speaks for its whole subtree: window and inner both let the tap through, although
    // their own images still accept touches.
    group.blocksTouches = false;
    EXPECT_EQ(Hit({540, 1120}), &back.GetObject());
    group.blocksTouches = true;
    // Unlike the group, this flag concerns one image only. The probe at (400, 900) is therefore
    // inside window but left of inner, which could still be hit.
    window.GetObject().Get<engine::Image>()->raycastTarget = false;
    EXPECT_EQ(Hit({400, 900}), &back.GetObject());
    // Deactivating the parent takes inner out as well, so the point that first hit inner now
    // reaches back.
    window.GetObject().SetActive(false);
    EXPECT_EQ(Hit({540, 1120}), &back.GetObject());
}

TEST_F(PointerTest, AMirroredElementIsStillTappedWhereItIsDrawn) {
    auto& arrow = Element(*canvas, "arrow", {0.5f, 0.5f}, {200, 0}, {200, 100});
    // The pivot sits at the anchored position, x 540 + 200 = 740. Unflipped, the element would
    // cover 740 to 940, which is why a probe at x 800 must now miss.
    arrow.pivot = {0, 0.5f};
    arrow.GetTransform().SetLocalScale({-1, 1, 1});
    // Flipped about its left-edge pivot at x 740, it now covers 540..740.
    EXPECT_EQ(Hit({600, 960}), &arrow.GetObject());
    EXPECT_EQ(Hit({800, 960}), nullptr);
    // Flipped on both axes the rectangle is the same, since the pivot is halfway up: y stays 910
    // to 1010. Two flips also restore the corner winding that one flip reverses, so the hit test
    // has to cope with both windings.
    arrow.GetTransform().SetLocalScale({-1, -1, 1});
    EXPECT_EQ(Hit({700, 990}), &arrow.GetObject());
}

TEST_F(PointerTest, EventsBubbleToTheNearestHandlerAndClicksNeedDownAndUpOnIt) {
    auto& button = Element(*canvas, "button", {0.5f, 0.5f}, {0, 0}, {300, 150});
    button.GetObject().Add<Listener>("button");
    // The icon is what gets hit at the centre, but it has no handler, so the events climb to the
    // button. Under the name "button" they show that the parent received them.
    auto& icon = Element(button.GetObject(), "icon", {0.5f, 0.5f}, {0, 0}, {80, 80});
    Tap({540, 960});
    EXPECT_EQ(heard,
              (std::vector<std::string>{"button.enter", "button.down", "button.up", "button.click", "button.exit"}));
    (void)icon;

    // Down on the button, up away from it: no click.
    heard.clear();
    Input::PressFinger(0, {540, 960});
    test::Frames(1);
    // (100, 100) is outside the button, which covers x 390 to 690 and y 885 to 1035. Leaving it
    // gives the exit before the drag begins, and the button goes on receiving drag, up and end
    // because it took the press. No second exit follows at the release.
    Input::MoveFinger(0, {100, 100});
    test::Frames(1);
    Input::ReleaseFinger(0, {100, 100});
    test::Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"button.enter", "button.down", "button.exit", "button.begin",
                                               "button.drag", "button.up", "button.end"}));
}

TEST_F(PointerTest, SeveralFingersEachReachTheirOwnHandlers) {
    auto& left = Element(*canvas, "left", {0.25f, 0.5f}, {0, 0}, {300, 300});
    auto& right = Element(*canvas, "right", {0.75f, 0.5f}, {0, 0}, {300, 300});
    left.GetObject().Add<Listener>("left");
    right.GetObject().Add<Listener>("right");
    // Both presses fall in the same frame, and their events come out finger by finger, not
    // interleaved: enter and down of finger 1, then those of finger 2.
    Input::PressFinger(1, {270, 960});
    Input::PressFinger(2, {810, 960});
    test::Frames(1);
    // Still on left, whose top edge is at y 1110. The finger starts a drag but is released over
    // the handler it pressed, so left hears a click as well, between up and end.
    Input::MoveFinger(1, {270, 1060});
    test::Frames(1);
    // Finger 2 lifts while finger 1 is still dragging. Its up, click and exit must not end or
    // disturb the other finger's gesture.
    Input::ReleaseFinger(2, {810, 960});
    test::Frames(1);
    Input::ReleaseFinger(1, {270, 1060});
    test::Frames(1);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"left.enter#1", "left.down#1", "right.enter#2", "right.down#2", "left.begin#1",
                                        "left.drag#1", "right.up#2", "right.click#2", "right.exit#2", "left.up#1",
                                        "left.click#1", "left.end#1", "left.exit#1"}));
}

TEST_F(PointerTest, AFingerHeldOnABlockerIsTakenByWhatLiesUnderItOnceTheBlockerGoes) {
    auto& stick = Element(*canvas, "stick", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    stick.GetObject().Add<Listener>("stick");
    engine::Object& overlay = MakeCanvas("Overlay", 5);
    // Covers the whole screen on the canvas with the higher order and has no handler. It swallows
    // the touch, and nothing passes through to the stick below it.
    auto& blackout = Element(overlay, "blackout", {0.5f, 0.5f}, {0, 0}, {1080, 1920});

    Input::PressFinger(0, {540, 960});
    test::Frames(2);
    // Sliding off a blocker that is still there takes nothing.
    Input::MoveFinger(0, {540, 700});
    test::Frames(2);
    EXPECT_TRUE(heard.empty());
    // The finger is neither lifted nor pressed again. One frame after the blocker goes, the stick
    // gets the whole catch-up: enter and down, then begin and drag for the 260 pixels moved
    // meanwhile.
    blackout.GetObject().SetActive(false);
    test::Frames(1);
    // It is taken where it went down and has been dragged since; as no tap, it lifts without a click.
    EXPECT_EQ(heard, (std::vector<std::string>{"stick.enter", "stick.down", "stick.begin", "stick.drag"}));
    Input::ReleaseFinger(0, {540, 700});
    test::Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"stick.enter", "stick.down", "stick.begin", "stick.drag", "stick.up",
                                               "stick.end", "stick.exit"}));

    // A finger held on a handler keeps it, whatever comes to lie over it meanwhile.
    heard.clear();
    Input::PressFinger(1, {540, 960});
    test::Frames(1);
    // The stick hears no exit when it is covered; that comes only after the up. The release then
    // happens with the blackout on top, and no click is reported. As the finger has not moved,
    // there is no begin or end either.
    blackout.GetObject().SetActive(true);
    test::Frames(2);
    Input::ReleaseFinger(1, {540, 960});
    test::Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"stick.enter#1", "stick.down#1", "stick.up#1", "stick.exit#1"}));
}

TEST_F(PointerTest, ButtonsClickOnlyWhileTheyAndTheirGroupsAreInteractable) {
    auto& rect = Element(*canvas, "button", {0.5f, 0.5f}, {0, 0}, {300, 150});
    auto& button = rect.GetObject().Add<engine::Button>();
    int clicks = 0;
    button.OnClick.Add({&button, [&] { ++clicks; }});
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    button.interactable = false;
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    button.interactable = true;
    // Placed on the canvas root, above the button, to show that a group further up switches off
    // the button even while its own flag is on.
    auto& group = canvas->Add<engine::CanvasGroup>();
    group.interactable = false;
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    // The tint is brought up to date as frames run, so one passes before the colour is read.
    test::Frames(1);
    // The greyed look follows the group, and comes back once it allows taps again.
    EXPECT_LT(rect.GetObject().Get<engine::Image>()->color.r, 1.0f);
    group.interactable = true;
    test::Frames(1);
    EXPECT_FLOAT_EQ(rect.GetObject().Get<engine::Image>()->color.r, 1.0f);
    Tap({540, 960});
    EXPECT_EQ(clicks, 2);

    // A toggle flips on each tap and shows its mark while on; setting it quietly tells no one.
    auto& box = Element(*canvas, "toggle", {0.5f, 0.5f}, {0, 400}, {150, 150});
    auto& mark = Element(box.GetObject(), "mark", {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto& toggle = box.GetObject().Add<engine::Toggle>();
    toggle.checkmark = &mark.GetObject();
    // The second argument is whether to notify. The starting state is set to off, so the two taps
    // must report true and then false.
    toggle.SetOn(false, false);
    std::vector<bool> states;
    toggle.OnValueChanged.Add({&toggle, [&](bool on) { states.push_back(on); }});
    Tap({540, 1360});
    Tap({540, 1360});
    // The mark and IsOn() follow this call, but states keeps its two entries.
    toggle.SetOn(true, false);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(mark.GetObject().ActiveSelf());
}

TEST_F(PointerTest, DraggingAListFromAButtonScrollsWithoutPressingIt) {
    // view covers y 660 to 1260. The content hangs from its top edge and is 2000 tall, so it can
    // scroll by 2000 - 600 = 1400, the limit tested at the end. The item's centre is at 1260 - 150
    // = 1110, where the finger goes down.
    auto& view = Element(*canvas, "view", {0.5f, 0.5f}, {0, 0}, {600, 600});
    view.GetObject().Add<engine::Mask>();
    auto& content = Element(view.GetObject(), "content", {0.5f, 1}, {0, 0}, {600, 2000});
    content.pivot = {0.5f, 1};
    auto& scroll = view.GetObject().Add<engine::ScrollView>();
    scroll.content = &content;
    auto& item = Element(content.GetObject(), "item", {0.5f, 1}, {0, -150}, {500, 200});
    auto& button = item.GetObject().Add<engine::Button>();
    int clicks = 0;
    button.OnClick.Add({&button, [&] { ++clicks; }});

    Input::PressFinger(0, {540, 1110});
    test::Frames(1);
    // Ten steps of 30 pixels move the content by 300, one to one with the finger. Spreading them
    // over frames also gives the list a speed to carry on with after the release. The finger ends
    // at y 1410, above the view's top edge, and the drag keeps working out there.
    for (int i = 1; i <= 10; ++i) {
        Input::MoveFinger(0, {540, 1110.0f + 30.0f * i});
        test::Frames(1);
    }
    EXPECT_NEAR(content.anchoredPosition.y, 300, 0.01f);
    Input::ReleaseFinger(0, {540, 1410});
    test::Frames(1);
    EXPECT_EQ(clicks, 0);
    // Inertia carries it on, slowing down, and it comes to rest.
    const float released = content.anchoredPosition.y;
    test::Frames(10);
    EXPECT_GT(content.anchoredPosition.y, released + 50);
    test::Frames(600);
    // Compared exactly: the speed has to become zero, not merely small, or the content would creep
    // on for ever.
    EXPECT_EQ(scroll.Velocity(), Vec2(0));
    const float rest = content.anchoredPosition.y;
    test::Frames(10);
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, rest);
    EXPECT_LE(rest, 1400.01f);
}

TEST_F(PointerTest, PullingPastTheEdgeResistsAndSpringsBack) {
    auto& view = Element(*canvas, "view", {0.5f, 0.5f}, {0, 0}, {600, 600});
    auto& content = Element(view.GetObject(), "content", {0, 1}, {0, 0}, {1200, 1200});
    // With anchor and pivot both at the top left, the rest position is (0, 0). A positive x or a
    // negative y therefore means the content has been pulled away from its edge.
    content.pivot = {0, 1};
    auto& scroll = view.GetObject().Add<engine::ScrollView>();
    scroll.content = &content;
    scroll.horizontal = true;
    Input::PressFinger(0, {540, 960});
    test::Frames(1);
    // Dragging down and right from the top-left rest position pulls past both edges.
    Input::MoveFinger(0, {840, 660});
    test::Frames(1);
    EXPECT_GT(content.anchoredPosition.x, 0);
    EXPECT_LT(content.anchoredPosition.x, 300);
    EXPECT_LT(content.anchoredPosition.y, 0);
    EXPECT_GT(content.anchoredPosition.y, -300);
    // A second finger on the same list does not take it over.
    const float held = content.anchoredPosition.x;
    Input::PressFinger(1, {400, 900});
    test::Frames(1);
    // Moving 300 to the left would shift x visibly if this finger were allowed to drive the list.
    Input::MoveFinger(1, {100, 900});
    test::Frames(1);
    EXPECT_FLOAT_EQ(content.anchoredPosition.x, held);
    Input::ReleaseFinger(1, {100, 900});
    Input::ReleaseFinger(0, {840, 660});
    test::Frames(120);
    EXPECT_NEAR(content.anchoredPosition.x, 0, 0.01f);
    EXPECT_NEAR(content.anchoredPosition.y, 0, 0.01f);
    EXPECT_EQ(scroll.Overshoot(), Vec2(0));
}

TEST_F(PointerTest, SlidersJumpToThePressAndFollowTheDrag) {
    // The track covers x 140 to 940, so the press at 360 is 220 / 800 = 0.275 of the way. The drag
    // to 1000 lies 60 pixels beyond the end and is held at the maximum.
    auto& track = Element(*canvas, "track", {0.5f, 0.5f}, {0, 0}, {800, 100});
    auto& fill = Element(track.GetObject(), "fill", {0, 0}, {0, 0}, {0, 0});
    // With no size of its own the fill spans exactly the area between its anchors: full height,
    // and as wide as anchorMax.x, which the slider sets to the fraction of its range.
    fill.anchorMax = {0, 1};
    auto& slider = track.GetObject().Add<engine::Slider>();
    slider.fill = &fill;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> values;
    slider.OnValueChanged.Add({&slider, [&](float v) { values.push_back(v); }});
    Input::PressFinger(0, {360, 960}); // 2.75 of 10 along, shown as 3
    test::Frames(1);
    Input::MoveFinger(0, {1000, 960}); // past the end
    test::Frames(1);
    Input::ReleaseFinger(0, {1000, 960});
    test::Frames(1);
    // Two entries for three input steps: the release leaves the value unchanged and so reports
    // nothing.
    EXPECT_EQ(values, (std::vector<float>{3, 10}));
    EXPECT_FLOAT_EQ(fill.anchorMax.x, 1);
    // Setting a value from code is clamped to the range just as dragging is: -4 becomes 0.
    slider.SetValue(-4);
    EXPECT_FLOAT_EQ(slider.Value(), 0);
}

TEST_F(PointerTest, TheToolQueriesSeeWhatAPlayerSees) {
    auto& panel = Element(*canvas, "panel", {0.5f, 0.5f}, {0, 0}, {400, 400});
    auto& caption = Element(panel.GetObject(), "caption", {0.5f, 0.5f}, {0, 0}, {300, 100}, false);
    auto& text = caption.GetObject().Add<engine::Text>();
    text.text = "<color=#ffcc00>Play</color>";
    // The hint is centred 500 above the panel's middle, at y 1410 to 1510, while the panel ends at
    // 1160. The mask added below cuts it away entirely, so it must not be listed.
    auto& hiddenText = Element(panel.GetObject(), "hint", {0.5f, 0.5f}, {0, 500}, {300, 100}, false);
    hiddenText.GetObject().Add<engine::Text>().text = "cut away";
    panel.GetObject().Add<engine::Mask>();
    const auto texts = engine::Ui::VisibleTexts();
    ASSERT_EQ(texts.size(), 1u);
    // The colour markup is gone: the query returns the words as displayed.
    EXPECT_EQ(texts[0].text, "Play");
    EXPECT_EQ(texts[0].rect, caption.ScreenRect());
    // Text does not stop taps unless asked to, so a tap on a caption reaches its panel.
    EXPECT_EQ(Hit({540, 960}), &panel.GetObject());
    // Full transparency on the group hides the texts beneath it, although the objects remain
    // active.
    panel.GetObject().Add<engine::CanvasGroup>().alpha = 0;
    EXPECT_TRUE(engine::Ui::VisibleTexts().empty());
}

} // namespace

namespace {

class WorldCanvasTest : public test::UiTest {};

TEST_F(WorldCanvasTest, AWorldCanvasIsTappedWhereTheMainCameraSeesIt) {
    engine::Object& eye = engine::Object::Create("Camera");
    // The camera looks along positive z, so from z -10 it faces the board, which stays at the
    // origin.
    eye.GetTransform().SetPosition({0, 0, -10});
    eye.Add<engine::Camera>();
    engine::Object& board = engine::Object::Create("Board");
    board.Add<engine::RectTransform>();
    auto& sign = board.Add<engine::Canvas>();
    sign.space = engine::CanvasSpace::World;
    // 200 by 100 units at 0.01 metres each make a board of 2 by 1 metres, which the plate fills.
    sign.worldSize = {200, 100};
    sign.metresPerUnit = 0.01f;
    auto& plate = Element(board, "plate", {0.5f, 0.5f}, {0, 0}, {200, 100});
    // A two-metre plate at the middle of the view, ten metres ahead.
    const engine::PixelRect rect = plate.ScreenRect();
    EXPECT_NEAR((rect.min.x + rect.max.x) * 0.5f, 540, 0.5f);
    EXPECT_NEAR((rect.min.y + rect.max.y) * 0.5f, 960, 0.5f);
    EXPECT_GT(rect.max.x - rect.min.x, 50);
    EXPECT_EQ(Hit({540, 960}), &plate.GetObject());
    // From z 10 the board is behind the camera. Its centre would still project onto the middle of
    // the screen if the sign of the depth were ignored, so this must be a miss.
    eye.GetTransform().SetPosition({0, 0, 10});
    EXPECT_EQ(Hit({540, 960}), nullptr);
}

} // namespace
