/*
 * Keeps a pet near its target by switching between idling, wandering and following. Initialization
 * sets the target and starts CheckRoutine, which at each interval first brings back a pet left too
 * far behind and then lets PositionCheck judge distance and arrival. The end of an idle clip also
 * leads to ChooseNextState, so both the timer and the animation drive the state. Mover, agent,
 * animator and particles are each optional and tested before use.
 */
#include "game/player/pets/Pet.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/units/movement/MoveBase.h"

namespace game {

ENGINE_REGISTER(Pet);

void Pet::Describe(engine::Type<Pet>& type) {
    type.Field("PetType", &Pet::petType);
    type.Field("idleAnimationsCount", &Pet::idleAnimationsCount);
    type.Field("checkDelayTime", &Pet::checkDelayTime);
    type.Field("teleportParticle", &Pet::teleportParticle);
    type.Field("animator", &Pet::animator);
}

void Pet::WhenStarted() {
    move = Get<MoveBase>();
    agent = Get<engine::NavAgent>();
    if (!animator) animator = GetObject().GetInChildren<engine::Animator>();
    if (animator) animator->ClipEvents().Add({this, &Pet::OnClipEvent});
    if (PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack()) Initialization(hero->GetTransform());
}

// A pet handed back to the pool loses its routine with its object; coming back out, it thinks again.
void Pet::WhenEnabled() {
    // With no target yet there is nothing to follow, and the start is left to WhenStarted or a
    // direct Initialization.
    if (targetTransform && !started) Initialization(*targetTransform);
}

void Pet::WhenDisabled() { started = false; }

void Pet::WhenDestroyed() {
    if (animator) animator->ClipEvents().Remove({this, &Pet::OnClipEvent});
}

void Pet::Initialization(engine::Transform& target) {
    targetTransform = &target;
    // Calling this again with another target changes whom the pet follows without starting a
    // second loop beside the first.
    if (!started) StartRoutine(CheckRoutine());
    started = true;
    ChooseNextState();
}

engine::Routine Pet::CheckRoutine() {
    for (;;) {
        // Teleporting goes first, so PositionCheck measures from the place where the pet ends up.
        TeleportCheck();
        PositionCheck();
        co_await engine::Seconds(checkDelayTime);
    }
}

void Pet::TeleportCheck() {
    if (!targetTransform) return;
    if (glm::distance(GetTransform().Position(), targetTransform->Position()) <= TELEPORT_DISTANCE) return;
    if (move) move->Stop();
    // The agent is off while the transform jumps; once it is on again, Warp hands it the new
    // position to go on from.
    if (agent) agent->SetEnabled(false);
    GetTransform().SetPosition(RandomPointAround(kTeleportRadius));
    if (agent) {
        agent->SetEnabled(true);
        agent->Warp(GetTransform().Position());
    }
    if (teleportParticle) teleportParticle->Play();
    ChooseNextState();
    // Raised last, so listeners find the pet already placed and in its new state.
    OnTeleportToMaster.Raise();
}

void Pet::PositionCheck() {
    if (!targetTransform) return;
    const float d = glm::distance(GetTransform().Position(), targetTransform->Position());
    if (d < kTooClose) Wander();
    if (currentState == PetState::FollowTarget) {
        if (d <= CLOSES_DISTANCE) ChooseNextState();
        return;
    }
    if (currentState == PetState::ChangeIdlePosition) {
        // The routine comes by once per checkDelayTime, so that much is taken off each time and
        // the limit is exact only to one check.
        currentIdlePositionTime -= checkDelayTime;
        const engine::Vec3 at = GetTransform().Position();
        // Height is left out, so a pet standing above or below the chosen point still counts as
        // arrived.
        const float left = glm::distance(engine::Vec3(at.x, 0, at.z), engine::Vec3(nextPosition.x, 0, nextPosition.z));
        // The time limit frees a pet that cannot reach its point.
        if (left <= kArrived || currentIdlePositionTime <= 0) {
            ChooseNextState();
            return;
        }
    }
    if (d > kFollowDistance) Follow();
}

// Half the time an idle plays, half the time a short wander; a wander is always followed by an idle.
void Pet::ChooseNextState() {
    // Kept before SetState overwrites it with Idle; otherwise the test below could not tell that a
    // wander has just ended.
    const PetState previous = currentState;
    if (move) move->Stop();
    SetState(PetState::Idle);
    if (previous == PetState::ChangeIdlePosition || engine::Random::Global().Range(0, 10) > 4) {
        if (animator && animator->HasParameter("IdleIndex"))
            animator->SetInt("IdleIndex", engine::Random::Global().Range(0, std::max(1, idleAnimationsCount)));
        return;
    }
    currentIdlePositionTime = kWanderSeconds;
    Wander();
}

void Pet::SetState(PetState next) {
    if (animator && animator->HasParameter("Idle")) animator->SetBool("Idle", next == PetState::Idle);
    if (animator && animator->HasParameter("IdleIndex")) animator->SetInt("IdleIndex", 0);
    currentState = next;
}

void Pet::Wander() {
    SetState(PetState::ChangeIdlePosition);
    nextPosition = RandomPointAround(WALK_DISTANCE);
    if (move) move->MoveTo(nextPosition);
}

void Pet::Follow() {
    SetState(PetState::FollowTarget);
    if (move && targetTransform) move->MoveTo(*targetTransform, true);
}

void Pet::OnClipEvent(const std::string& name) {
    // An end event that arrives once the pet is already walking is ignored, so it cannot cut the
    // walk short.
    if (name == "EndIdle" && currentState == PetState::Idle) ChooseNextState();
}

engine::Vec3 Pet::RandomPointAround(float radius) const {
    const engine::Vec3 target = targetTransform ? targetTransform->Position() : GetTransform().Position();
    const engine::Vec3 offset = engine::Random::Global().InsideUnitSphere();
    // The offset's height is dropped and the rest scaled: a target at x 10, an offset of 0.5 and a
    // radius of 4 give x 12.
    const engine::Vec3 point(target.x + offset.x * radius, 0, target.z + offset.z * radius);
    const int mask = agent ? agent->AreaMask() : engine::kAllAreas;
    // When no mesh lies near the point, the target's own position is used, so callers get a place
    // in any case.
    return engine::Navigation::SamplePosition(point, kSampleRadius, mask).value_or(target);
}

} // namespace game
