/*
 * Follows the melee unit's state event and sets the nav agent's avoidance priority from it:
 * entering Attack gives 49, and a change to another state gives 50 back.
 */
#include "game/units/battle/MeleeUnitNavMeshPriority.h"

#include "engine/navigation/NavAgent.h"

namespace game {

ENGINE_REGISTER(MeleeUnitNavMeshPriority);

void MeleeUnitNavMeshPriority::Describe(engine::Type<MeleeUnitNavMeshPriority>& type) {
    type.Field("unitBase", &MeleeUnitNavMeshPriority::unitBase);
    type.Field("agent", &MeleeUnitNavMeshPriority::agent);
}

void MeleeUnitNavMeshPriority::WhenCreated() {
    if (!unitBase) unitBase = Get<MeleUnit>();
    if (!agent) agent = Get<engine::NavAgent>();
    if (unitBase) unitBase->OnMeleeUnitSetState.Add({this, &MeleeUnitNavMeshPriority::OnMeleeState});
}

void MeleeUnitNavMeshPriority::WhenDestroyed() {
    // The handler removed must match the one added in WhenCreated, object and method alike.
    if (unitBase) unitBase->OnMeleeUnitSetState.Remove({this, &MeleeUnitNavMeshPriority::OnMeleeState});
}

void MeleeUnitNavMeshPriority::OnMeleeState(MeleUnit::MeleUnitState state) {
    if (agent)
        agent->SetAvoidancePriority(state == MeleUnit::MeleUnitState::Attack ? ATTACK_PRIORITY : DEFAULT_PRIORITY);
}

} // namespace game
