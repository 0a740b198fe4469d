// Tweens and calls laid out on one timeline, played, looped and killed as one.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

/// Owns the tweens put in it: they no longer run by themselves, and they die with it. Each part counts its own delay
/// and loops on the timeline; an endless part counts as one loop. Incremental loops of a whole sequence restart. It
/// ends silently, as a tween does with its target, once the target of any of its parts is destroyed.
class SequenceTween final : public Tween {
public:
    SequenceTween();

    /// After everything so far.
    SequenceTween& Append(Tween& tween);
    /// At the same time as the part appended or inserted last.
    SequenceTween& Join(Tween& tween);
    /// At `seconds` from the start of the timeline.
    SequenceTween& Insert(float seconds, Tween& tween);
    /// A pause after everything so far.
    SequenceTween& AppendInterval(float seconds);
    /// Called once per loop when the timeline reaches the end of everything so far.
    SequenceTween& AppendCallback(Callback<> callback);
    SequenceTween& InsertCallback(float seconds, Callback<> callback);

protected:
    void ApplyCycle(int cycle, float within) override;
    void Apply(float) override {}
    void WhenKilled() override;
    void WhenRewound() override;
    void WhenLoopsRecounted(int cycles) override { shownCycle_ -= cycles; }

private:
    struct Part {
        float at = 0;
        Ref<Tween> tween;
        Callback<> callback;
        bool isCallback = false;
        bool called = false;
    };

    void Place(Part& part, float time, bool forward);
    void PlaceAll(float time, bool forward);
    void RewindParts();
    static float Span(const Tween& tween);

    std::vector<Part> parts_;
    float lastAt_ = 0;
    int shownCycle_ = 0;
};

/// An empty sequence, playing from the next tween update.
SequenceTween& Sequence();

} // namespace engine::tween
