// The game's shared clock: per-frame, after-frame and fixed-step lists, and ticks of 1 s, 0.5 s and 60 s.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

/// One list that creates the clock's object the first time anyone adds to it.
class FrameList {
public:
    explicit constexpr FrameList(engine::Event<>& list) : list_(list) {}
    /// Creates the clock when it does not exist yet, then appends.
    void Add(engine::Callback<> listener);
    /// Removes the most recently added equal listener; never creates the clock.
    void Remove(const engine::Callback<>& listener);

private:
    engine::Event<>& list_;
};

/// A single lasting component that raises the lists; ticks count scaled time, so none fires at time scale 0.
class FrameUpdateEvent final : public engine::Component {
public:
    static void Describe(engine::Type<FrameUpdateEvent>& type);

    /// The raw lists: adding here does not create the clock (call CheckInstance first).
    static inline engine::Event<> onUpdate;
    static inline engine::Event<> onLateUpdate;
    static inline engine::Event<> onFixedUpdate;
    static inline engine::Event<> onSecondTick;
    static inline engine::Event<> onHalfSecondTick;
    static inline engine::Event<> onMinuteTick;

    static inline FrameList OnUpdate{onUpdate};
    static inline FrameList OnLateUpdate{onLateUpdate};
    static inline FrameList OnFixedUpdate{onFixedUpdate};
    static inline FrameList OnSecondTick{onSecondTick};
    static inline FrameList OnHalfSecondTick{onHalfSecondTick};
    /// The first minute tick comes 60 s of game time after the clock was made.
    static inline FrameList OnMinuteTick{onMinuteTick};

    /// Makes the clock's lasting object unless it exists.
    static void CheckInstance();
    /// The clock, or null before anything made it.
    static FrameUpdateEvent* Instance();

    static constexpr float kSecondPeriod = 1;
    static constexpr float kHalfSecondPeriod = 0.5f;
    static constexpr float kMinutePeriod = 60;

private:
    void WhenCreated() override;
    void EveryFrame() override;
    void AfterFrame() override;
    void EveryFixedStep() override;

    /// Counts `countdown` down by the frame; a tick resets it to the period, dropping any overshoot.
    static bool Tick(float& countdown, float period, float delta);

    float currentTime = 0;
    float currentTimeHalf = 0;
    float currentTimeMinute = kMinutePeriod;
};

} // namespace game
