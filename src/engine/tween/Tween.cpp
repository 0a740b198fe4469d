/*
 * Keeps a tween's settings and turns a time in seconds into what is shown and which callbacks run.
 * GoTo takes off the delay, calls Begin the first time, finds the loop and the fraction within it,
 * and passes them to ApplyCycle, which eases the fraction and calls the subclass's Apply. Update,
 * step and completion callbacks follow in that order, and since a callback may kill the tween,
 * killed_ is tested again between them. A killed tween stays killed: Restart, Complete and GoTo
 * all return at once.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/base/Guarded.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::tween {
namespace {

// Frame times summed in float miss a round end by a few ulps; a tween this close to its end has ended.
constexpr float kEndTolerance = 1e-5f;
// An endless tween's clock is wound back by whole pairs of loops once it passes this many, long before a float
// of seconds grows too coarse to tell one frame from the next.
constexpr float kLoopsBeforeRewinding = 256;

TrackedId ObjectOf(const Tracked* target) {
    if (const auto* component = dynamic_cast<const Component*>(target)) return component->GetObject().TrackingId();
    return {};
}

} // namespace

// Only ids are stored, so a target destroyed later can be noticed without touching it. A negative
// duration becomes 0.
Tween::Tween(float duration, const Tracked* target) : duration_(std::max(0.0f, duration)) {
    if (!target) return;
    if (!target->IsAlive()) throw std::logic_error("a tween's target must be a live tracked object");
    target_ = target->TrackingId();
    targetObject_ = ObjectOf(target);
    hasTarget_ = true;
}

Tween::~Tween() = default;

Tween& Tween::Ease(Easing easing) {
    // EasedAt prefers a curve, so an earlier one must be dropped for this easing to take effect.
    easing_ = easing;
    curve_.reset();
    return *this;
}

Tween& Tween::Ease(Curve curve) {
    curve_ = std::move(curve);
    return *this;
}

Tween& Tween::Delay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::Loops(int count, LoopType type) {
    // A count of 0 plays once, and every negative count means endless.
    loops_ = count < 0 ? -1 : std::max(1, count);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
    realTime_ = realTime;
    return *this;
}

Tween& Tween::KeepWhenComplete(bool keep) {
    keep_ = keep;
    return *this;
}

Tween& Tween::OnUpdate(Callback<> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::OnStep(Callback<> callback) {
    onStep_ = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback<> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::Pause() {
    paused_ = true;
    return *this;
}

Tween& Tween::Play() {
    paused_ = false;
    return *this;
}

Tween& Tween::Restart() {
    if (killed_) return *this;
    Rewind();
    paused_ = false;
    return *this;
}

void Tween::Complete() {
    if (killed_ || complete_ || loops_ < 0) return;
    // The total time counts as the end in GoTo, so this shows the last loop's end and makes the
    // step calls still owed. A tween still in its delay reads its start value first.
    GoTo(TotalDuration(), true);
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    // This has to come before killed_ is set, because GoTo does nothing for a killed tween.
    if (complete) Complete();
    killed_ = true;
    WhenKilled();
}

float Tween::TotalDuration() const {
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return delay_ + duration_ * static_cast<float>(loops_);
}

float Tween::EasedAt(float t) const { return curve_ ? curve_->Evaluate(t) : engine::Ease(easing_, t); }

void Tween::ApplyCycle(int cycle, float within) {
    // Odd yoyo loops run time backward: loop 1 at 0.25 shows the easing at 0.75. Incremental loops
    // add the loop number, so loop 2 at eased 0.5 gives 2.5, which takes a value going from 0 to
    // 10 to 25.
    const bool backward = loopType_ == LoopType::Yoyo && cycle % 2 == 1;
    const float eased = EasedAt(backward ? 1.0f - within : within);
    Apply(loopType_ == LoopType::Incremental ? static_cast<float>(cycle) + eased : eased);
}

void Tween::Rewind() {
    elapsed_ = 0;
    stepsDone_ = 0;
    complete_ = false;
    WhenRewound();
    // Before Begin there is no start value to show. begun_ stays set, so a restart reuses the
    // value already read.
    if (begun_) ApplyCycle(0, 0.0f);
}

void Tween::GoTo(float time, bool callbacks) {
    if (killed_ || (callbacks && complete_)) return;
    if (TargetGone()) {
        Kill();
        return;
    }
    if (time < delay_) return;
    if (!begun_) {
        begun_ = true;
        Begin();
    }
    const float t = time - delay_;
    const bool endless = loops_ < 0;
    const int cycles = endless ? 1 : loops_;
    int cycle = 0;
    float within = 1.0f;
    bool done = !endless;
    if (duration_ > 0 && (endless || t < duration_ * static_cast<float>(cycles) - kEndTolerance)) {
        // With a delay of 1, a duration of 2 and 3 loops, time 6 gives t = 5, loop 2 and 0.5
        // within it.
        const float played = std::floor(t / duration_);
        cycle = played < static_cast<float>(std::numeric_limits<int>::max()) ? static_cast<int>(played) : 0;
        within = std::clamp((t - played * duration_) / duration_, 0.0f, 1.0f);
        done = false;
    } else if (!endless) {
        cycle = cycles - 1;
    }
    ApplyCycle(cycle, within);
    if (!callbacks || killed_) return;
    Call(onUpdate_);
    // One long frame can pass several loops, and each still gets its own call.
    for (const int finished = done ? cycles : cycle; stepsDone_ < finished && !killed_;) {
        ++stepsDone_;
        Call(onStep_);
    }
    if (!done || killed_) return;
    // Set before the callback, so that a Restart made inside it is not undone afterwards.
    complete_ = true;
    Call(onComplete_);
}

// Whole pairs, so that a yoyo keeps its direction. Incremental loops move on for good and cannot be wound back.
void Tween::KeepPrecision() {
    if (loops_ >= 0 || loopType_ == LoopType::Incremental || !(duration_ > 0)) return;
    const float pair = 2.0f * duration_;
    const float played = elapsed_ - delay_;
    if (played < pair * kLoopsBeforeRewinding) return;
    const float pairs = std::floor(played / pair);
    elapsed_ -= pairs * pair;
    const int cycles = 2 * static_cast<int>(pairs);
    // Without this GoTo would see the steps as already made and stay silent for that many loops.
    // With a duration of 0.5, 256.25 seconds played become 0.25 and 512 steps are taken off.
    stepsDone_ -= cycles;
    WhenLoopsRecounted(cycles);
}

void Tween::Call(const Callback<>& callback) {
    if (!callback) return;
    Guarded("tween callback", Tracked::Find(callback.Owner()), [&] { callback(); });
}

bool Tween::TargetGone() const { return hasTarget_ && !Tracked::IsAlive(target_); }

} // namespace engine::tween
