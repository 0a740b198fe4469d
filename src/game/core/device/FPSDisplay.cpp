/*
 * Smooths the frame time on each update and turns it into a frame rate sample at intervals while
 * attached to FrameUpdateEvent. StartWriteFPS attaches the sampler and GetFPS detaches it, but the
 * samples stay readable until the next start.
 */
#include "game/core/device/FPSDisplay.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "game/core/time/FrameUpdateEvent.h"

namespace game {
namespace {

// Smoothing of the frame time towards each new frame.
constexpr float kSmoothing = 0.1f;
constexpr float kFirstSampleDelay = 0.5f;
constexpr float kSamplePeriod = 1;
// A developer slow motion, to watch fights closely.
constexpr const char* kSlowMotionKey = "I";
constexpr float kSlowMotionScale = 0.2f;

struct State {
    float deltaTime = 0;
    float writeDelay = 1;
    // Unset until a first measurement or test sample; set but empty means no sample has come yet.
    std::optional<std::vector<int>> fpsS;
    int lastFps = 0;
    bool writing = false;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

int MeanRoundedUp(const std::vector<int>& samples) {
    if (samples.empty()) return 0;
    const float sum = float(std::accumulate(samples.begin(), samples.end(), 0));
    return int(std::ceil(sum / float(samples.size())));
}

} // namespace

void FPSDisplay::StartWriteFPS() {
    State& s = S();
    s.fpsS.emplace();
    // A new measurement starts its smoothing afresh: frames long before it (a loading hitch, a pause) are not its.
    s.deltaTime = 0;
    s.writeDelay = kFirstSampleDelay;
    FrameUpdateEvent::CheckInstance();
    // Removing first keeps a restart from attaching the sampler twice, which would run the delay
    // down at double speed.
    FrameUpdateEvent::onUpdate.Remove(&FPSDisplay::Sample);
    FrameUpdateEvent::onUpdate.Add(&FPSDisplay::Sample);
    s.writing = true;
}

void FPSDisplay::Sample() {
    State& s = S();
    // A tenth of the difference per frame: from 0.020 s, a 0.030 s frame moves it to 0.021.
    s.deltaTime += (engine::Time::UnscaledDelta() - s.deltaTime) * kSmoothing;
    if (engine::Input::KeyPressedThisFrame(kSlowMotionKey)) engine::Time::SetScale(kSlowMotionScale);
    // The delay runs on scaled time but the smoothing on real time. At the 0.2 scale samples come
    // about five real seconds apart, yet still show the true frame rate.
    s.writeDelay -= engine::Time::Delta();
    if (s.writeDelay > 0) return;
    s.writeDelay = kSamplePeriod;
    s.lastFps = s.deltaTime > 0 ? int(std::ceil(1 / s.deltaTime)) : 0;
    if (s.fpsS) s.fpsS->push_back(s.lastFps);
}

FpsFigures FPSDisplay::GetFPS() {
    State& s = S();
    FrameUpdateEvent::onUpdate.Remove(&FPSDisplay::Sample);
    s.writing = false;
    if (!s.fpsS) return {};
    std::vector<int>& samples = *s.fpsS;
    // Ascending order puts the third-lowest sample at index 2 and the sixth at index 5.
    std::stable_sort(samples.begin(), samples.end());
    FpsFigures figures;
    if (samples.size() > 3) figures.third = samples.at(2);
    if (samples.size() > 6) figures.sixth = samples.at(5);
    figures.mean = MeanRoundedUp(samples);
    return figures;
}

int FPSDisplay::GetCurrentAverageFPS() {
    State& s = S();
    if (!s.fpsS || s.fpsS->empty()) return -1;
    return MeanRoundedUp(*s.fpsS);
}

int FPSDisplay::LastFPS() { return S().lastFps; }

bool FPSDisplay::IsWriting() { return S().writing; }

void FPSDisplay::AddSampleForTests(int fps) {
    State& s = S();
    if (!s.fpsS) s.fpsS.emplace();
    s.fpsS->push_back(fps);
}

} // namespace game
