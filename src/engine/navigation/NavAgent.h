// A walker steered by the crowd: it follows paths on the world's mesh and steps round its neighbours.
#pragma once

#include <cstdint>

#include "engine/navigation/NavTypes.h"
#include "engine/scene/Component.h"

namespace engine {

/// Enabling snaps the object onto the mesh; until it stands on the mesh, or while disabled, every order is
/// ignored and every reading is empty. A position written to the transform from outside is taken as it is.
/// Agents walk the world's mesh: on a deck that is rolling they are off the mesh until it stands again.
class NavAgent final : public Component {
public:
    static void Describe(Type<NavAgent>& type);

    /// Metres; used for avoidance and separation (the mesh itself keeps one walker's width from walls).
    float Radius() const { return radius; }
    void SetRadius(float value);
    float Height() const { return height; }
    void SetHeight(float value);
    /// Metres a second.
    float Speed() const { return speed; }
    void SetSpeed(float value);
    /// Degrees a second that the object turns toward where it walks.
    float AngularSpeed() const { return angularSpeed; }
    void SetAngularSpeed(float value) { angularSpeed = value; }
    /// Metres a second, each second.
    float Acceleration() const { return acceleration; }
    void SetAcceleration(float value);
    /// Metres from the destination at which it halts.
    float StoppingDistance() const { return stoppingDistance; }
    void SetStoppingDistance(float value) { stoppingDistance = value; }
    /// 0 is the most important, 99 the least; the less important gives way more.
    int AvoidancePriority() const { return avoidancePriority; }
    void SetAvoidancePriority(int value);
    /// Areas it may walk on, bit n for area n.
    int AreaMask() const { return areaMask; }
    void SetAreaMask(int value);

    /// Plans toward the mesh point nearest `target`; false, with nothing changed, when off the mesh.
    bool SetDestination(Vec3 target);
    Vec3 Destination() const { return destination_; }
    /// Drops the destination; the agent halts.
    void ResetPath();
    /// Halts but keeps the destination; Resume walks on.
    void Stop();
    void Resume();
    bool IsStopped() const { return stopped_; }
    /// Moves it at once to the mesh point nearest `position`, keeping its destination; false when none.
    bool Warp(Vec3 position);

    /// True while standing on the mesh, enabled.
    bool IsOnNavMesh() const { return slot_ >= 0; }
    /// Metres a second; zero off the mesh.
    Vec3 Velocity() const;
    /// Where the crowd puts it this frame.
    Vec3 NextPosition() const;
    /// Metres along the path still to walk; zero with no destination.
    float RemainingDistance() const;
    /// True while the path to a new destination is being searched.
    bool PathPending() const;
    bool HasPath() const;
    /// True when the path found ends short of the destination.
    bool IsPathPartial() const;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    friend class NavCrowd;

    float radius = 0.4f;
    float height = 1.8f;
    float speed = 3.5f;
    float angularSpeed = 360;
    float acceleration = 8;
    float stoppingDistance = 0;
    int avoidancePriority = 50;
    int areaMask = kAllAreas;

    int slot_ = -1;
    bool hasDestination_ = false;
    bool stopped_ = false;
    bool arrived_ = false;
    Vec3 destination_{0};
    std::uint64_t writtenVersion_ = 0;
};

} // namespace engine
