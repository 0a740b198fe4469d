// A change of something over time, run by the frame loop after routines and before the after-frame hooks.
#pragma once

#include <optional>

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/tween/Easing.h"

namespace engine::tween {

/// What a tween does at the end of each loop: start over, play back, or carry on from where it ended.
enum class LoopType { Restart, Yoyo, Incremental };

/// Made by the functions of engine::tween and owned by the tween runner, which frees it once it is killed or has
/// completed. Chain its settings at once; keep a Ref<Tween>, never a pointer, to reach it later. It ends silently,
/// without its completion callback, once its target is destroyed.
class Tween : public Tracked {
public:
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    ~Tween() override;

    /// OutQuad unless set; sequences, punches and shakes are linear unless set.
    Tween& Ease(Easing easing);
    /// A curve over 0..1 of time, giving progress (1 at the end for the end value).
    Tween& Ease(Curve curve);
    /// Waits `seconds` before it starts; the start value is read when the wait ends, not before.
    Tween& Delay(float seconds);
    /// Plays `count` times in all; -1 loops until killed.
    Tween& Loops(int count, LoopType type = LoopType::Restart);
    /// Runs on real time, so it goes on while the time scale is 0.
    Tween& SetRealTime(bool realTime = true);
    /// Stays after completing, so that it can be restarted; it then ends only with Kill or with its target.
    Tween& KeepWhenComplete(bool keep = true);

    /// Called after every update, the last included.
    Tween& OnUpdate(Callback<> callback);
    /// Called at the end of each loop.
    Tween& OnStep(Callback<> callback);
    /// Called once when the last loop ends; never when killed or when its target is destroyed.
    Tween& OnComplete(Callback<> callback);

    Tween& Pause();
    Tween& Play();
    /// Back to its start value (once it has read one) and playing again from before its delay.
    Tween& Restart();
    /// Jumps to the end of its last loop, with its callbacks; nothing for an endless tween.
    void Complete();
    /// Ends it now; with `complete` it first jumps to its end and calls its callbacks. Safe from its own callbacks.
    void Kill(bool complete = false);

    bool IsPlaying() const { return !paused_ && !killed_ && !complete_; }
    bool IsComplete() const { return complete_; }
    /// False once killed or ended with its target; it is freed soon after.
    bool IsActive() const { return !killed_; }
    /// Seconds of one loop, not counting the delay.
    float Duration() const { return duration_; }
    /// Seconds played so far, the delay included.
    float Elapsed() const { return elapsed_; }
    /// Seconds from start to end: the delay and every loop; infinite for an endless tween.
    float TotalDuration() const;

protected:
    /// `target` is what the tween changes: it ends when that is destroyed. Nothing for tweens of no target.
    Tween(float duration, const Tracked* target);

    /// Reads the start value; called once, when the delay ends.
    virtual void Begin() {}
    /// Shows the tween at `position`: eased progress 0..1 (beyond it for back and elastic), plus one for each loop
    /// already played when the loops are incremental.
    virtual void Apply(float position) = 0;
    /// Shows loop `cycle` at `within` 0..1 of its time; sequences place their parts here.
    virtual void ApplyCycle(int cycle, float within);
    /// Kills what this tween owns; sequences kill their parts.
    virtual void WhenKilled() {}
    /// Forgets the progress of what this tween owns; sequences rewind their parts.
    virtual void WhenRewound() {}
    /// The count of loops played went down by `cycles` while everything stayed where it is; see KeepPrecision.
    virtual void WhenLoopsRecounted(int cycles) { (void)cycles; }

    float EasedAt(float t) const;
    void SetDuration(float seconds) { duration_ = seconds; }
    LoopType GetLoopType() const { return loopType_; }
    bool HasBegun() const { return begun_; }
    /// Shows the start of the first loop and forgets its progress, keeping the start values it read.
    void Rewind();
    /// Plays from `time` seconds since it began counting (the delay included); `callbacks` false is for scrubbing.
    void GoTo(float time, bool callbacks);

private:
    friend class Runner;
    friend class SequenceTween;

    void Call(const Callback<>& callback);
    void KeepPrecision();
    bool TargetGone() const;

    float duration_ = 0;
    float delay_ = 0;
    float elapsed_ = 0;
    int loops_ = 1;
    int stepsDone_ = 0;
    LoopType loopType_ = LoopType::Restart;
    Easing easing_ = Easing::OutQuad;
    std::optional<Curve> curve_;
    TrackedId target_;
    TrackedId targetObject_;
    bool hasTarget_ = false;
    bool realTime_ = false;
    bool keep_ = false;
    bool paused_ = false;
    bool begun_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool nested_ = false;
    Callback<> onUpdate_;
    Callback<> onStep_;
    Callback<> onComplete_;
};

/// Ends every tween whose target is `target`, or, for an object, any of its components; with `complete` they jump
/// to their end first. Returns how many ended.
int Kill(const Tracked& target, bool complete = false);
/// Ends every tween; for leaving a scene.
void KillAll();
/// True while a live tween changes `target` (for an object: any of its components).
bool IsTweening(const Tracked& target);
/// Tweens alive now, parts of sequences included; a measure for leak checks.
int ActiveCount();

} // namespace engine::tween
