// A simulated body for loot, debris and anything else that falls, bounces and is pushed.
#pragma once

#include "engine/base/Math.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

class btRigidBody;

namespace engine {

class Collider;

/// Turns the collider on the same object into a body; without a collider it waits for one. A kinematic body is
/// moved by its transform and pushes others; a dynamic one moves its transform. A body that comes to rest sleeps
/// and costs nothing until something touches or pushes it.
class Rigidbody final : public Component {
public:
    static void Describe(Type<Rigidbody>& type);

    /// Kilograms; above 0.
    float Mass() const { return mass; }
    void SetMass(float kilograms);
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool use);
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool kinematic);
    /// Fraction of speed lost each second, 0..1.
    float Drag() const { return drag; }
    void SetDrag(float fraction);
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float fraction);
    /// Radians a second; faster spins are cut back after each step.
    float MaxAngularVelocity() const { return maxAngularVelocity; }
    void SetMaxAngularVelocity(float radiansPerSecond);
    /// Keeps the body upright: it slides but never turns.
    bool FreezeRotation() const { return freezeRotation; }
    void SetFreezeRotation(bool freeze);

    /// Metres a second, in world space.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 metresPerSecond);
    /// Radians a second about each world axis.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 radiansPerSecond);

    /// Newtons, applied over the next step and then forgotten.
    void AddForce(Vec3 force);
    /// Newtons at a world point, which also turns the body.
    void AddForceAtPosition(Vec3 force, Vec3 point);
    /// Newton seconds: an instant change of momentum.
    void AddImpulse(Vec3 impulse);
    void AddImpulseAtPosition(Vec3 impulse, Vec3 point);
    /// Newton metres about the world axes, over the next step.
    void AddTorque(Vec3 torque);

    /// True once the body came to rest and left the simulation; touching it or pushing it wakes it.
    bool IsSleeping() const;
    void WakeUp();

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    friend class Physics;

    btRigidBody* Body() const;
    /// Copies every setting into a body that was just made.
    void ApplyTo(btRigidBody& body) const;
    void ApplySettings();

    float mass = 1.0f;
    bool useGravity = true;
    bool isKinematic = false;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7.0f;
    bool freezeRotation = false;
    // Held while there is no body yet, so a velocity set before the collider arrives is kept.
    Vec3 velocity_{0};
    Vec3 angularVelocity_{0};
};

} // namespace engine
