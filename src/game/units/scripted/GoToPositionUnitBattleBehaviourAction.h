// The programme's walk: to a fixed point, or after an object named in the scene or by a registry id.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Transform.h"
#include "game/units/scripted/UnitBattleBehaviourAction.h"

namespace game {

class MoveBase;

/// Succeeds within 1 m of its goal, checked twice a second; plays as an action animation, so the unit's own
/// attack waits meanwhile. Its stop reports it failed.
class GoToPositionUnitBattleBehaviourAction final : public UnitBattleBehaviourAction {
public:
    static void Describe(engine::Type<GoToPositionUnitBattleBehaviourAction>& type);

    /// Metres on the ground plane.
    static constexpr float ARRIVAL_DISTANCE = 1;
    static constexpr std::string_view ACTION_PARAMETER = "IsAction";

    engine::Ref<engine::Transform> positionTransform;
    engine::Vec3 position{0};
    /// A registry id; when set it wins over positionTransform, and a missing object falls back to `position`.
    std::string transformById;
    /// After a success the unit takes the goal object's heading.
    bool rotateOnComplete = false;
    /// Follow the goal object as it moves.
    bool transformCanUpdate = false;

    void DoAction() override;
    void StopAction() override { Finish(); }
    void OnOwnerDestroy() override;
    bool IsStarted() const { return started; }

private:
    void OnHalfSecondTick();
    void Finish();

    engine::Ref<MoveBase> move;
    engine::Ref<engine::Transform> target;
    bool started = false;
    bool success = false;
};

} // namespace game
