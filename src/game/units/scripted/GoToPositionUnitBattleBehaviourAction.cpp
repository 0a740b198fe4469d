/*
 * Walks the unit to a goal as one step of its programme. DoAction resolves the goal, marks the
 * unit as playing an action animation and gives the order to its mover; a half-second tick then
 * measures the distance. Arrival and an outside stop both end in Finish, which undoes what
 * DoAction set up and reports. The started flag pairs the two, so the undoing happens once per
 * walk.
 */
#include "game/units/scripted/GoToPositionUnitBattleBehaviourAction.h"

#include "engine/scene/Object.h"
#include "game/core/registry/ObjectRegistry.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/units/battle/BattleUnitBase.h"
#include "game/units/movement/MoveBase.h"
#include "game/units/scripted/UnitBattleBehaviour.h"
#include "game/units/visuals/AnimatorHolder.h"

namespace game {

ENGINE_REGISTER(GoToPositionUnitBattleBehaviourAction);

void GoToPositionUnitBattleBehaviourAction::Describe(engine::Type<GoToPositionUnitBattleBehaviourAction>& type) {
    using A = GoToPositionUnitBattleBehaviourAction;
    type.Base<UnitBattleBehaviourAction>();
    type.Field("positionTransform", &A::positionTransform);
    type.Field("position", &A::position);
    type.Field("transformById", &A::transformById);
    type.Field("rotateOnComplete", &A::rotateOnComplete);
    type.Field("transformCanUpdate", &A::transformCanUpdate);
}

void GoToPositionUnitBattleBehaviourAction::DoAction() {
    if (started) return;
    success = false;
    BattleUnitBase* unit = Owner() ? Owner()->BattleUnitBase() : nullptr;
    move = unit ? unit->GetObject().GetInChildren<MoveBase>(true) : nullptr;
    // Refused before started is set, so Finish cannot end an action animation that this step did
    // not begin.
    if (!move || unit->IsActionAnimationNow()) return Complete(false);
    started = true;
    unit->OnStartActionAnimation();
    if (AnimatorHolder* animator = unit->GetAnimatorHolder()) animator->SetBool(ACTION_PARAMETER, true);
    target = positionTransform;
    if (!transformById.empty()) {
        engine::Object* registered = ObjectRegistry::GetObject(transformById);
        target = registered ? &registered->GetTransform() : nullptr;
    }
    if (target)
        move->MoveTo(*target, transformCanUpdate);
    else
        move->MoveTo(position);
    // Arrival is judged on the tick alone: a unit already at its goal still completes on a tick
    // and not inside DoAction.
    FrameUpdateEvent::OnHalfSecondTick.Add({this, &GoToPositionUnitBattleBehaviourAction::OnHalfSecondTick});
}

void GoToPositionUnitBattleBehaviourAction::OnHalfSecondTick() {
    BattleUnitBase* unit = Owner() ? Owner()->BattleUnitBase() : nullptr;
    if (!started || !unit) return;
    const engine::Vec3 goal = target ? target->Position() : position;
    // Height does not count: from (0, 5, 0) to (0.6, 0, 0.8) the flat distance is 1, which is not
    // above the limit, so the unit has arrived.
    if (engine::FlatDistance(unit->GetTransform().Position(), goal) > ARRIVAL_DISTANCE) return;
    success = true;
    Finish();
}

// Does nothing unless a walk is running, so a stop after arrival reports nothing more. Success is
// set by the tick alone, hence any other way in reports a failure.
void GoToPositionUnitBattleBehaviourAction::Finish() {
    if (!started) return;
    FrameUpdateEvent::OnHalfSecondTick.Remove({this, &GoToPositionUnitBattleBehaviourAction::OnHalfSecondTick});
    started = false;
    if (move) move->Stop();
    BattleUnitBase* unit = Owner() ? Owner()->BattleUnitBase() : nullptr;
    // Runs while target is still held. Only the yaw is copied: goal angles of (10, 90, 5) leave
    // the unit at (0, 90, 0).
    if (unit && rotateOnComplete && success && target)
        unit->GetTransform().SetEulerAngles({0, target->EulerAnglesWorld().y, 0});
    target = nullptr;
    // The action animation has to end before Complete, which may start another walk at once, and
    // DoAction refuses while one is playing.
    if (unit) {
        if (AnimatorHolder* animator = unit->GetAnimatorHolder()) animator->SetBool(ACTION_PARAMETER, false);
        unit->OnStopActionAnimation();
    }
    Complete(success);
}

// Drops the tick subscription without a report or a stop order, as the owner is going away.
void GoToPositionUnitBattleBehaviourAction::OnOwnerDestroy() {
    FrameUpdateEvent::OnHalfSecondTick.Remove({this, &GoToPositionUnitBattleBehaviourAction::OnHalfSecondTick});
}

} // namespace game
