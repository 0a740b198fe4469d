// A melee unit that cannot climb to its target waits under the ledge and screams instead of pressing into the
// cliff.
#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/units/battle/BattleUnitBase.h"

namespace game {

class AnimatorHolder;
class NavMeshMove;

/// Only targets at least 1 m above or below count, and only when the way there is more than twice the
/// straight line.
class HeightMoveMechanic final : public engine::Component {
public:
    static void Describe(engine::Type<HeightMoveMechanic>& type);

    /// Metres of height difference from which a target may be out of reach.
    static constexpr float MIN_HEIGHT_DIFFERENCE = 1.0f;
    /// Longest path, as a multiple of the straight distance, that still counts as a way up.
    static constexpr float MAX_PATH_RATIO = 2.0f;
    /// Metres back from the ledge that the unit waits.
    static constexpr float EDGE_BACK_OFF = 1.0f;
    static constexpr float SAMPLE_RADIUS = 0.1f;
    /// Metres from the waiting point that count as there.
    static constexpr float ARRIVE_DISTANCE = 1.0f;
    static constexpr float CHECK_PERIOD = 1.0f;
    static constexpr float TURN_RATE = 10.0f;

    /// True when the unit must not chase: the mechanic walks it to a waiting point instead.
    bool NeedUseHeightMechanic(engine::Vec3 targetPosition);
    bool IsWorkNow() const { return isWorkNow; }
    std::optional<engine::Vec3> WaitPosition() const { return waitPosition; }

    engine::Ref<BattleUnitBase> unit;
    engine::Ref<NavMeshMove> move;
    engine::Ref<AnimatorHolder> animatorHolder;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void AfterFrame() override;
    void OnUnitState(BattleUnitState state);
    /// Where to go for a target at `p`; sets or clears the waiting point.
    engine::Vec3 GetWaitPosition(engine::Vec3 p);
    void StopWork(bool stopMove);
    void SetScream(bool scream);
    engine::Routine CheckTarget();
    engine::Routine CheckHeight();

    bool isWorkNow = false;
    engine::Vec3 targetPosition{0};
    std::optional<engine::Vec3> waitPosition;
    engine::RoutineId targetRoutine;
    engine::RoutineId heightRoutine;
};

} // namespace game
