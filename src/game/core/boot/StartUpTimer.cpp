#include "game/core/boot/StartUpTimer.h"

#include <chrono>
#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"

namespace game {

namespace {

using WallClock = std::chrono::steady_clock;

struct State {
    std::optional<WallClock::time_point> begun;
    std::optional<WallClock::time_point> waitBegun;
    double waitsMs = 0;
    double startUpMs = 0;
    bool playable = false;
};

State& S() {
    static State state;
    return state;
}

double MsSince(WallClock::time_point from) {
    return std::chrono::duration<double, std::milli>(WallClock::now() - from).count();
}

} // namespace

void StartUpTimer::Begin() { S() = State{WallClock::now(), std::nullopt, 0, 0, false}; }

void StartUpTimer::BeginWait() {
    State& s = S();
    if (s.begun && !s.playable && !s.waitBegun) s.waitBegun = WallClock::now();
}

void StartUpTimer::EndWait() {
    State& s = S();
    if (!s.waitBegun) return;
    s.waitsMs += MsSince(*s.waitBegun);
    s.waitBegun.reset();
}

void StartUpTimer::Playable() {
    State& s = S();
    if (!s.begun || s.playable) return;
    EndWait();
    s.playable = true;
    s.startUpMs = MsSince(*s.begun);
    if (engine::Device::DeveloperMode())
        engine::Log::Info("start-up: playable {:.0f} ms after the install, {:.0f} ms of it fixed waits, {:.0f} ms "
                          "without them",
                          s.startUpMs, s.waitsMs, s.startUpMs - s.waitsMs);
}

double StartUpTimer::StartUpMs() { return S().startUpMs; }

double StartUpTimer::WaitsMs() { return S().waitsMs; }

} // namespace game
