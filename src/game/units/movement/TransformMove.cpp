/*
 * Moves a unit by writing its transform directly, with no navigation mesh or agent. Both MoveTo
 * forms take a first Step at once, and EveryFrame goes on stepping towards a followed transform
 * until Stop. A point order has no target to follow, so the next EveryFrame ends it and a caller
 * repeats the order to keep the unit moving.
 */
#include "game/units/movement/TransformMove.h"

#include "engine/scene/Time.h"
#include "game/units/visuals/AnimatorHolder.h"

namespace game {

ENGINE_REGISTER(TransformMove);

namespace {

constexpr std::string_view kMove = "Move";
constexpr float kMinTurnDistance = 1e-4f;

} // namespace

void TransformMove::Describe(engine::Type<TransformMove>& type) {
    type.Base<MoveBase>();
    type.Field("smoothTime", &TransformMove::smoothTime);
    type.Field("rotationSpeed", &TransformMove::rotationSpeed);
    type.Action("Stop", &TransformMove::Stop);
}

void TransformMove::WhenCreated() {
    MoveBase::WhenCreated();
    Initialize();
}

void TransformMove::Initialize() {
    if (isInitialized) return;
    isInitialized = true;
    animatorHolder = Get<AnimatorHolder>();
    OnSpeedChange();
}

void TransformMove::Step(engine::Vec3 point) {
    engine::Transform& own = GetTransform();
    const float delta = engine::Time::Delta();
    const engine::Vec3 from = own.Position();
    // SmoothDamp keeps its running speed in velocity, which has to survive from one step to the
    // next for the motion to stay smooth.
    own.SetPosition(engine::SmoothDamp(from, point, velocity, smoothTime, delta));
    // Measured from the position before the step and without height, so the unit faces its way and
    // does not tilt.
    const engine::Vec3 flat(point.x - from.x, 0, point.z - from.z);
    if (glm::length(flat) < kMinTurnDistance) return;
    // With rotationSpeed 5 and a frame of 0.02 s, a tenth of the remaining turn is made.
    own.SetRotation(engine::Slerp(own.Rotation(), engine::LookRotation(flat), rotationSpeed * delta));
}

void TransformMove::MoveTo(engine::Vec3 position) {
    if (!IsActiveAndEnabled()) return;
    Initialize();
    target.Reset();
    Step(position);
    if (animatorHolder) animatorHolder->SetBool(kMove, true);
    MoveBase::MoveTo(position);
}

void TransformMove::MoveTo(engine::Transform& tr, bool updatePosition, engine::Vec3 offset) {
    if (!IsActiveAndEnabled()) return;
    Initialize();
    target = tr;
    Step(tr.Position() + offset);
    if (animatorHolder) animatorHolder->SetBool(kMove, true);
    MoveBase::MoveTo(tr, updatePosition, offset);
}

void TransformMove::EveryFrame() {
    if (!isMoveNow) return;
    // Also catches a followed object that has been destroyed.
    if (!target) {
        Stop();
        return;
    }
    Step(target->Position() + targetOffset);
}

void TransformMove::Stop() {
    if (animatorHolder) animatorHolder->SetBool(kMove, false);
    target.Reset();
    MoveBase::Stop();
}

// Step takes its pace from smoothTime, so this changes the animation alone.
void TransformMove::SetSpeedMulty(float speedMulty) {
    if (animatorHolder) animatorHolder->SetFloat(AnimatorHolder::MOVE_SPEED_NAME, speedMulty);
}

void TransformMove::ResetSpeedMulty() {
    if (animatorHolder) animatorHolder->SetFloat(AnimatorHolder::MOVE_SPEED_NAME, 1);
}

} // namespace game
