/*
 * Holds what the steps share, their settings and their link to the owner, together with the simple
 * steps that wait, kill the unit or raise a scene event. The owner calls Initialization once per
 * step before playing it; DoAction then does the work, and Complete carries the result back to the
 * owner's CompleteAction.
 */
#include "game/units/scripted/UnitBattleBehaviourAction.h"

#include <algorithm>

#include "game/combat/health/Health.h"
#include "game/units/scripted/UnitBattleBehaviour.h"

namespace game {

ENGINE_REGISTER(DelayUnitBattleBehaviourAction);
ENGINE_REGISTER(DeathUnitBattleBehaviourAction);
ENGINE_REGISTER(SceneEventUnitBattleBehaviourAction);

void UnitBattleBehaviourActionAdditionalData::Describe(engine::Type<UnitBattleBehaviourActionAdditionalData>& type) {
    using D = UnitBattleBehaviourActionAdditionalData;
    type.Field("description", &D::description);
    type.Field("IsEnabled", &D::IsEnabled);
    type.Field("Necessarily", &D::Necessarily);
    type.Field("MaxCompleteTime", &D::MaxCompleteTime);
    type.Field("MaxCompleteCount", &D::MaxCompleteCount);
    type.Field("ChanceDoAction", &D::ChanceDoAction);
    type.Field("DontWaitComplete", &D::DontWaitComplete);
}

void UnitBattleBehaviourAction::Describe(engine::Type<UnitBattleBehaviourAction>& type) {
    type.Field("additionalData", &UnitBattleBehaviourAction::additionalData);
}

void UnitBattleBehaviourAction::Initialization(UnitBattleBehaviour& owner, int index) {
    unitBattleBehaviour = &owner;
    actionIndex = index;
    float& limit = additionalData.MaxCompleteTime;
    // Zero is left alone because the owner reads it as no time limit; other values are brought
    // into the allowed range.
    if (limit != 0) limit = std::clamp(limit, MIN_COMPLETE_TIME, MAX_COMPLETE_TIME);
}

// Uses the registered name of the actual derived type, or the base name when none is found. A
// description "Roar" on a type named T gives "Roar (T)".
std::string UnitBattleBehaviourAction::Name() const {
    const engine::TypeInfo* type = engine::Types::Find(typeid(*this));
    const std::string typeName = type ? type->name : "UnitBattleBehaviourAction";
    if (additionalData.description.empty()) return typeName;
    return additionalData.description + " (" + typeName + ")";
}

// Without an owner the report is dropped. The owner may play the next step before this returns, so
// a step settles its own state first.
void UnitBattleBehaviourAction::Complete(bool success) {
    if (UnitBattleBehaviour* owner = unitBattleBehaviour.Get()) owner->CompleteAction(*this, success);
}

void DelayUnitBattleBehaviourAction::Describe(engine::Type<DelayUnitBattleBehaviourAction>& type) {
    type.Base<UnitBattleBehaviourAction>();
    type.Field("waitTime", &DelayUnitBattleBehaviourAction::waitTime);
}

void DelayUnitBattleBehaviourAction::DoAction() {
    // A wait left from an earlier play would otherwise run out during the new one.
    pending.Cancel();
    pending = DelayCallManager::DelayCall({this, &DelayUnitBattleBehaviourAction::OnWaited}, waitTime);
}

void DeathUnitBattleBehaviourAction::Describe(engine::Type<DeathUnitBattleBehaviourAction>& type) {
    type.Base<UnitBattleBehaviourAction>();
    type.Field("isTechnicDeath", &DeathUnitBattleBehaviourAction::isTechnicDeath);
}

// Makes no report. The step stays current until the programme stops, its time limit runs out or
// DontWaitComplete closes it. A unit already dead is not killed again.
void DeathUnitBattleBehaviourAction::DoAction() {
    UnitBattleBehaviour* owner = Owner();
    if (!owner || !owner->BattleUnitBase()) return;
    Health* health = owner->Health();
    if (!health || health->IsDeath()) return;
    if (isTechnicDeath)
        health->TechnicDeath();
    else
        health->Death();
}

void SceneEventUnitBattleBehaviourAction::Describe(engine::Type<SceneEventUnitBattleBehaviourAction>& type) {
    type.Base<UnitBattleBehaviourAction>();
    type.Field("doActionEvent", &SceneEventUnitBattleBehaviourAction::doActionEvent);
    type.Field("onStopAllActionsEvent", &SceneEventUnitBattleBehaviourAction::onStopAllActionsEvent);
}

void SceneEventUnitBattleBehaviourAction::DoAction() {
    // Raised before the report, since Complete may already play the next step.
    doActionEvent.Raise();
    Complete(true);
}

} // namespace game
