#include "engine/tween/Sequence.h"

#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/tween/Runner.h"

namespace engine::tween {

SequenceTween::SequenceTween() : Tween(0, nullptr) { Ease(Easing::Linear); }

SequenceTween& SequenceTween::Append(Tween& tween) { return Insert(Duration(), tween); }

SequenceTween& SequenceTween::Join(Tween& tween) { return Insert(lastAt_, tween); }

SequenceTween& SequenceTween::Insert(float seconds, Tween& tween) {
    if (&tween == this || tween.nested_) throw std::logic_error("a tween can be in one sequence only");
    if (HasBegun()) throw std::logic_error("a sequence cannot grow once it has started");
    if (tween.loops_ < 0) {
        Log::Warning("an endless tween in a sequence plays once");
        tween.loops_ = 1;
    }
    // Taken over as it stands: whatever it played on its own before is forgotten.
    tween.nested_ = true;
    tween.elapsed_ = 0;
    tween.stepsDone_ = 0;
    lastAt_ = std::max(0.0f, seconds);
    parts_.push_back({lastAt_, Ref<Tween>(tween), {}, false, false});
    SetDuration(std::max(Duration(), lastAt_ + Span(tween)));
    return *this;
}

SequenceTween& SequenceTween::AppendInterval(float seconds) {
    SetDuration(Duration() + std::max(0.0f, seconds));
    return *this;
}

SequenceTween& SequenceTween::AppendCallback(Callback<> callback) {
    return InsertCallback(Duration(), std::move(callback));
}

SequenceTween& SequenceTween::InsertCallback(float seconds, Callback<> callback) {
    if (HasBegun()) throw std::logic_error("a sequence cannot grow once it has started");
    parts_.push_back({std::max(0.0f, seconds), {}, std::move(callback), true, false});
    SetDuration(std::max(Duration(), parts_.back().at));
    return *this;
}

float SequenceTween::Span(const Tween& tween) {
    return tween.delay_ + tween.duration_ * static_cast<float>(std::max(1, tween.loops_));
}

void SequenceTween::ApplyCycle(int cycle, float within) {
    const auto isBackward = [this](int loop) { return GetLoopType() == LoopType::Yoyo && loop % 2 == 1; };
    const bool backward = isBackward(cycle);
    if (cycle != shownCycle_) {
        // A frame may jump over the end of a loop: its last parts and callbacks still happen, once.
        const bool wasBackward = isBackward(shownCycle_);
        PlaceAll(wasBackward ? 0.0f : Duration(), !wasBackward);
        if (!IsActive()) return;
        shownCycle_ = cycle;
        // Starting a loop forwards puts every part back at its start; a yoyo turning back plays them in reverse.
        if (!backward) RewindParts();
    }
    PlaceAll(EasedAt(backward ? 1.0f - within : within) * Duration(), !backward);
}

// By index, and stopping once killed: a part's callback may kill this sequence.
void SequenceTween::PlaceAll(float time, bool forward) {
    if (forward) {
        for (std::size_t i = 0; i < parts_.size() && IsActive(); ++i) Place(parts_[i], time, true);
        return;
    }
    for (std::size_t i = parts_.size(); i-- > 0;) Place(parts_[i], time, false);
}

void SequenceTween::Place(Part& part, float time, bool forward) {
    if (part.isCallback) {
        if (!forward || part.called || time < part.at) return;
        part.called = true;
        // A copy, so that the call may do anything to this sequence.
        const Callback<> callback = part.callback;
        if (callback) Guarded("sequence callback", Tracked::Find(callback.Owner()), [&] { callback(); });
        return;
    }
    if (!part.tween) return;
    Tween& tween = *part.tween;
    // The sequence plays its parts' targets as one: when one of them is gone, the whole sequence ends.
    if (tween.TargetGone()) {
        Kill();
        return;
    }
    if (!tween.IsActive()) return;
    const float local = time - part.at;
    if (forward) {
        if (local >= 0) tween.GoTo(std::min(local, Span(tween)), true);
        return;
    }
    if (local <= tween.delay_ && tween.HasBegun())
        tween.ApplyCycle(0, 0.0f);
    else if (local > tween.delay_)
        tween.GoTo(std::min(local, Span(tween)), false);
}

void SequenceTween::RewindParts() {
    for (std::size_t i = parts_.size(); i-- > 0;) {
        Part& part = parts_[i];
        part.called = false;
        if (part.tween && part.tween->IsActive()) part.tween->Rewind();
    }
}

void SequenceTween::WhenRewound() {
    shownCycle_ = 0;
    RewindParts();
}

void SequenceTween::WhenKilled() {
    for (Part& part : parts_)
        if (Tween* tween = part.tween.Get()) tween->Kill();
}

SequenceTween& Sequence() { return Runner::Add(std::make_unique<SequenceTween>()); }

} // namespace engine::tween
