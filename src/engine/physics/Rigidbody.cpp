/*
 * Holds the settings and speeds of a simulated body and passes them to the Bullet body that
 * Physics builds for the collider on the same object. Changes that Bullet can take in place go
 * through ApplySettings, while mass and the kinematic switch have the body rebuilt. With no Bullet
 * body, settings and speeds are kept in the fields until one is built and ApplyTo copies them in.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/World.h"

namespace engine {

ENGINE_REGISTER(Rigidbody);

void Rigidbody::Describe(Type<Rigidbody>& type) {
    type.Field("mass", &Rigidbody::mass);
    type.Field("useGravity", &Rigidbody::useGravity);
    type.Field("isKinematic", &Rigidbody::isKinematic);
    type.Field("drag", &Rigidbody::drag);
    type.Field("angularDrag", &Rigidbody::angularDrag);
    type.Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity);
    type.Field("freezeRotation", &Rigidbody::freezeRotation);
    type.Action("WakeUp", &Rigidbody::WakeUp);
}

// Looked up on each call and not kept, because a rebuild replaces the Bullet body and would leave
// a stored pointer dangling.
btRigidBody* Rigidbody::Body() const { return Physics::BodyOf(*this); }

// Rebuilding lets the collider choose again between a simulated body and a plain collision object.
// With no collider on the object nothing happens.
void Rigidbody::WhenEnabled() { Physics::Rebuild(*this); }

void Rigidbody::WhenDisabled() { Physics::Rebuild(*this); }

// Physics::Rebuild calls this both before and after adding the body to the world, so running it
// twice must give the same result as running it once.
void Rigidbody::ApplyTo(btRigidBody& body) const {
    body.setDamping(Clamp01(drag), Clamp01(angularDrag));
    body.setAngularFactor(freezeRotation ? 0.0f : 1.0f);
    if (isKinematic) {
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // A kinematic body never falls asleep, and it skips the gravity and speeds below because
        // its transform moves it.
        body.setActivationState(DISABLE_DEACTIVATION);
        return;
    }
    if (useGravity) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(ToBullet(Physics::Gravity()));
    } else {
        // Zero gravity alone would not last: without this flag Bullet gives the body the world's
        // gravity whenever that is set or the body is added.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
    // The held speeds replace the body's own, so a caller with a live body must first read its
    // speeds back, as ApplySettings and Physics::Rebuild do.
    body.setLinearVelocity(ToBullet(velocity_));
    body.setAngularVelocity(ToBullet(angularVelocity_));
    body.activate(true);
}

void Rigidbody::ApplySettings() {
    btRigidBody* body = Body();
    if (!body) return;
    // The body's own speeds are newer than the ones held for a body yet to be made.
    velocity_ = FromBullet(body->getLinearVelocity());
    angularVelocity_ = FromBullet(body->getAngularVelocity());
    ApplyTo(*body);
}

void Rigidbody::SetMass(float kilograms) {
    mass = kilograms;
    // The inertia is worked out from the mass when the body is built, so a new mass needs a new
    // body; Rebuild carries the speeds over.
    Physics::Rebuild(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (isKinematic == kinematic) return;
    isKinematic = kinematic;
    Physics::Rebuild(*this);
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity = use;
    ApplySettings();
}

void Rigidbody::SetDrag(float fraction) {
    drag = fraction;
    ApplySettings();
}

void Rigidbody::SetAngularDrag(float fraction) {
    angularDrag = fraction;
    ApplySettings();
}

// Nothing is sent to the body, as Physics::PullBodies reads the limit after each step. A negative
// limit becomes 0, which stops all spin.
void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) { maxAngularVelocity = std::max(radiansPerSecond, 0.0f); }

void Rigidbody::SetFreezeRotation(bool freeze) {
    freezeRotation = freeze;
    ApplySettings();
}

Vec3 Rigidbody::Velocity() const {
    const btRigidBody* body = Body();
    return body ? FromBullet(body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(Vec3 metresPerSecond) {
    velocity_ = metresPerSecond;
    if (btRigidBody* body = Body(); body && !isKinematic) {
        body->setLinearVelocity(ToBullet(metresPerSecond));
        // Setting a speed does not wake a sleeping body in Bullet, and it would stay where it is.
        body->activate(true);
    }
}

Vec3 Rigidbody::AngularVelocity() const {
    const btRigidBody* body = Body();
    return body ? FromBullet(body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vec3 radiansPerSecond) {
    angularVelocity_ = radiansPerSecond;
    if (btRigidBody* body = Body(); body && !isKinematic) {
        body->setAngularVelocity(ToBullet(radiansPerSecond));
        body->activate(true);
    }
}

// Pushes on a body that is not simulated (kinematic, or not yet in the world) are dropped, as nothing could carry
// them; an impulse before the body exists still becomes its starting speed.
void Rigidbody::AddForce(Vec3 force) {
    btRigidBody* body = Body();
    if (!body || isKinematic) return;
    body->applyCentralForce(ToBullet(force));
    body->activate(true);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 point) {
    btRigidBody* body = Body();
    if (!body || isKinematic) return;
    // Bullet wants the arm from the centre of mass, not a world point: a push at (2, 0, 0) on a
    // body at (1.5, 0, 0) has the arm (0.5, 0, 0).
    body->applyForce(ToBullet(force), ToBullet(point) - body->getCenterOfMassPosition());
    body->activate(true);
}

void Rigidbody::AddImpulse(Vec3 impulse) {
    btRigidBody* body = Body();
    if (!body) {
        // An impulse of 10 on a mass of 2 adds 5 metres a second. The floor matches kMinimumMass
        // in Physics.cpp, so the speed agrees with the mass the body will be built with.
        velocity_ += impulse / std::max(mass, 0.001f);
        return;
    }
    if (isKinematic) return;
    body->applyCentralImpulse(ToBullet(impulse));
    body->activate(true);
}

void Rigidbody::AddImpulseAtPosition(Vec3 impulse, Vec3 point) {
    btRigidBody* body = Body();
    // Without a body there is no centre of mass to measure the arm from, so unlike AddImpulse
    // nothing is held for later.
    if (!body || isKinematic) return;
    body->applyImpulse(ToBullet(impulse), ToBullet(point) - body->getCenterOfMassPosition());
    body->activate(true);
}

void Rigidbody::AddTorque(Vec3 torque) {
    btRigidBody* body = Body();
    if (!body || isKinematic) return;
    body->applyTorque(ToBullet(torque));
    body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    const btRigidBody* body = Body();
    // False without a body and for a kinematic one, so false does not prove that the body is being
    // simulated.
    return body && !isKinematic && !body->isActive();
}

void Rigidbody::WakeUp() {
    if (btRigidBody* body = Body()) body->activate(true);
}

} // namespace engine
