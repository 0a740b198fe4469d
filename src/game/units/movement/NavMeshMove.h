// Walking on the navigation mesh, steered round the crowd.
#pragma once

#include "engine/scene/Transform.h"
#include "game/units/movement/MoveBase.h"

namespace engine {
class NavAgent;
}

namespace game {

class AnimatorHolder;

/// Needs a NavAgent on its object. Drives the animator's "Move", "WalkMove" and "MoveSpeed".
class NavMeshMove final : public MoveBase {
public:
    static void Describe(engine::Type<NavMeshMove>& type);

    /// Seconds between two re-aims at a followed object.
    static constexpr float POSITION_CHECK_PERIOD = 0.5f;

    void MoveTo(engine::Vec3 position) override;
    /// Un-stops the agent as the point form does: a unit that stopped once must not run on the spot.
    void MoveTo(engine::Transform& tr, bool updatePosition, engine::Vec3 offset = engine::Vec3(0)) override;
    void Stop() override;
    void SetSpeedMulty(float speedMulty) override;
    void ResetSpeedMulty() override;

    /// The walk of a patrol instead of the run.
    void SetWalkAnimation(bool isWalk);
    /// Dead and hidden units leave the crowd.
    void DisableAgent();
    void EnableAgent();
    /// True when the mesh ray from `secondPos` to `firstPos` is blocked.
    bool HasObstacleInLine(engine::Vec3 firstPos, engine::Vec3 secondPos) const;

    engine::NavAgent* Agent() const { return agent.Get(); }
    engine::Transform* Target() const { return target.Get(); }

private:
    void WhenCreated() override;
    void EveryFrame() override;
    void OnSpeedChange() override;
    void Initialize();
    void SetMoveAnimation(bool moving);

    engine::Ref<engine::NavAgent> agent;
    engine::Ref<AnimatorHolder> animatorHolder;
    engine::Ref<engine::Transform> target;
    bool isPositionUpdated = false;
    float currentPositionCheckTime = 0;
    bool isInitialized = false;
};

} // namespace game
