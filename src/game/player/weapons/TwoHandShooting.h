// Two pistols: each arm turns on its own toward its own target, up to a right angle either way.
#pragma once

#include <utility>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Transform;
}

namespace game {

class PlayerShooting;

/// On the hero. Each arm hangs from a pivot made at start and turning about the vertical; before the start every
/// call does nothing. The mechanic is on while the arms hang from their pivots.
class TwoHandShooting final : public engine::Component {
public:
    static void Describe(engine::Type<TwoHandShooting>& type);

    /// Degrees either way an arm may turn from the hero's facing.
    static constexpr float kMaxAngle = 90;
    /// Share per second of the turn toward an arm's goal.
    static constexpr float kTurnRate = 8;

    engine::Ref<engine::Transform> rightArm;
    engine::Ref<engine::Transform> leftArm;
    engine::Ref<PlayerShooting> playerShooting;

    /// Degrees, positive to the hero's right; 0 and 0 before the start.
    std::pair<float, float> GetAngles(engine::Vec3 rightTarget, engine::Vec3 leftTarget);
    /// Degrees from the hero's flat facing to the point, positive to the right, clamped to a right angle.
    float CalculateAngleToTarget(engine::Vec3 point) const;
    /// One step of both arms toward their points.
    void UpdatePositions(engine::Vec3 rightTarget, engine::Vec3 leftTarget);
    /// Brings the arms back to the points over the next frames, while the hero is not attacking.
    void SmoothRemoveAngle(engine::Vec3 rightTarget, engine::Vec3 leftTarget);
    /// Hangs the arms from their pivots, or back from the pivots' parent; nothing before the start.
    void OnEnableDisableMechanic(bool enabled);

    /// Degrees still to turn; an arm shoots only when this is small.
    float CurrentRightDot() const { return currentRightDot; }
    float CurrentLeftDot() const { return currentLeftDot; }
    /// The pivots exist; without both arms they never do.
    bool IsInitialized() const { return isInitialized; }

private:
    void WhenStarted() override;
    engine::Transform* MakeContainer(engine::Transform& arm, const char* name);
    float Turn(engine::Transform& container, float angle);
    engine::Routine SmoothAngle(engine::Vec3 rightTarget, engine::Vec3 leftTarget);

    engine::Ref<engine::Transform> rightArmContainer;
    engine::Ref<engine::Transform> leftArmContainer;
    float rightDot = 0;
    float leftDot = 0;
    float currentRightDot = 0;
    float currentLeftDot = 0;
    engine::RoutineId smoothing;
    bool isInitialized = false;
};

} // namespace game
