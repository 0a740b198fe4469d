/*
 * Picks random straight walks for an idle unit and ends each one near its goal. The unit's state
 * event starts or stops the Patrol routine, which waits, then asks PatrolMove for a walk.
 * PatrolMove stores the goal in moveToPosition and starts WaitArrival, a second routine that polls
 * the distance to that goal. Both routines work through the same mover, and each is held by an id
 * so that a new one can replace it.
 */
#include "game/units/movement/UnitPatrolling.h"

#include "engine/base/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Transform.h"
#include "game/units/afterbattle/AfterBattleBehaviourBase.h"
#include "game/units/battle/BattleUnitBase.h"
#include "game/units/movement/NavMeshMove.h"

namespace game {

ENGINE_REGISTER(UnitPatrolling);

namespace {

constexpr float kDefaultRadius = 5;
constexpr int kFirstAreaOnly = 1;
// A path's corners include its two ends, so two corners mean no bend.
constexpr std::size_t kStraightWalkCorners = 2;

} // namespace

void UnitPatrolling::Describe(engine::Type<UnitPatrolling>& type) {
    type.Field("unitBase", &UnitPatrolling::unitBase);
    type.Field("move", &UnitPatrolling::move);
    type.Field("PatrollingRadius", &UnitPatrolling::PatrollingRadius);
    type.Field("PatrollingAroundUnit", &UnitPatrolling::PatrollingAroundUnit);
    type.Field("PatrollingAroundPoint", &UnitPatrolling::PatrollingAroundPoint);
    type.Action("StartPatrolling", &UnitPatrolling::StartPatrolling);
    type.Action("StopPatrolling", &UnitPatrolling::StopPatrolling);
}

void UnitPatrolling::WhenCreated() {
    if (!unitBase) unitBase = Get<game::BattleUnitBase>();
    if (!move) move = Get<NavMeshMove>();
    if (PatrollingRadius == 0) PatrollingRadius = kDefaultRadius;
    if (unitBase) unitBase->OnSetState.Add({this, &UnitPatrolling::OnUnitState});
}

void UnitPatrolling::WhenDestroyed() {
    if (unitBase) unitBase->OnSetState.Remove({this, &UnitPatrolling::OnUnitState});
}

void UnitPatrolling::OnUnitState(BattleUnitState state) {
    if (state == BattleUnitState::Idle)
        StartPatrolling();
    else
        StopPatrolling();
}

// Raising isFirstPatroll skips the pause before the coming walk. The old routine is stopped first,
// since two Patrol loops would both give walks to the same mover.
void UnitPatrolling::StartPatrolling() {
    isFirstPatroll = true;
    if (patrolRoutine) StopRoutine(patrolRoutine);
    patrolRoutine = StartRoutine(Patrol());
}

// A walk already given goes on: the unit's own orders replace it.
void UnitPatrolling::StopPatrolling() {
    if (move) {
        move->SetWalkAnimation(false);
        move->ResetSpeedMulty();
    }
    if (patrolRoutine) StopRoutine(patrolRoutine);
    patrolRoutine = {};
}

engine::Routine UnitPatrolling::Patrol() {
    for (;;) {
        // The flag falls only when PatrolMove finds a point, so until the first walk a miss is
        // tried again on the next frame. After that a miss costs a whole new delay of 7 to 15
        // seconds.
        if (isFirstPatroll)
            co_await engine::NextFrame();
        else
            co_await engine::Seconds(engine::Random::Global().Range(MIN_PATROLLING_DELAY, MAX_PATROLLING_DELAY));
        // The walk home after a fight is the unit's own; patrolling waits until it is over.
        const AfterBattleBehaviourBase* home = unitBase ? unitBase->AfterBattleBehaviour() : nullptr;
        if ((!home || !home->IsWork()) && move && !move->IsMoveNow()) PatrolMove();
    }
}

bool UnitPatrolling::PatrolMove() {
    const engine::Vec3 centre = PatrollingAroundUnit ? GetTransform().Position() : PatrollingAroundPoint;
    const std::optional<engine::Vec3> point = GetValidPatrolPoint(centre, PatrollingRadius);
    if (!point) return false;
    moveToPosition = *point;
    move->SetWalkAnimation(true);
    move->SetSpeedMulty(WALK_SPEED_MULTI);
    move->MoveTo(*point);
    isFirstPatroll = false;
    // A watcher left from an earlier walk would measure against the new moveToPosition beside the
    // new one.
    if (arrivalRoutine) StopRoutine(arrivalRoutine);
    arrivalRoutine = StartRoutine(WaitArrival());
    return true;
}

float UnitPatrolling::GetPathLength(const engine::NavPath& path) {
    float length = 0;
    // Corners (0,0,0), (3,0,0) and (3,0,4) give 3 + 4 = 7.
    for (std::size_t i = 1; i < path.corners.size(); ++i) length += glm::distance(path.corners[i - 1], path.corners[i]);
    return length;
}

// Guesses inside a sphere, snaps the guess to the mesh and keeps it if the path from the centre is
// complete and unbent. A guess with no mesh near it uses up one of the tries.
std::optional<engine::Vec3> UnitPatrolling::GetValidPatrolPoint(engine::Vec3 centre, float radius) {
    for (int i = 0; i < PATROL_POINT_TRIES; ++i) {
        const engine::Vec3 guess = centre + engine::Random::Global().InsideUnitSphere() * radius;
        const std::optional<engine::Vec3> onMesh = engine::Navigation::SamplePosition(guess, radius, kFirstAreaOnly);
        if (!onMesh) continue;
        const engine::NavPath path = engine::Navigation::CalculatePath(centre, *onMesh);
        if (path.status == engine::NavPathStatus::Complete && path.corners.size() <= kStraightWalkCorners)
            return onMesh;
    }
    return std::nullopt;
}

engine::Routine UnitPatrolling::WaitArrival() {
    while (move && move->IsMoveNow()) {
        co_await engine::Seconds(ARRIVAL_CHECK_PERIOD);
        // The mover may have stopped or gone during the wait, so it is asked again before its goal
        // is measured.
        if (!move || !move->IsMoveNow()) break;
        const engine::Vec3 offset = moveToPosition - GetTransform().Position();
        // Squares are compared, so the reach is about 0.71 m: an offset of (0.5, 0, 0.4) gives
        // 0.41 and has arrived, (0.6, 0, 0.5) gives 0.61 and has not.
        if (glm::dot(offset, offset) <= ARRIVAL_SQUARED_DISTANCE) {
            move->Stop();
            move->SetWalkAnimation(false);
            move->ResetSpeedMulty();
        }
    }
    // Clears the id so that PatrolMove does not stop a routine that has already ended.
    arrivalRoutine = {};
}

} // namespace game
