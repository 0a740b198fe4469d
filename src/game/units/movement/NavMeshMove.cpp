/*
 * Turns move orders into destinations for a navigation agent and keeps the animator in step with
 * them. A point order sets the destination once, while a followed transform is aimed at again from
 * EveryFrame when the caller asked for it. Stop ends either kind, and speed changes from MoveBase
 * reach both the agent and the animator.
 */
#include "game/units/movement/NavMeshMove.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Time.h"
#include "game/units/visuals/AnimatorHolder.h"

namespace game {

ENGINE_REGISTER(NavMeshMove);

namespace {

constexpr std::string_view kMove = "Move";
constexpr std::string_view kWalkMove = "WalkMove";

} // namespace

void NavMeshMove::Describe(engine::Type<NavMeshMove>& type) {
    type.Base<MoveBase>();
    type.Action("Stop", &NavMeshMove::Stop);
    type.Action("SetWalkAnimation", &NavMeshMove::SetWalkAnimation);
}

void NavMeshMove::WhenCreated() {
    MoveBase::WhenCreated();
    Initialize();
}

// Called from the public methods as well, because another component's WhenCreated may use this
// mover before its own has run.
void NavMeshMove::Initialize() {
    if (isInitialized) return;
    isInitialized = true;
    animatorHolder = Get<AnimatorHolder>();
    agent = Get<engine::NavAgent>();
    OnSpeedChange();
}

void NavMeshMove::SetMoveAnimation(bool moving) {
    if (animatorHolder) animatorHolder->SetBool(kMove, moving);
}

void NavMeshMove::MoveTo(engine::Vec3 position) {
    if (!IsActiveAndEnabled()) return;
    Initialize();
    // A point order ends any following; otherwise EveryFrame would steer back to the old target.
    isPositionUpdated = false;
    target.Reset();
    if (agent) {
        agent->SetEnabled(true);
        // Stop leaves the agent halted, so it must be resumed or the new destination would not
        // move it.
        agent->Resume();
        agent->SetDestination(position);
    }
    SetMoveAnimation(true);
    MoveBase::MoveTo(position);
}

void NavMeshMove::MoveTo(engine::Transform& tr, bool updatePosition, engine::Vec3 offset) {
    if (!IsActiveAndEnabled()) return;
    Initialize();
    target = tr;
    if (agent) {
        agent->SetEnabled(true);
        agent->Resume();
        agent->SetDestination(tr.Position() + offset);
    }
    isPositionUpdated = updatePosition;
    currentPositionCheckTime = POSITION_CHECK_PERIOD;
    SetMoveAnimation(true);
    MoveBase::MoveTo(tr, updatePosition, offset);
}

void NavMeshMove::EveryFrame() {
    if (!isPositionUpdated) return;
    currentPositionCheckTime -= engine::Time::Delta();
    if (currentPositionCheckTime > 0) return;
    currentPositionCheckTime = POSITION_CHECK_PERIOD;
    // The followed object is gone, so the unit stops instead of running on to its last known
    // place.
    if (!target) {
        if (isMoveNow) Stop();
        return;
    }
    // Uses the offset that MoveBase stored with the order, so the unit keeps its place beside the
    // target.
    if (agent && agent->IsActiveAndEnabled()) agent->SetDestination(target->Position() + targetOffset);
}

void NavMeshMove::Stop() {
    SetMoveAnimation(false);
    target.Reset();
    isPositionUpdated = false;
    // The agent is addressed only while enabled and on the mesh; the animation and the order are
    // cleared regardless, so a disabled unit also ends its move.
    if (agent && agent->IsActiveAndEnabled() && agent->IsOnNavMesh()) {
        agent->SetDestination(GetTransform().Position());
        agent->Stop();
    }
    MoveBase::Stop();
}

void NavMeshMove::OnSpeedChange() {
    const float speed = Speed();
    if (agent) agent->SetSpeed(speed);
    if (animatorHolder) animatorHolder->SetMoveSpeed(speed);
}

// Works from the full speed, so calls do not compound: 5 m/s at 0.2 is 1 m/s however often it is
// set.
void NavMeshMove::SetSpeedMulty(float speedMulty) {
    const float speed = Speed() * speedMulty;
    if (agent) agent->SetSpeed(speed);
    if (animatorHolder) animatorHolder->SetMoveSpeed(speed);
}

// The multiplier is not stored, so applying the plain speed again undoes it.
void NavMeshMove::ResetSpeedMulty() { OnSpeedChange(); }

void NavMeshMove::SetWalkAnimation(bool isWalk) {
    if (animatorHolder) animatorHolder->SetBool(kWalkMove, isWalk);
}

void NavMeshMove::DisableAgent() {
    Initialize();
    if (agent) agent->SetEnabled(false);
}

void NavMeshMove::EnableAgent() {
    Initialize();
    if (agent) agent->SetEnabled(true);
}

bool NavMeshMove::HasObstacleInLine(engine::Vec3 firstPos, engine::Vec3 secondPos) const {
    return engine::Navigation::Raycast(secondPos, firstPos).hit;
}

} // namespace game
