/*
 * Puts made-up SDL events into the queue and checks what becomes of them: touches in Input, focus
 * and pause calls on a component, and the state that Window::Pump returns. The order matters: an
 * event is pushed, Pump hands it on, and Input::BeginFrame then makes the touch visible for that
 * frame. The fixture opens a window of 540 by 960 for its tests, while the plain tests cover a
 * missing display and the size of the first window.
 */
#include <SDL2/SDL.h>

#include <cstdlib>

#include "Support.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Draw2D.h"
#include "engine/scene/Component.h"

namespace {

// Hears what the window tells the game about focus and pausing.
class Listener final : public engine::Component {
public:
    int pauses = 0, resumes = 0, focusLost = 0;

protected:
    // The conditional picks the counter itself, so one increment serves both pausing and resuming.
    void WhenPaused(bool paused) override { ++(paused ? pauses : resumes); }
    void WhenFocusChanged(bool focused) override {
        if (!focused) ++focusLost;
    }
};

class WindowTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        // A machine that cannot open a window skips these tests instead of failing them. TearDown
        // runs after a skip as well, so Close is then called with no window open.
        if (!engine::Window::Open("test", {540, 960}, true)) GTEST_SKIP() << engine::Window::FailureReason();
    }
    void TearDown() override {
        engine::Window::Close();
        test::EngineTest::TearDown();
    }

    static void Push(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        // SDL copies the event into its queue, so passing the address of a local is enough.
        SDL_PushEvent(&event);
    }
    static void Mouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        // SDL_Event is a union, so the position has to go into the member that belongs to the
        // event type.
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        Push(event);
    }
    static void WindowEvent(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = id;
        event.window.windowID = 1;
        Push(event);
    }
};

TEST_F(WindowTest, TheMouseIsFingerZeroFromTheBottomLeft) {
    EXPECT_EQ(engine::Draw2D::ScreenSize(), engine::IVec2(540, 960));
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    engine::Window::Pump();
    engine::Input::BeginFrame();
    const engine::Touch* touch = engine::Input::FindTouch(0);
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->phase, engine::TouchPhase::Began);
    EXPECT_NEAR(touch->position.x, 10.5f, 1e-3f);
    // SDL counts from the top left and the touch from the bottom left, at the middle of the pixel:
    // 10 becomes 10.5 across, and 20 becomes 939.5 up.
    EXPECT_NEAR(touch->position.y, 960 - 20.5f, 1e-3f);

    Mouse(SDL_MOUSEMOTION, 110, 20);
    engine::Window::Pump();
    engine::Input::BeginFrame();
    ASSERT_NE(engine::Input::FindTouch(0), nullptr);
    EXPECT_EQ(engine::Input::FindTouch(0)->phase, engine::TouchPhase::Moved);
    EXPECT_NEAR(engine::Input::FindTouch(0)->position.x, 110.5f, 1e-3f);

    Mouse(SDL_MOUSEBUTTONUP, 110, 20);
    engine::Window::Pump();
    engine::Input::BeginFrame();
    // The lifted finger is still found in this frame, so the game can see the release.
    ASSERT_NE(engine::Input::FindTouch(0), nullptr);
    EXPECT_EQ(engine::Input::FindTouch(0)->phase, engine::TouchPhase::Ended);

    // Moving with no button down is no finger at all.
    Mouse(SDL_MOUSEMOTION, 50, 50);
    engine::Window::Pump();
    engine::Input::BeginFrame();
    engine::Input::BeginFrame();
    EXPECT_EQ(engine::Input::FindTouch(0), nullptr);
}

TEST_F(WindowTest, FocusMinimisingAndClosingReachTheGameAsAPhoneWould) {
    auto& listener = engine::Object::Create("Listener").Add<Listener>();
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(engine::Window::Pump().closing);
    // The call arrives during Pump itself; no frame has to run in between.
    EXPECT_EQ(listener.focusLost, 1);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // One Pump works through both waiting events and returns the state after the last.
    EXPECT_TRUE(engine::Window::Pump().minimised);
    EXPECT_EQ(listener.pauses, 1);
    // Code that divides by the drawable size has to expect zero while the window is minimised.
    EXPECT_EQ(engine::Window::DrawableSize(), engine::IVec2(0));
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(engine::Window::Pump().minimised);
    EXPECT_EQ(listener.resumes, 1);
    WindowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_TRUE(engine::Window::Pump().closing);
}

// SDL finds X11 through DISPLAY and Wayland through WAYLAND_DISPLAY, and SDL_VIDEODRIVER names a
// driver outright, so all three must go. The fixture is not used, since it would open a window
// first.
TEST(WindowWithoutDisplay, SaysSoInOneLine) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    EXPECT_FALSE(engine::Window::Open("test", {540, 960}));
    EXPECT_EQ(engine::Window::FailureReason(), "no display to open a window on");
    EXPECT_FALSE(engine::Window::IsOpen());
}

} // namespace

// The first window on a desktop: whole on a short screen, at its own size on a tall one, portrait either way.
TEST(WindowFitTest, TheFirstWindowFitsTheScreenInItsOwnShape) {
    struct Case {
        engine::IVec2 usable, expected;
    };
    // The window may take 90 % of either side, and the tighter side decides: 400 across allows
    // 360, two thirds of 540, so the height is 640. Halves round up: 720 high allows 648, which
    // makes 364.5 across and is given as 365.
    const Case cases[] = {
        {{2560, 1400}, {540, 960}}, // room to spare: the size asked for, never larger
        {{1280, 720}, {365, 648}},  // short screen: 90 % of its height, still 9:16
        {{1920, 1040}, {527, 936}}, // a task bar takes some of a 1080 screen
        {{600, 2000}, {540, 960}},  // narrow but tall enough
        {{400, 2000}, {360, 640}},  // too narrow: the width decides
        {{0, 0}, {540, 960}},       // no screen known: as asked
    };
    for (const Case& c : cases) {
        const engine::IVec2 got = engine::Window::FitToScreen({540, 960}, c.usable);
        EXPECT_EQ(got.x, c.expected.x) << c.usable.x << "x" << c.usable.y;
        EXPECT_EQ(got.y, c.expected.y) << c.usable.x << "x" << c.usable.y;
    }
}
