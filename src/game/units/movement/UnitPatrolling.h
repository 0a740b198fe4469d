// An idle unit's wander round its post, at a fifth of its pace, with long pauses between walks.
#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/units/battle/BattleUnitBase.h"

namespace engine {
struct NavPath;
}

namespace game {

class NavMeshMove;

/// Wanders only while its unit is Idle; fighting or stopping takes over at once, and the first walk after
/// becoming Idle starts without a pause.
class UnitPatrolling final : public engine::Component {
public:
    static void Describe(engine::Type<UnitPatrolling>& type);

    /// Seconds of standing between two walks, both ends included.
    static constexpr float MIN_PATROLLING_DELAY = 7.0f;
    static constexpr float MAX_PATROLLING_DELAY = 15.0f;
    static constexpr float WALK_SPEED_MULTI = 0.2f;
    /// Tries at a straight walk before giving up until the next frame.
    static constexpr int PATROL_POINT_TRIES = 5;
    /// Seconds between two arrival checks.
    static constexpr float ARRIVAL_CHECK_PERIOD = 0.5f;
    /// Squared metres within which a walk has arrived.
    static constexpr float ARRIVAL_SQUARED_DISTANCE = 0.5f;

    void StartPatrolling();
    void StopPatrolling();
    /// A point a straight walk away within `radius` of `centre`, or nullopt after five misses.
    static std::optional<engine::Vec3> GetValidPatrolPoint(engine::Vec3 centre, float radius);
    /// Metres along the path's corners; 0 with fewer than two.
    static float GetPathLength(const engine::NavPath& path);

    engine::Ref<game::BattleUnitBase> unitBase;
    engine::Ref<NavMeshMove> move;
    /// Metres; 0 in content means 5.
    float PatrollingRadius = 0;
    bool PatrollingAroundUnit = false;
    engine::Vec3 PatrollingAroundPoint{0};

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnUnitState(BattleUnitState state);
    bool PatrolMove();
    engine::Routine Patrol();
    engine::Routine WaitArrival();

    engine::Vec3 moveToPosition{0};
    bool isFirstPatroll = false;
    engine::RoutineId patrolRoutine;
    engine::RoutineId arrivalRoutine;
};

} // namespace game
