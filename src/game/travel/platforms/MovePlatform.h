// Platforms that carry or hold the units standing on them: rafts and lifts that travel between waypoints, and
// still pens that let units in and out only at their back.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/core/time/DelayCallManager.h"

namespace engine {
class Object;
class SphereCollider;
} // namespace engine

namespace game {

class Health;
class MovePlatformUser;

/// Nothing is parented to a platform: after every unit has moved in a frame, the platform shifts its riders by its
/// own movement and pulls whoever left its circle back onto the rim.
class PlatformBase : public engine::Component {
public:
    static void Describe(engine::Type<PlatformBase>& type);

    /// Closer than this a rider counts as standing on the centre.
    static constexpr float kSamePlace = 1e-5f;

    /// The radius of the circle that holds the riders: the trigger sphere's own radius, not scaled.
    float platformSize = 0;
    /// Off: the platform neither carries nor holds anyone.
    bool controlMovement = true;

    virtual bool IsEnterPlatform() const { return false; }
    const std::vector<engine::Ref<MovePlatformUser>>& UsersOnPlatform() const { return usersOnPlatform; }

    /// The trigger's contacts, also for a unit put there without physics.
    void Enter(engine::Object& other);
    void Exit(engine::Object& other);
    void AddUser(MovePlatformUser& user);
    void RemoveUser(MovePlatformUser& user);
    /// A rider's user component was disabled.
    void OnDisableUser(MovePlatformUser& user) { RemoveUser(user); }
    /// Carries and holds the riders; the late step of each frame.
    void MoveUsers();

protected:
    void WhenCreated() override;
    void AfterFrame() override;
    void WhenTriggerEntered(engine::Collider& other) override;
    void WhenTriggerExited(engine::Collider& other) override;
    bool Accepts(const MovePlatformUser& user) const;

    engine::Ref<engine::SphereCollider> collider;
    engine::Vec3 previousPosition{0};

private:
    void OnUserDeath(Health& dead);

    std::vector<engine::Ref<MovePlatformUser>> usersOnPlatform;
};

/// Travels its waypoints at `speed`, waiting two seconds at each; two waypoints make a shuttle, more a loop.
class MovePlatform final : public PlatformBase {
public:
    static void Describe(engine::Type<MovePlatform>& type);

    /// Game seconds the platform rests at each waypoint.
    static constexpr float kWaitSeconds = 2;

    std::vector<engine::Ref<engine::Object>> waypoints;
    float speed = 2;
    bool movingForward = true;
    /// Stays still until a rider first steps on.
    bool activateOnTrigger = false;

    /// Scene wiring: false freezes the platform where it is, true lets it go on.
    void SetState(bool work);
    /// One frame's movement; the per-frame step runs it.
    void Step(float deltaSeconds);

    bool IsWork() const { return isWork; }
    bool CanMove() const { return canMove; }
    bool IsWaiting() const { return waitForNextWayPoint; }
    int CurrentWaypointIndex() const { return currentWaypointIndex; }
    engine::Vec3 TargetPosition() const { return targetPosition; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void EveryFrame() override;
    void WhenTriggerEntered(engine::Collider& other) override;
    void Restart();
    void Arrive();
    void AimAtWaypoint();

    bool isWork = false;
    bool canMove = false;
    bool waitForNextWayPoint = false;
    bool initialized = false;
    int currentWaypointIndex = 0;
    engine::Vec3 targetPosition{0};
    engine::Vec3 startPosition{0};
    DelayCallData delayedSwitchSide;
};

/// Stands still and holds the units inside its circle, except through an opening at its back.
class EnterPlatform final : public PlatformBase {
public:
    static void Describe(engine::Type<EnterPlatform>& type);

    /// The least dot of the way to the centre with the platform's forward that lets a unit out, about 84 degrees
    /// either side of the back.
    static constexpr float kOpening = 0.1f;

    bool IsEnterPlatform() const override { return true; }
};

} // namespace game
