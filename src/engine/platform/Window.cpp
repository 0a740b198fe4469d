/*
 * Opens one SDL window with a GL context and translates its events for the game. Open readies the
 * library, the window and the context in that order, and a failure goes through Fail, which takes
 * down what was built and records the reason. Pump then drains SDL's queue: mouse and keys go to
 * Input, focus and minimising to Loop, size changes to Draw2D. All of it shares one State, whose
 * minimised flag also makes DrawableSize answer zero.
 */
#include "engine/platform/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/platform/Input.h"
#include "engine/render/Draw2D.h"
#include "engine/scene/Loop.h"

namespace engine {
namespace {

constexpr int kLeftFinger = 0;
// Of the screen's usable height, what the window may take: the rest is left to its title bar and frame, which the
// usable area does not count.
constexpr double kScreenShare = 0.9;

struct State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::string failure;
    // Set from a left press until its release or a loss of focus; motion and releases are passed
    // on only while it is set.
    bool fingerDown = false;
    bool minimised = false;
    bool libraryHeld = false;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

// Serves every stage of Open, so the context and window may still be null. The context goes before
// its window, and libraryHeld is cleared so that the next Open loads the GL library anew. Returns
// false for Open to pass on.
bool Fail(std::string reason) {
    State& s = S();
    s.failure = std::move(reason);
    if (s.context) SDL_GL_DeleteContext(s.context);
    if (s.window) SDL_DestroyWindow(s.window);
    s.context = nullptr;
    s.window = nullptr;
    s.libraryHeld = false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

// A driver that shows nothing, picked only because no display answered, is no window for a player.
bool ShowsNothing(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// A zero size, as DrawableSize gives while minimised, is not passed on, so Draw2D keeps the last
// real one.
void UpdateScreenSize() {
    const IVec2 size = Window::DrawableSize();
    if (size.x > 0 && size.y > 0) Draw2D::SetScreenSize(size);
}

// Mouse points are window points from the top left; the game's are pixels of its screen from the bottom left,
// which in a landscape window starts after the bar on the left.
Vec2 ToScreen(int x, int y) {
    State& s = S();
    int width = 1, height = 1;
    SDL_GetWindowSize(s.window, &width, &height);
    const IVec2 drawable = Window::DrawableSize();
    const Vec2 scale{static_cast<float>(drawable.x) / static_cast<float>(std::max(width, 1)),
                     static_cast<float>(drawable.y) / static_cast<float>(std::max(height, 1))};
    const Vec2 origin(Draw2D::ScreenOrigin());
    // The half aims at the middle of the window point, and y is flipped. With a 400 by 800 window
    // on an 800 by 1600 surface the scale is 2, so the point (0, 0) becomes (1, 1599) before the
    // origin is taken off.
    return Vec2{(static_cast<float>(x) + 0.5f) * scale.x,
                static_cast<float>(drawable.y) - (static_cast<float>(y) + 0.5f) * scale.y} -
           origin;
}

void HandleWindowEvent(const SDL_WindowEvent& event, WindowEvents& out) {
    State& s = S();
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Input::CancelAll();
        // CancelAll has already lifted the finger, so a button release that still follows must not
        // be reported.
        s.fingerDown = false;
        Loop::SetFocused(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        Loop::SetFocused(true);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        s.minimised = true;
        Loop::SetPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        // Only a return from minimised resumes the loop; maximising or showing a window that was
        // not minimised leaves a pause alone.
        if (s.minimised) Loop::SetPaused(false);
        // Must come before UpdateScreenSize: DrawableSize answers zero while the flag is set, and
        // the new size would be ignored.
        s.minimised = false;
        UpdateScreenSize();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
        UpdateScreenSize();
        break;
    case SDL_WINDOWEVENT_CLOSE:
        out.closing = true;
        break;
    default:
        break;
    }
}

} // namespace

IVec2 Window::FitToScreen(IVec2 wanted, IVec2 usable) {
    if (usable.x <= 0 || usable.y <= 0 || wanted.x <= 0 || wanted.y <= 0) return wanted;
    // The tighter side decides. For 1080 by 1920 wanted on 1920 by 1000 usable, the height gives
    // 1000 / 1920 * 0.9 = 0.46875, so the height becomes 900 and the width 506.25, rounded to 506.
    const double room =
        std::min(static_cast<double>(usable.x) / wanted.x, static_cast<double>(usable.y) / wanted.y) * kScreenShare;
    if (room >= 1.0) return wanted;
    // The height is rounded first and the width follows it, so that the shape stays the one asked for.
    const long height = std::max(1L, std::lround(wanted.y * room));
    const long width = std::max(1L, std::lround(static_cast<double>(height) * wanted.x / wanted.y));
    return {static_cast<int>(width), static_cast<int>(height)};
}

bool Window::Open(std::string_view title, IVec2 size, bool offscreen) {
    State& s = S();
    if (s.window) return true;
    s.failure.clear();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Without a display to name, asking SDL only gets a display library's own complaint printed first.
    const bool named = (asked && *asked) || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!offscreen && !named) return Fail("no display to open a window on");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail("no display to open a window on");
    // SDL may fall back to such a driver by itself; one named in SDL_VIDEODRIVER is accepted.
    if (!offscreen && !(asked && *asked) && ShowsNothing(SDL_GetCurrentVideoDriver()))
        return Fail("no display to open a window on");

    // Held for the whole run: unloading the driver with the window would strand what it keeps for itself.
    if (!s.libraryHeld) s.libraryHeld = SDL_GL_LoadLibrary(nullptr) == 0;
    // These attributes apply to windows and contexts created afterwards, so they are set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    if (!offscreen) {
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0) size = FitToScreen(size, {usable.w, usable.h});
    }
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    s.window = SDL_CreateWindow(std::string(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(size.x, 1), std::max(size.y, 1), flags);
    if (!s.window) return Fail(std::string("the window cannot be opened: ") + SDL_GetError());
    s.context = SDL_GL_CreateContext(s.window);
    if (!s.context) return Fail("no OpenGL ES 3 on this machine");
    int major = 0;
    // The context received may differ from the one asked for, so its actual version is checked.
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
    if (major < 3) return Fail("no OpenGL ES 3 on this machine");
    SDL_GL_SetSwapInterval(0);
    // Gives Draw2D its size now, without waiting for a first resize event.
    UpdateScreenSize();
    return true;
}

// The libraryHeld flag stays set, so a later Open does not load the library a second time.
void Window::Close() {
    State& s = S();
    if (!s.window) return;
    SDL_GL_DeleteContext(s.context);
    SDL_DestroyWindow(s.window);
    s.context = nullptr;
    s.window = nullptr;
}

bool Window::IsOpen() { return S().window != nullptr; }
const std::string& Window::FailureReason() { return S().failure; }

IVec2 Window::DrawableSize() {
    State& s = S();
    if (!s.window || s.minimised) return IVec2(0);
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(s.window, &width, &height);
    return {width, height};
}

void Window::SetSize(IVec2 size) {
    State& s = S();
    if (!s.window) return;
    SDL_SetWindowSize(s.window, std::max(size.x, 1), std::max(size.y, 1));
    UpdateScreenSize();
}

WindowEvents Window::Pump() {
    State& s = S();
    WindowEvents out;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            out.closing = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window, out);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            s.fingerDown = true;
            Input::PressFinger(kLeftFinger, ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (s.fingerDown) Input::MoveFinger(kLeftFinger, ToScreen(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !s.fingerDown) break;
            s.fingerDown = false;
            Input::ReleaseFinger(kLeftFinger, ToScreen(event.button.x, event.button.y));
            break;
        case SDL_KEYDOWN:
            // SDL repeats this event while a key is held; only the first one counts as a press.
            if (!event.key.repeat) Input::PressKey(SDL_GetKeyName(event.key.keysym.sym));
            break;
        case SDL_KEYUP:
            Input::ReleaseKey(SDL_GetKeyName(event.key.keysym.sym));
            break;
        default:
            break;
        }
    }
    // Read once the queue is empty, so a minimise and restore within one pump reports false.
    out.minimised = s.minimised;
    return out;
}

void Window::Present() {
    if (S().window) SDL_GL_SwapWindow(S().window);
}

} // namespace engine
