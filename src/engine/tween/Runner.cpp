#include "engine/tween/Runner.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/Guarded.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Time.h"

namespace engine::tween {
namespace {

struct State {
    std::vector<std::unique_ptr<Tween>> tweens;
    /// The tweens of each target, by its id and by its object's, in the order they were made: a killing by target
    /// looks at those alone instead of at every tween of the game.
    std::unordered_map<std::uint64_t, std::vector<Tween*>> byTarget;
};

std::uint64_t KeyOf(TrackedId id) { return (std::uint64_t(id.index) << 32) | id.generation; }

void Unlist(State& s, TrackedId id, const Tween* tween) {
    auto found = s.byTarget.find(KeyOf(id));
    if (found == s.byTarget.end()) return;
    std::erase(found->second, tween);
    if (found->second.empty()) s.byTarget.erase(found);
}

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
    State& s = S();
    if (tween->hasTarget_) {
        s.byTarget[KeyOf(tween->target_)].push_back(tween.get());
        if (tween->targetObject_ != tween->target_ && tween->targetObject_.generation != 0)
            s.byTarget[KeyOf(tween->targetObject_)].push_back(tween.get());
    }
    s.tweens.push_back(std::move(tween));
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
    std::erase_if(s.tweens, [&s](const std::unique_ptr<Tween>& tween) {
        if (!tween->killed_) return false;
        if (tween->hasTarget_) {
            Unlist(s, tween->target_, tween.get());
            Unlist(s, tween->targetObject_, tween.get());
        }
        return true;
    });
}

// By index: completing a tween calls back into the game, which may start new ones.
int Kill(const Tracked& target, bool complete) {
    State& s = S();
    auto found = s.byTarget.find(KeyOf(target.TrackingId()));
    if (found == s.byTarget.end()) return 0;
    // A copy: completing a tween calls back into the game, which may start new ones on the same target.
    const std::vector<Tween*> listed = found->second;
    int killed = 0;
    for (Tween* tween : listed) {
        if (!Runner::Changes(*tween, target.TrackingId())) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

void KillAll() {
    State& s = S();
    for (std::size_t i = 0, count = s.tweens.size(); i < count; ++i) s.tweens[i]->Kill();
}

bool IsTweening(const Tracked& target) {
    State& s = S();
    auto found = s.byTarget.find(KeyOf(target.TrackingId()));
    if (found == s.byTarget.end()) return false;
    return std::any_of(found->second.begin(), found->second.end(),
                       [&](const Tween* tween) { return Runner::Changes(*tween, target.TrackingId()); });
}

int ActiveCount() {
    int active = 0;
    for (const auto& tween : S().tweens) active += tween->IsActive();
    return active;
}

} // namespace engine::tween
