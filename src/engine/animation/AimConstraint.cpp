/*
 * Turns joints toward their targets once a frame, after the animators have posed them. Enabled
 * constraints join a shared list that ApplyAll walks. Apply starts from the rotation the joint had
 * before aiming, blends toward the target and remembers both, so that the next frame and
 * WhenDisabled can tell its own result from a new pose.
 */
#include "engine/animation/AimConstraint.h"

#include "engine/scene/Loop.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// After the animators, which run at 100.
constexpr int kConstraintOrder = 110;

struct State {
    std::vector<AimConstraint*> active;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

} // namespace

ENGINE_REGISTER(AimConstraint);

void AimConstraint::Describe(Type<AimConstraint>& type) {
    type.Field("target", &AimConstraint::target);
    type.Field("weight", &AimConstraint::weight);
    type.Field("aimAxis", &AimConstraint::aimAxis);
    type.Field("upAxis", &AimConstraint::upAxis);
}

void AimConstraint::WhenEnabled() {
    Loop::AddSystem(Phase::Frame, kConstraintOrder, &AimConstraint::ApplyAll);
    S().active.push_back(this);
    hasWritten_ = false;
}

void AimConstraint::WhenDisabled() {
    std::erase(S().active, this);
    // A rotation other than written_ was set by something else since, so it is kept.
    if (hasWritten_ && GetTransform().LocalRotation() == written_) GetTransform().SetLocalRotation(source_);
    hasWritten_ = false;
}

void AimConstraint::ApplyAll() {
    const std::vector<AimConstraint*> active = S().active;
    for (AimConstraint* constraint : active) constraint->Apply();
}

void AimConstraint::Apply() {
    Transform& joint = GetTransform();
    const Transform* aimAt = target.Get();
    if (!aimAt || weight <= 0) return;
    // An unchanged joint still holds the last aim. At weight 0.5 with the target 90 degrees off,
    // starting from that would give 45, then 67.5, then 78.75; starting from source_ gives 45 each
    // time.
    if (!hasWritten_ || joint.LocalRotation() != written_) source_ = joint.LocalRotation();
    joint.SetLocalRotation(source_);
    const Vec3 direction = aimAt->Position() - joint.Position();
    if (glm::length(direction) < 1e-5f) return;

    // The rotation that takes the joint's own aim and up axes onto the direction and the world's up.
    const Quat axes = LookRotation(SafeNormalize(aimAxis), SafeNormalize(upAxis));
    // Read right to left: the inverse turns the joint's aim axis to forward, then LookRotation
    // turns forward to the target.
    const Quat aimed = LookRotation(direction, axis::Up) * glm::inverse(axes);
    joint.SetRotation(Slerp(joint.Rotation(), aimed, weight));
    written_ = joint.LocalRotation();
    hasWritten_ = true;
}

} // namespace engine
