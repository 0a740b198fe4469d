/*
 * Turns each arm toward its own target by yawing a pivot object placed between the arm and its
 * former parent. WhenStarted builds the pivots, and until then the other methods change nothing.
 * UpdatePositions computes the angles and turns the pivots a step; SmoothRemoveAngle repeats that
 * every frame while no target is being attacked. OnEnableDisableMechanic moves the arms into the
 * pivots or out of them.
 */
#include "game/player/weapons/TwoHandShooting.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/player/shooting/PlayerShooting.h"

namespace game {

ENGINE_REGISTER(TwoHandShooting);

void TwoHandShooting::Describe(engine::Type<TwoHandShooting>& type) {
    type.Field("rightArm", &TwoHandShooting::rightArm);
    type.Field("leftArm", &TwoHandShooting::leftArm);
    type.Field("playerShooting", &TwoHandShooting::playerShooting);
}

engine::Transform* TwoHandShooting::MakeContainer(engine::Transform& arm, const char* name) {
    // The pivot is made under the arm's present parent, so this has to happen before the arm
    // itself moves beneath the pivot.
    engine::Object& container = engine::Object::Create(name, arm.GetObject().Parent());
    container.GetTransform().SetLocalPosition(engine::Vec3(0));
    container.GetTransform().SetLocalScale(engine::Vec3(1));
    container.GetTransform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
    arm.GetObject().SetParent(&container, true);
    return &container.GetTransform();
}

void TwoHandShooting::WhenStarted() {
    if (!playerShooting) playerShooting = GetObject().Get<PlayerShooting>();
    // With an arm missing, isInitialized stays false and the turning methods return early.
    if (!rightArm || !leftArm) return;
    rightArmContainer = MakeContainer(*rightArm, "rightArmContainer");
    leftArmContainer = MakeContainer(*leftArm, "leftArmContainer");
    // Set before the call below, which would otherwise return without doing anything.
    isInitialized = true;
    // The arms start inside their pivots; the shooter decides at once whether they stay there.
    if (PlayerShooting* shooting = playerShooting.Get()) OnEnableDisableMechanic(shooting->IsTwoHandShooting());
}

// Signed angle in degrees on the ground plane. Facing (0, 0, 1) with the target toward (1, 0, 1),
// cross and dot are both about 0.71, which gives 45.
float TwoHandShooting::CalculateAngleToTarget(engine::Vec3 point) const {
    const engine::Transform& hero = GetTransform();
    engine::Vec3 forward = hero.Forward();
    forward.y = 0;
    engine::Vec3 to = point - hero.Position();
    to.y = 0;
    // A target straight above or below, or a vertical forward, has no direction on the ground and
    // can't be normalized.
    if (glm::length(forward) <= 0 || glm::length(to) <= 0) return 0;
    forward = glm::normalize(forward);
    to = glm::normalize(to);
    // Positive yaw turns +z toward +x, so a point to the right has a positive angle.
    const float cross = forward.z * to.x - forward.x * to.z;
    const float angle = glm::degrees(std::atan2(cross, glm::dot(forward, to)));
    return std::clamp(angle, -kMaxAngle, kMaxAngle);
}

// Also stores both angles, in degrees, in rightDot and leftDot, where UpdatePositions reads them.
std::pair<float, float> TwoHandShooting::GetAngles(engine::Vec3 rightTarget, engine::Vec3 leftTarget) {
    if (!isInitialized) return {0, 0};
    rightDot = CalculateAngleToTarget(rightTarget);
    leftDot = CalculateAngleToTarget(leftTarget);
    return {rightDot, leftDot};
}

// Turns the pivot by a share of the remaining way and returns the degrees still missing. The share
// is capped at 1, so a long frame lands on the goal instead of passing it.
float TwoHandShooting::Turn(engine::Transform& container, float angle) {
    const engine::Quat goal = engine::Euler(engine::Vec3(0, angle, 0));
    const float k = std::min(1.0f, engine::Time::Delta() * kTurnRate);
    container.SetLocalRotation(engine::Slerp(container.LocalRotation(), goal, k));
    float yaw = engine::EulerAngles(container.LocalRotation()).y;
    // Brings the yaw into the same signed range as the angle. A yaw of 350 becomes -10, so with a
    // goal of -30 the rest is -20 and not -380.
    if (yaw > 180) yaw -= 360;
    return angle - yaw;
}

void TwoHandShooting::UpdatePositions(engine::Vec3 rightTarget, engine::Vec3 leftTarget) {
    if (!isInitialized) return;
    GetAngles(rightTarget, leftTarget);
    if (rightArmContainer) currentRightDot = Turn(*rightArmContainer, rightDot);
    if (leftArmContainer) currentLeftDot = Turn(*leftArmContainer, leftDot);
}

void TwoHandShooting::SmoothRemoveAngle(engine::Vec3 rightTarget, engine::Vec3 leftTarget) {
    // The routine has no end of its own; without this stop, two of them would pull the arms toward
    // different targets.
    if (smoothing) StopRoutine(smoothing);
    smoothing = StartRoutine(SmoothAngle(rightTarget, leftTarget));
}

// Both targets are copies fixed at the call, so the arms keep turning toward those points even if
// what stood there moves.
engine::Routine TwoHandShooting::SmoothAngle(engine::Vec3 rightTarget, engine::Vec3 leftTarget) {
    for (;;) {
        const PlayerShooting* shooting = playerShooting.Get();
        if (!shooting || !shooting->IsAttackTargetNow()) UpdatePositions(rightTarget, leftTarget);
        co_await engine::NextFrame();
    }
}

void TwoHandShooting::OnEnableDisableMechanic(bool enabled) {
    if (!isInitialized || !rightArm || !leftArm || !rightArmContainer || !leftArmContainer) return;
    // When disabled, the arm goes back to the pivot's parent, the one it had at the start, and the
    // pivot's yaw no longer moves it.
    engine::Object* rightParent = enabled ? &rightArmContainer->GetObject() : rightArmContainer->GetObject().Parent();
    engine::Object* leftParent = enabled ? &leftArmContainer->GetObject() : leftArmContainer->GetObject().Parent();
    rightArm->GetObject().SetParent(rightParent, true);
    leftArm->GetObject().SetParent(leftParent, true);
}

} // namespace game
