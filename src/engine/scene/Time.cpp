/*
 * Serves the frame clock straight from the shared TimeState::state, with no copy kept here, so a
 * value stored by the frame loop or a setter shows in the next read.
 */
#include "engine/scene/Time.h"

#include <algorithm>

#include "engine/scene/TimeState.h"

namespace engine {

float Time::Delta() {
    return TimeState::state.inFixedStep ? TimeState::state.fixedDelta * TimeState::state.scale : TimeState::state.delta;
}
float Time::UnscaledDelta() { return TimeState::state.unscaledDelta; }
double Time::Now() { return TimeState::state.now; }
double Time::RealNow() { return TimeState::state.realNow; }
float Time::Scale() { return TimeState::state.scale; }
// With 0.0f as the first argument, std::max returns 0 for NaN as well as for negatives, so -2
// pauses scaled time.
void Time::SetScale(float scale) { TimeState::state.scale = std::max(0.0f, scale); }
float Time::FixedDelta() { return TimeState::state.fixedDelta; }
void Time::SetFixedDelta(float seconds) { TimeState::state.fixedDelta = std::max(0.001f, seconds); }
float Time::MaxDelta() { return TimeState::state.maxDelta; }
void Time::SetMaxDelta(float seconds) { TimeState::state.maxDelta = std::max(0.001f, seconds); }
int Time::TargetFrameRate() { return TimeState::state.targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { TimeState::state.targetFrameRate = std::max(0, framesPerSecond); }
std::int64_t Time::FrameCount() { return TimeState::state.frameCount; }
bool Time::InFixedStep() { return TimeState::state.inFixedStep; }
// Restores the settings along with the counters: scale, step, cap and target rate are lost too.
void Time::Reset() { TimeState::state = TimeState{}; }

} // namespace engine
