#include "engine/tween/Runner.h"

#include <vector>

#include "engine/base/Guarded.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Time.h"

namespace engine::tween {
namespace {

struct State {
    std::vector<std::unique_ptr<Tween>> tweens;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

} // namespace

bool Runner::Changes(const Tween& tween, TrackedId target) {
    return tween.IsActive() && tween.hasTarget_ && (tween.target_ == target || tween.targetObject_ == target);
}

void Runner::Adopt(std::unique_ptr<Tween> tween) {
    Loop::AddSystem(Phase::Frame, 0, &Runner::Update);
    S().tweens.push_back(std::move(tween));
}

void Runner::Update() {
    State& s = S();
    // Tweens made during this pass, by callbacks, wait for the next one.
    const std::size_t count = s.tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = *s.tweens[i];
        if (tween.nested_ || tween.killed_) continue;
        // Paused and kept tweens end with their target too, or they would outlive it until the scene closes.
        if (tween.TargetGone()) {
            tween.Kill();
            continue;
        }
        if (tween.paused_ || tween.complete_) continue;
        const float delta = tween.realTime_ ? Time::UnscaledDelta() : Time::Delta();
        // A tween that fails once would fail every frame: it ends with its first failure.
        const Tracked* where = tween.hasTarget_ ? Tracked::Find(tween.target_) : &tween;
        if (!Guarded("tween", where, [&] {
                tween.elapsed_ += delta;
                tween.GoTo(tween.elapsed_, true);
                tween.KeepPrecision();
            }))
            tween.Kill();
    }
    for (auto& tween : s.tweens)
        if (!tween->nested_ && tween->complete_ && !tween->keep_) tween->Kill();
    // Freed only here, after every call into them has returned.
    std::erase_if(s.tweens, [](const std::unique_ptr<Tween>& tween) { return tween->killed_; });
}

// By index: completing a tween calls back into the game, which may start new ones.
int Kill(const Tracked& target, bool complete) {
    State& s = S();
    int killed = 0;
    for (std::size_t i = 0, count = s.tweens.size(); i < count; ++i) {
        if (!Runner::Changes(*s.tweens[i], target.TrackingId())) continue;
        s.tweens[i]->Kill(complete);
        ++killed;
    }
    return killed;
}

void KillAll() {
    State& s = S();
    for (std::size_t i = 0, count = s.tweens.size(); i < count; ++i) s.tweens[i]->Kill();
}

bool IsTweening(const Tracked& target) {
    for (const auto& tween : S().tweens)
        if (Runner::Changes(*tween, target.TrackingId())) return true;
    return false;
}

int ActiveCount() {
    int active = 0;
    for (const auto& tween : S().tweens) active += tween->IsActive();
    return active;
}

} // namespace engine::tween
