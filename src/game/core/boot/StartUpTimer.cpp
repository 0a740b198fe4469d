#include "game/core/boot/StartUpTimer.h"

#include <chrono>
#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Loop.h"

namespace game {

namespace {

using WallClock = std::chrono::steady_clock;

struct State {
    std::optional<WallClock::time_point> begun;
    std::optional<WallClock::time_point> waitBegun;
    // Waits overlap (the tiles of two scenes count their second together, the loading window's hold begins inside
    // one): the time any of them runs is counted once.
    int waiting = 0;
    double waitsMs = 0;
    double startUpMs = 0;
    bool playable = false;
    bool shown = false;
};

State& S() {
    static State state;
    return state;
}

double MsSince(WallClock::time_point from) {
    return std::chrono::duration<double, std::milli>(WallClock::now() - from).count();
}

} // namespace

void StartUpTimer::Begin() {
    S() = State{WallClock::now(), std::nullopt, 0, 0, 0, false, false};
    // The frame after the first playable one begins once that one has been drawn and shown.
    engine::Loop::AddSystem(engine::Phase::Input, 0, &StartUpTimer::FrameShown);
}

void StartUpTimer::BeginWait() {
    State& s = S();
    if (!s.begun || s.playable) return;
    if (s.waiting++ == 0) s.waitBegun = WallClock::now();
}

void StartUpTimer::EndWait() {
    State& s = S();
    if (!s.waitBegun || --s.waiting > 0) return;
    s.waitsMs += MsSince(*s.waitBegun);
    s.waitBegun.reset();
}

void StartUpTimer::Playable() {
    State& s = S();
    if (!s.begun || s.playable) return;
    // Whatever still waits ends here.
    if (s.waitBegun) {
        s.waiting = 1;
        EndWait();
    }
    s.playable = true;
}

void StartUpTimer::FrameShown() {
    State& s = S();
    if (!s.playable || s.shown) return;
    s.shown = true;
    s.startUpMs = MsSince(*s.begun);
    if (engine::Device::DeveloperMode())
        engine::Log::Info("start-up: playable {:.0f} ms after the install, {:.0f} ms of it fixed waits, {:.0f} ms "
                          "without them",
                          s.startUpMs, s.waitsMs, s.startUpMs - s.waitsMs);
}

double StartUpTimer::StartUpMs() { return S().startUpMs; }

double StartUpTimer::WaitsMs() { return S().waitsMs; }

} // namespace game
