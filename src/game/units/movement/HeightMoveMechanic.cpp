/*
 * Decides whether a fighting unit can reach a target at another height, and otherwise holds it at
 * a waiting point. Entering Battle starts CheckTarget, which passes the target's position to
 * NeedUseHeightMechanic once a second. That asks GetWaitPosition for a point and, when there is
 * one, starts CheckHeight to walk the unit there and make it scream. The shared waitPosition is
 * the verdict: empty means chase as usual. StopWork clears this state when the target becomes
 * reachable or the battle ends.
 */
#include "game/units/movement/HeightMoveMechanic.h"

#include <cmath>

#include "engine/navigation/Navigation.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/combat/health/Health.h"
#include "game/units/movement/NavMeshMove.h"
#include "game/units/visuals/AnimatorHolder.h"

namespace game {

ENGINE_REGISTER(HeightMoveMechanic);

namespace {

constexpr std::string_view kScream = "Scream";
constexpr float kMinTurnDistance = 1e-4f;

} // namespace

void HeightMoveMechanic::Describe(engine::Type<HeightMoveMechanic>& type) {
    type.Field("unit", &HeightMoveMechanic::unit);
    type.Field("move", &HeightMoveMechanic::move);
    type.Field("animatorHolder", &HeightMoveMechanic::animatorHolder);
}

void HeightMoveMechanic::WhenCreated() {
    // References already set are kept; only empty ones are looked up on the same object.
    if (!unit) unit = Get<BattleUnitBase>();
    if (!move) move = Get<NavMeshMove>();
    if (!animatorHolder) animatorHolder = Get<AnimatorHolder>();
    if (unit) unit->OnSetState.Add({this, &HeightMoveMechanic::OnUnitState});
}

void HeightMoveMechanic::WhenDestroyed() {
    if (unit) unit->OnSetState.Remove({this, &HeightMoveMechanic::OnUnitState});
}

void HeightMoveMechanic::OnUnitState(BattleUnitState state) {
    // Stopping the old routine first keeps a repeated switch to Battle from leaving two checks
    // running.
    if (targetRoutine) StopRoutine(targetRoutine);
    targetRoutine = {};
    if (state == BattleUnitState::Battle)
        targetRoutine = StartRoutine(CheckTarget());
    else
        StopWork(false);
}

engine::Routine HeightMoveMechanic::CheckTarget() {
    for (;;) {
        co_await engine::Seconds(CHECK_PERIOD);
        if (Health* target = unit ? unit->CurrentTargetHealth() : nullptr)
            NeedUseHeightMechanic(target->GetTransform().Position());
    }
}

engine::Vec3 HeightMoveMechanic::GetWaitPosition(engine::Vec3 p) {
    const engine::Vec3 own = GetTransform().Position();
    if (std::abs(p.y - own.y) < MIN_HEIGHT_DIFFERENCE) {
        waitPosition.reset();
        return p;
    }
    const engine::NavPath path = engine::Navigation::CalculatePath(own, p);
    if (path.status == engine::NavPathStatus::Invalid) {
        // With no path the point follows the unit's own position at every call, so CheckHeight
        // finds it already there, stops it and lets it scream.
        waitPosition = own;
        return p;
    }
    // A path that stops short never reaches the target, however short it is: that is a ledge to wait under.
    const float straight = glm::distance(own, p);
    const bool reaches = path.status == engine::NavPathStatus::Complete;
    // For a target 5 m away in a straight line, a complete path of 9 m gives 1.8 and the unit
    // chases; one of 12 m gives 2.4 and it waits.
    if (reaches && (straight <= 0 || path.Length() / straight <= MAX_PATH_RATIO)) {
        waitPosition.reset();
        return p;
    }
    // The first point found is kept while the target stays out of reach, so it does not shift as
    // the unit walks towards it.
    if (waitPosition) return *waitPosition;
    // The target's place brought to the unit's own height: if the mesh is open as far as that, the
    // unit waits directly below or above the target.
    const engine::Vec3 level(p.x, own.y, p.z);
    const engine::NavRayHit hit = engine::Navigation::Raycast(own, level);
    if (!hit.hit) {
        waitPosition = level;
        return level;
    }
    // Steps back from the edge towards the unit: standing at x = 0 with the ray blocked at x = 6,
    // it waits at x = 5.
    const engine::Vec3 back = hit.point + engine::SafeNormalize(own - hit.point) * EDGE_BACK_OFF;
    const std::optional<engine::Vec3> sampled = engine::Navigation::SamplePosition(back, SAMPLE_RADIUS);
    // No mesh within SAMPLE_RADIUS leaves waitPosition empty, so the caller is told to chase.
    if (!sampled) return p;
    waitPosition = *sampled;
    return *sampled;
}

bool HeightMoveMechanic::NeedUseHeightMechanic(engine::Vec3 p) {
    const engine::Vec3 result = GetWaitPosition(p);
    // While the work is on, a call only refreshes the verdict or ends the work; CheckHeight gives
    // the further move orders.
    if (!waitPosition || isWorkNow) {
        if (!waitPosition && isWorkNow) StopWork(true);
        return waitPosition.has_value();
    }
    isWorkNow = true;
    targetPosition = p;
    SetScream(false);
    if (move) move->MoveTo(result);
    if (heightRoutine) StopRoutine(heightRoutine);
    heightRoutine = StartRoutine(CheckHeight());
    return true;
}

engine::Routine HeightMoveMechanic::CheckHeight() {
    while (isWorkNow) {
        co_await engine::Seconds(CHECK_PERIOD);
        // StopWork may have run during the wait, so the state is tested again before any order is
        // given.
        if (!isWorkNow || !move) break;
        const engine::Vec3 result = GetWaitPosition(targetPosition);
        const bool there = waitPosition && glm::distance(GetTransform().Position(), *waitPosition) <= ARRIVE_DISTANCE;
        if (move->IsMoveNow()) {
            if (!waitPosition) {
                StopWork(true);
                break;
            }
            // The mover does not report arrival, so the distance is measured here, and Stop is
            // what makes IsMoveNow false.
            if (there) {
                move->Stop();
                SetScream(true);
            }
        } else if (!there) {
            // The unit was standing but is no longer near its point, so it falls silent and walks
            // back.
            SetScream(false);
            move->MoveTo(result);
        }
    }
    heightRoutine = {};
}

void HeightMoveMechanic::AfterFrame() {
    if (!isWorkNow || !unit) return;
    Health* target = unit->CurrentTargetHealth();
    if (!target) return;
    engine::Transform& own = GetTransform();
    const engine::Vec3 to = target->GetTransform().Position() - own.Position();
    const engine::Vec3 flat(to.x, 0, to.z);
    // A target straight above or below gives no horizontal direction to look in.
    if (glm::length(flat) < kMinTurnDistance) return;
    // Turns a share of the remaining angle: a frame of 0.02 s covers 0.2 of it.
    const engine::Quat turned =
        engine::Slerp(own.Rotation(), engine::LookRotation(flat), engine::Time::Delta() * TURN_RATE);
    // Only the yaw is kept, so the unit stays upright on a slope.
    own.SetEulerAngles(engine::Vec3(0, engine::EulerAngles(turned).y, 0));
}

// Pass false to leave the current move order alone, as a change of unit state does.
void HeightMoveMechanic::StopWork(bool stopMove) {
    isWorkNow = false;
    SetScream(false);
    targetPosition = engine::Vec3(0);
    waitPosition.reset();
    if (heightRoutine) StopRoutine(heightRoutine);
    heightRoutine = {};
    if (stopMove && move) move->Stop();
}

void HeightMoveMechanic::SetScream(bool scream) {
    if (animatorHolder) animatorHolder->SetBool(kScream, scream);
}

} // namespace game
