// The unit walks back to where it stood before the fight, and gives up a chase that takes it too far.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/units/afterbattle/AfterBattleBehaviourBase.h"

namespace game {

class MoveBase;

/// Needs a MoveBase on its object; without one it never starts and never raises its events.
class AfterBattleBehaviourGoToStartPosition final : public AfterBattleBehaviourBase {
public:
    static void Describe(engine::Type<AfterBattleBehaviourGoToStartPosition>& type);

    /// Within this many metres of home the walk ends and the unit slides the rest.
    static constexpr float ARRIVE_DISTANCE = 1.0f;
    /// Seconds of the final slide and turn onto the home pose.
    static constexpr float SETTLE_TIME = 1.0f;

    /// Metres the unit may stray from home while it fights.
    float maxDistanceFromStartPosition = 15;

    void StartWork() override;
    /// Also disarms the distance check.
    void StopWork() override;

    /// Takes the current position and facing as home; spawners call it when they place the unit.
    void UpdateStartPosition();
    /// Calls `onMaxDistance` once, at the first 1 s tick that finds the unit too far from home; StopWork disarms.
    void StartCheckDistanceFromStartPoint(engine::Callback<> onMaxDistance);

    engine::Vec3 StartPosition() const { return startPosition; }
    /// Degrees, each in 0..360.
    engine::Vec3 StartRotation() const { return startRotation; }
    bool IsFarAwayFromStartPosition() const;

private:
    void WhenCreated() override;
    void EveryFrame() override;
    void WhenDestroyed() override;
    void OnSecondTick();
    void LeaveTick();

    engine::Ref<MoveBase> move;
    engine::Callback<> onMaxDistanceDestination;
    engine::Vec3 startPosition{0};
    engine::Vec3 startRotation{0};
    bool needCheckPosition = false;
    bool listensTick = false;
};

} // namespace game
