/*
 * Gives UTC and local time in seconds, either from the system clock plus a shift or from a held
 * moment that stands still until moved. The calls share one state: Hold takes over from the real
 * clock, Shift moves whichever of the two is in force, and Release goes back to real time.
 */
#include <chrono>
#include <ctime>

#include "engine/platform/Platform.h"

namespace engine {
namespace {

struct State {
    bool held = false;
    double heldUtc = 0;
    double heldOffset = 0;
    // How far the real clock is moved while nothing holds it.
    double shift = 0;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

double RealUtc() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// The zone's offset at that moment, summer time included.
double LocalOffset(double utcSeconds) {
    const auto whole = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    if (!localtime_r(&whole, &local)) return 0;
    return static_cast<double>(local.tm_gmtoff);
}

} // namespace

double Clock::UtcSeconds() {
    const State& s = S();
    return s.held ? s.heldUtc : RealUtc() + s.shift;
}

double Clock::LocalSeconds() {
    const State& s = S();
    if (s.held) return s.heldUtc + s.heldOffset;
    // The zone is asked about the shifted moment, so a shift across a summer time change picks up
    // the new offset. UTC 1000 with an offset of 3600 gives 4600.
    const double utc = RealUtc() + s.shift;
    return utc + LocalOffset(utc);
}

void Clock::Hold(double utcSeconds, double utcOffsetSeconds) {
    State& s = S();
    s.held = true;
    s.heldUtc = utcSeconds;
    s.heldOffset = utcOffsetSeconds;
}

void Clock::Shift(double seconds) {
    State& s = S();
    (s.held ? s.heldUtc : s.shift) += seconds;
}

// Clears the shift as well, even one made before Hold, so no earlier adjustment survives.
void Clock::Release() {
    State& s = S();
    s.held = false;
    s.shift = 0;
}

} // namespace engine
