/*
 * Switches an object on or off by comparing the hero's distance with a limit, on the clock's
 * one-second tick and after a teleport. A forced state suspends the comparison: Check returns
 * early until the state is Default again. The subscriptions last from start to destruction, so
 * they outlive the object being switched off.
 */
#include "game/core/world/DisableByDistance.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/checkpoints/PlayerTeleport.h"

namespace game {

ENGINE_REGISTER(DisableByDistance);
ENGINE_REGISTER(InAppManager);

void DisableByDistance::Describe(engine::Type<DisableByDistance>& type) {
    type.Field("disableDistance", &DisableByDistance::disableDistance);
    type.Field("objectToDisable", &DisableByDistance::objectToDisable);
    type.Action("SetForceEnable", &DisableByDistance::SetForceEnable);
    type.Action("SetForceState", &DisableByDistance::SetForceState);
    type.Action("SetDefaultState", &DisableByDistance::SetDefaultState);
}

void InAppManager::Describe(engine::Type<InAppManager>&) {}

void DisableByDistance::WhenStarted() {
    if (!objectToDisable) objectToDisable = &GetObject();
    FrameUpdateEvent::OnSecondTick.Add({this, &DisableByDistance::Check});
    PlayerTeleport::OnTeleport.Add({this, &DisableByDistance::OnTeleport});
}

void DisableByDistance::WhenDestroyed() {
    FrameUpdateEvent::OnSecondTick.Remove({this, &DisableByDistance::Check});
    PlayerTeleport::OnTeleport.Remove({this, &DisableByDistance::OnTeleport});
}

// A hero who lands beside the object should not wait for the next tick to see it.
void DisableByDistance::OnTeleport(int) { Check(); }

void DisableByDistance::SetForceState(DisableByDistanceForceState state) {
    // Recorded before the early return, so that Default also lifts an earlier force.
    currentState = state;
    if (!objectToDisable || state == DisableByDistanceForceState::Default) return;
    objectToDisable->SetActive(state == DisableByDistanceForceState::ForceEnable);
}

void DisableByDistance::Check() {
    if (currentState != DisableByDistanceForceState::Default || !objectToDisable) return;
    PlayerBackPack* player = PlayerBackPack::GetPlayerBackPack();
    // Without a hero the object keeps its last state.
    if (!player) return;
    const float distance = glm::distance(player->GetTransform().Position(), objectToDisable->GetTransform().Position());
    // Strictly closer: with a limit of 20, a hero at 19.9 turns it on and one at 20 turns it off.
    // The default limit of 0 turns it off at any distance.
    objectToDisable->SetActive(distance < disableDistance);
}

} // namespace game
