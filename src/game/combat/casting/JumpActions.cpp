/*
 * Carries a unit through the air by writing its position every frame while its navigation agent is
 * off. Starting an action picks the landing point and records the take-off; EveryFrame flies the
 * arc, and landing casts the spell and then stops the action. StopAction hands the unit back to
 * navigation and undoes a landing it could not walk back from. The second leap changes only the
 * start: its own landing rule, a turn of the body and an early zone.
 */
#include "game/combat/casting/JumpActions.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/combat/casting/SpellCast.h"
#include "game/combat/casting/SpellCaster.h"
#include "game/combat/casting/SpellCasterBase.h"
#include "game/combat/delivery/SpellZone.h"
#include "game/combat/health/Health.h"
#include "game/units/movement/MoveBase.h"

namespace game {

ENGINE_REGISTER(JumpToTargetAction);
ENGINE_REGISTER(JumpTroughTargetAction);

namespace {

// The jump-through lands this far beyond the target, a little above the ground so the landing settles.
constexpr float kLandBeyond = 2;
constexpr float kLandLift = 0.3f;
// Anything shorter counts as no direction, because normalizing a zero vector gives NaN.
constexpr float kSmallestDirection = 0.00001f;

void SetAgent(Health& health, bool enabled) {
    if (auto* agent = health.GetObject().Get<engine::NavAgent>()) agent->SetEnabled(enabled);
}

// Only a walker standing on the mesh can be asked whether it could walk somewhere; anything else is let be.
bool CannotWalk(Health& health, engine::Vec3 from, engine::Vec3 to) {
    const auto* agent = health.GetObject().Get<engine::NavAgent>();
    if (!agent || !agent->IsOnNavMesh()) return false;
    // A partial path counts as unreachable too, not just a missing one.
    return engine::Navigation::CalculatePath(from, to).status != engine::NavPathStatus::Complete;
}

// Null when the caster, its current cast or that cast's zone is missing, so callers need only one
// test.
SpellZone* CastZone(SpellCaster* caster) {
    const SpellCast* cast = caster ? caster->CurrentSpellCast() : nullptr;
    return cast ? cast->SpellZone.Get() : nullptr;
}

} // namespace

void JumpToTargetAction::Describe(engine::Type<JumpToTargetAction>&) {}
void JumpTroughTargetAction::Describe(engine::Type<JumpTroughTargetAction>&) {}

void JumpToTargetAction::BeginLeap(Health& health) {
    // Off before the first frame of flight, so that the agent does not work against the positions
    // written by EveryFrame.
    SetAgent(health, false);
    if (auto* move = health.GetObject().Get<MoveBase>()) move->Stop();
    if (auto* animator = health.GetObject().GetInChildren<engine::Animator>(true))
        if (animator->HasParameter(JumpTrigger)) animator->SetTrigger(std::string(JumpTrigger));
    initialPosition = health.GetTransform().Position();
}

void JumpToTargetAction::StartAction(const SpellData& spellData, Health& health, SpellCaster& castBy,
                                     SpellTargetPtr targets, float speed) {
    ActionBase::StartAction(spellData, health, castBy, std::move(targets), speed);
    // EveryFrame also scales its timer by the speed, so speed counts twice: at 2 the duration is
    // 0.5, used up at double rate in 0.25 seconds. The speed must be above zero; at 0 the leap
    // would never land.
    jumpDuration = 1 / actionSpeed;
    BeginLeap(health);
    // A leap without a zone lands on its first target, or stays in place.
    targetPosition = initialPosition;
    if (SpellZone* zone = CastZone(&castBy))
        targetPosition = zone->NeedPosition();
    else if (target)
        if (Health* first = target->GetFirstTarget().health.Get()) targetPosition = first->GetTransform().Position();
}

void JumpToTargetAction::EveryFrame() {
    if (stopped) return;
    Health* health = sourceHealth.Get();
    if (!health) return;
    jumpTimer += engine::Time::Delta() * actionSpeed;
    if (jumpTimer < jumpDuration) {
        const float t = std::clamp(jumpTimer / jumpDuration, 0.0f, 1.0f);
        // Halfway, at t = 0.5, the sine is 1 and the unit is the full jumpHeight above the
        // straight line; at both ends it adds nothing.
        health->GetTransform().SetPosition(initialPosition + (targetPosition - initialPosition) * t +
                                           engine::axis::Up * (std::sin(t * engine::kPi) * jumpHeight));
        return;
    }
    // The last step usually overshoots the duration without ever drawing t = 1, so the exact
    // landing point is set here.
    health->GetTransform().SetPosition(targetPosition);
    Complete();
}

// Runs after a landing as well as for a leap broken off in the air. The agent is switched on first
// because CannotWalk asks it whether it stands on the mesh. The base call comes last, as it sets
// the stopped flag and destroys the component.
void JumpToTargetAction::StopAction() {
    if (stopped) return;
    jumpTimer = 0;
    if (Health* health = sourceHealth.Get(); health && !health->IsDeath()) {
        SetAgent(*health, true);
        // A leap may end on a ledge or across a wall; a unit that could not walk back would be stuck there.
        engine::Transform& body = health->GetTransform();
        if (CannotWalk(*health, body.Position(), initialPosition)) {
            // The agent is off while the unit is moved back, so it starts again from the take-off
            // point.
            SetAgent(*health, false);
            body.SetPosition(initialPosition);
            SetAgent(*health, true);
        }
    }
    ActionBase::StopAction();
}

void JumpTroughTargetAction::StartAction(const SpellData& data, Health& health, SpellCaster& castBy,
                                         SpellTargetPtr targets, float speed) {
    // Calls ActionBase directly, skipping the parent's start, which would begin the leap before
    // the landing point is chosen.
    ActionBase::StartAction(data, health, castBy, std::move(targets), speed);
    jumpDuration = 1 / actionSpeed;
    spellData = data;
    engine::Transform& body = health.GetTransform();
    // Without a zone or a first target this stays the goal, and the unit hops on the spot.
    targetPosition = body.Position();
    SpellZone* zone = CastZone(&castBy);
    if (zone) {
        Health* first = target ? target->GetFirstTarget().health.Get() : nullptr;
        if (first) {
            engine::Vec3 p = first->GetTransform().Position();
            if (data.PositionPrediction) p += SpellCasterZone::AddMoveOffset(first);
            // Away from the unit itself: measured from its parent, the leap would aim wherever the tile stands.
            engine::Vec3 d = p - body.Position();
            // Only the ground direction counts. From (0, 0, 0) to a target at (0, 0, 5), d is (0,
            // 0, 1) and the landing (0, 0, 7), raised to (0, 0.3, 7). A unit standing on its
            // target gets a zero d and lands right there.
            d.y = 0;
            d = glm::length(d) <= kSmallestDirection ? engine::Vec3(0) : glm::normalize(d);
            engine::Vec3 landing = p + d * kLandBeyond;
            // The fallback is where the target stands now, without the predicted offset.
            if (CannotWalk(health, body.Position(), landing)) landing = first->GetTransform().Position();
            targetPosition = landing + engine::axis::Up * kLandLift;
        }
    }
    // Has to follow the landing choice, since it turns off the agent that CannotWalk relies on. It
    // also sets initialPosition, which the facing below is measured from.
    BeginLeap(health);
    startCasterPosition = initialPosition;
    engine::Vec3 facing = targetPosition - initialPosition;
    facing.y = 0;
    if (glm::length(facing) > kSmallestDirection) body.SetForward(glm::normalize(facing));
    if (zone) zone->ActivateZone(false);
}

} // namespace game
