/*
 * Walks the unit back to its stored home pose, and separately watches how far it strays during a
 * fight. StartWork sends it off and EveryFrame ends the walk near home, while the distance check
 * runs on the one-second tick. StopWork ends both.
 */
#include "game/units/afterbattle/AfterBattleBehaviourGoToStartPosition.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/units/movement/MoveBase.h"

namespace game {

ENGINE_REGISTER(AfterBattleBehaviourGoToStartPosition);

void AfterBattleBehaviourGoToStartPosition::Describe(engine::Type<AfterBattleBehaviourGoToStartPosition>& type) {
    type.Base<AfterBattleBehaviourBase>();
    type.Field("maxDistanceFromStartPosition", &AfterBattleBehaviourGoToStartPosition::maxDistanceFromStartPosition);
}

void AfterBattleBehaviourGoToStartPosition::WhenCreated() {
    move = Get<MoveBase>();
    UpdateStartPosition();
}

void AfterBattleBehaviourGoToStartPosition::WhenDestroyed() { LeaveTick(); }

void AfterBattleBehaviourGoToStartPosition::UpdateStartPosition() {
    const engine::Transform& transform = GetTransform();
    startPosition = transform.Position();
    // EulerAnglesWorld already reads back in 0..360.
    startRotation = transform.EulerAnglesWorld();
}

bool AfterBattleBehaviourGoToStartPosition::IsFarAwayFromStartPosition() const {
    return glm::distance(GetTransform().Position(), startPosition) > maxDistanceFromStartPosition;
}

void AfterBattleBehaviourGoToStartPosition::StartWork() {
    if (!move || isWork) return;
    // isWork is set before the event, so listeners already see IsWork as true.
    move->MoveTo(startPosition);
    isWork = true;
    OnStartWork.Raise();
}

void AfterBattleBehaviourGoToStartPosition::StopWork() {
    // Comes before the guard, so the check is disarmed even when no walk is under way.
    needCheckPosition = false;
    if (!move || !isWork) return;
    isWork = false;
    move->Stop();
    OnEndWork.Raise();
}

void AfterBattleBehaviourGoToStartPosition::EveryFrame() {
    if (!isWork || !move) return;
    // If something else halted the movement, the walk is ordered again.
    if (!move->IsMoveNow()) move->MoveTo(startPosition);
    engine::Transform& transform = GetTransform();
    if (glm::distance(transform.Position(), startPosition) > ARRIVE_DISTANCE) return;
    // Movement stops before the tweens take over the transform; OnEndWork is therefore raised
    // before the final slide has finished.
    StopWork();
    engine::tween::Rotate(transform, startRotation, SETTLE_TIME);
    engine::tween::Move(transform, startPosition, SETTLE_TIME);
}

void AfterBattleBehaviourGoToStartPosition::StartCheckDistanceFromStartPoint(engine::Callback<> onMaxDistance) {
    onMaxDistanceDestination = onMaxDistance;
    // StopWork clears only needCheckPosition and stays subscribed, so arming again must not add a
    // second listener.
    if (!listensTick) {
        FrameUpdateEvent::OnSecondTick.Add({this, &AfterBattleBehaviourGoToStartPosition::OnSecondTick});
        listensTick = true;
    }
    needCheckPosition = true;
}

void AfterBattleBehaviourGoToStartPosition::OnSecondTick() {
    if (!needCheckPosition || !IsFarAwayFromStartPosition()) return;
    // Unsubscribing and disarming come before the callback, so it runs once for each arming.
    LeaveTick();
    needCheckPosition = false;
    onMaxDistanceDestination();
}

void AfterBattleBehaviourGoToStartPosition::LeaveTick() {
    if (!listensTick) return;
    FrameUpdateEvent::OnSecondTick.Remove({this, &AfterBattleBehaviourGoToStartPosition::OnSecondTick});
    listensTick = false;
}

} // namespace game
