#include "engine/platform/Application.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <string>

#include "engine/platform/Window.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr IVec2 kWindowSize{540, 960};
// While minimised nothing runs; the window is looked at this often for its return.
constexpr int kMinimisedWaitMs = 100;

struct State {
    bool quitting = false;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

void SayFailure(std::string_view title) {
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(title.size()), title.data(), Window::FailureReason().c_str());
}

double Seconds(Uint64 ticks) { return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()); }

void WaitForFrameEnd(Uint64 frameStart) {
    const int target = Time::TargetFrameRate();
    if (target <= 0) return;
    const double period = 1.0 / target;
    for (;;) {
        const double left = period - Seconds(SDL_GetPerformanceCounter() - frameStart);
        if (left <= 0) return;
        // Sleep most of it; the last millisecond is spun, since a sleep may overshoot by that much.
        if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000));
    }
}

} // namespace

int Application::Run(std::string_view title) {
    State& s = S();
    if (!Window::Open(title, kWindowSize)) {
        SayFailure(title);
        return 1;
    }
    if (!Renderer::Start()) {
        std::fprintf(stderr, "%.*s: no OpenGL ES 3 on this machine\n", static_cast<int>(title.size()), title.data());
        Window::Close();
        return 1;
    }
    s.quitting = false;
    Uint64 last = SDL_GetPerformanceCounter();
    while (!s.quitting) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        const WindowEvents events = Window::Pump();
        if (events.closing) break;
        if (events.minimised) {
            SDL_Delay(kMinimisedWaitMs);
            // The time away is not a frame: the game was paused, as a phone's would be.
            last = SDL_GetPerformanceCounter();
            continue;
        }
        Loop::Frame(static_cast<float>(Seconds(frameStart - last)));
        last = frameStart;
        Renderer::Draw();
        Window::Present();
        WaitForFrameEnd(frameStart);
    }
    Loop::SetPaused(true);
    Shutdown();
    return 0;
}

void Application::Quit() { S().quitting = true; }

bool Application::StartHeadless(IVec2 size) {
    if (!Window::Open("headless", size, true)) {
        SayFailure("headless");
        return false;
    }
    if (Renderer::Start()) return true;
    Window::Close();
    return false;
}

void Application::RunFrames(int count, float seconds) {
    for (int i = 0; i < count; ++i) {
        // Only the last frame's interface is kept for a picture; older ones are dropped as a screen would.
        Draw2D::Clear();
        if (Window::IsOpen()) Window::Pump();
        Loop::Frame(seconds);
    }
}

void Application::Shutdown() {
    Renderer::Stop();
    Window::Close();
}

} // namespace engine
