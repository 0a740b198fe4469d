/*
 * Keeps a Bullet world in line with the scene's colliders, through one shared state that holds the
 * layers, gravity, the world, the colliders and the touching pairs. The world exists only while at
 * least one collider is in it: the first Add makes it and the Remove that empties the list drops
 * it. A step carries changed transforms into Bullet, simulates, writes moved bodies back to their
 * transforms and then looks for collision and trigger pairs. Rebuild is where a collider's Bullet
 * object is made, so a change of scale, shape or mass goes through it.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Guarded.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/World.h"
#include "engine/reflect/Content.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

PhysicsState* state = nullptr;

// Layer names and which layers meet, for the whole game.
constexpr std::string_view kSettingsFile = "Data/Physics.yaml";

// Below this a body's mass is taken as this, so that a careless zero does not make it immovable.
constexpr float kMinimumMass = 0.001f;
// A body moving further than this share of its thickness in one step is swept, so that it cannot tunnel.
constexpr float kSweptFraction = 0.9f;

btTransform PoseOf(const Collider& collider) {
    const Transform& transform = collider.GetTransform();
    // The pose sits at the collider's centre, not the object's origin, and carries no scale, which
    // is built into the shape instead. PullBodies undoes the same offset on the way back.
    return btTransform(ToBullet(transform.Rotation()), ToBullet(transform.TransformPoint(collider.Center())));
}

/// Wakes every body whose bounds meet the box, so that nothing sleeps in the air when the ground moves away.
class Waker final : public btBroadphaseAabbCallback {
public:
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        // The upcast gives null for a plain collision object, so only dynamic bodies are woken.
        if (btRigidBody* rigid = btRigidBody::upcast(object); rigid && !rigid->isStaticOrKinematicObject())
            rigid->activate(true);
        return true;
    }
};

void InsertByOrder(std::vector<Collider*>& list, Collider& collider) {
    // The list stays sorted by Order, so walks over it do not depend on when colliders were added:
    // with 2, 5 and 9 in it, 7 goes in before 9.
    auto at = std::lower_bound(list.begin(), list.end(), &collider,
                               [](const Collider* x, const Collider* y) { return x->Order() < y->Order(); });
    list.insert(at, &collider);
}

} // namespace

PhysicsState& PhysicsData() {
    if (state && state->settingsGeneration == Content::Generation()) return *state;
    // Made before the settings are read, as reading them names layers in it.
    if (!state) state = new PhysicsState();
    const std::string folder = Content::Folder();
    // Recorded before the settings are read, so that a nested call made while reading them returns
    // at the first test instead of starting over.
    state->settingsGeneration = Content::Generation();
    if (!state->settingsFolder.empty() && folder == state->settingsFolder) return *state;
    // Content from another folder (a tool or test pointing elsewhere) names its own layers.
    state->settingsFolder = folder;
    state->layerNames = {"Default"};
    // Every bit set means that all layers meet until the settings say otherwise.
    state->matrix.fill(~0u);
    ++state->matrixVersion;
    if (Content::Exists(kSettingsFile))
        Guarded("physics settings", [] { Physics::Configure(Content::File(kSettingsFile)); });
    return *state;
}

btDefaultCollisionConstructionInfo World::PoolSizes() {
    constexpr int kPooledContacts = 1024;
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
    return info;
}

World::World() {
    // Bullet keeps only the pointer, so the filter must live as long as the world uses it.
    dynamics.getPairCache()->setOverlapFilterCallback(&filter);
    dynamics.setGravity(ToBullet(PhysicsData().gravity));
    // Only bodies that move need new bounds each step; colliders moved by their transforms get theirs when synced.
    dynamics.setForceUpdateAllAabbs(false);
}

bool MayMeet(const Collider& a, const Collider& b) {
    if (&a.GetObject() == &b.GetObject()) return false;
    return Physics::LayersCollide(a.GetObject().Layer(), b.GetObject().Layer());
}

// A pair refused here never reaches contact testing. Triggers are refused against everything,
// which is why Step looks for their pairs separately; an object with no collider behind it is let
// through.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const Collider* x = ColliderOf(static_cast<const btCollisionObject*>(a->m_clientObject));
    const Collider* y = ColliderOf(static_cast<const btCollisionObject*>(b->m_clientObject));
    if (!x || !y) return true;
    if (x->IsTrigger() || y->IsTrigger()) return false;
    return MayMeet(*x, *y);
}

// The lower Order goes first, so both argument orders give the same pair: 7 with 3 and 3 with 7
// both become 3, 7, with the pointers swapped to match.
ContactPair MakePair(Collider& x, Collider& y) {
    if (y.Order() < x.Order()) return {y.Order(), x.Order(), &y, &x};
    return {x.Order(), y.Order(), &x, &y};
}

Vec3 Physics::Gravity() { return PhysicsData().gravity; }

void Physics::SetGravity(Vec3 gravity) {
    PhysicsData().gravity = gravity;
    // With no world the value just waits in the state, and the World constructor picks it up.
    if (World* world = PhysicsData().world.get()) world->dynamics.setGravity(ToBullet(gravity));
}

std::size_t Physics::ColliderCount() { return PhysicsData().colliders.size(); }

void Physics::Add(Collider& collider) {
    PhysicsState& s = PhysicsData();
    Loop::AddSystem(Phase::Fixed, 0, &Physics::Step);
    if (!s.world) s.world = std::make_unique<World>();
    // Rebuild returns at once for a collider without a ColliderBody, so this must come first.
    collider.body_ = std::make_unique<ColliderBody>();
    Rebuild(collider);
    collider.body_->lastStep = collider.body_->object->getWorldTransform();
    InsertByOrder(s.colliders, collider);
}

// A collider without a body is not in the world, so a second call does nothing.
void Physics::Remove(Collider& collider) {
    PhysicsState& s = PhysicsData();
    if (!collider.body_) return;
    // Leaving the world is silent: neither side hears an exit from a collider that was switched off or destroyed.
    auto involves = [&](const ContactPair& pair) {
        return pair.first == collider.Order() || pair.second == collider.Order();
    };
    std::erase_if(s.triggerPairs, involves);
    std::erase_if(s.collisionPairs, involves);
    std::erase_if(s.touchingPairs, involves);
    std::erase(s.colliders, &collider);
    if (Rigidbody* body = collider.AttachedRigidbody(); body && collider.body_->rigid) {
        // The speeds move to the Rigidbody before the Bullet body goes, so that a body built later
        // through ApplyTo carries on with them.
        body->velocity_ = FromBullet(collider.body_->rigid->getLinearVelocity());
        body->angularVelocity_ = FromBullet(collider.body_->rigid->getAngularVelocity());
    }
    // The world holds a bare pointer to the object, so it must let go before the object is
    // destroyed, and the world itself can only go after that.
    s.world->dynamics.removeCollisionObject(collider.body_->object.get());
    collider.body_.reset();
    if (s.colliders.empty()) s.world.reset();
}

// Takes the old object out, if there is one, and builds a new one from the collider's present
// state: a btRigidBody when a Rigidbody is attached, otherwise a plain collision object that does
// not move by itself.
void Physics::Rebuild(Collider& collider) {
    ColliderBody* body = collider.body_.get();
    if (!body) return;
    World& world = *PhysicsData().world;
    if (body->object) {
        if (Rigidbody* owner = collider.AttachedRigidbody(); owner && body->rigid) {
            owner->velocity_ = FromBullet(body->rigid->getLinearVelocity());
            owner->angularVelocity_ = FromBullet(body->rigid->getAngularVelocity());
        }
        // This comes before the new shape is assigned below, as the old object still points to the
        // old shape.
        world.dynamics.removeCollisionObject(body->object.get());
        body->object.reset();
        body->rigid = nullptr;
    }
    const Transform& transform = collider.GetTransform();
    // Mirroring is dropped, so a scale of (-2, 1, 1) builds as (2, 1, 1). SyncTransforms compares
    // in the same form, and a mere change of sign does not rebuild.
    body->builtScale = glm::abs(transform.LossyScale());
    body->shape = collider.MakeShape(body->builtScale);
    body->thickness = collider.Thickness(body->builtScale);
    body->shapeStale = false;
    body->tested = false;
    body->syncedVersion = transform.Version();
    const btTransform pose = PoseOf(collider);

    if (Rigidbody* owner = collider.AttachedRigidbody()) {
        // Bullet takes zero mass as immovable, which suits a kinematic body; a dynamic one set to
        // 0 gets 0.001.
        const float mass = owner->IsKinematic() ? 0.0f : std::max(owner->Mass(), kMinimumMass);
        btVector3 inertia(0, 0, 0);
        if (mass > 0) body->shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, body->shape.get(), inertia);
        info.m_startWorldTransform = pose;
        auto rigid = std::make_unique<btRigidBody>(info);
        body->rigid = rigid.get();
        body->object = std::move(rigid);
        body->object->setUserPointer(&collider);
        // Bullet sorts a body into a collision group by its flags when it is added, so the
        // kinematic flag has to be set by then.
        owner->ApplyTo(*body->rigid);
        if (collider.IsTrigger())
            body->object->setCollisionFlags(body->object->getCollisionFlags() |
                                            btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world.dynamics.addRigidBody(body->rigid);
        // Adding a body resets its gravity to the world's; the body's own switch wins.
        owner->ApplyTo(*body->rigid);
        // A thickness of 0.5 gives 0.45: a longer move within one step is swept.
        body->rigid->setCcdMotionThreshold(body->thickness * kSweptFraction);
        body->rigid->setCcdSweptSphereRadius(body->thickness * kSweptFraction);
        return;
    }
    body->object = std::make_unique<btCollisionObject>();
    body->object->setUserPointer(&collider);
    body->object->setCollisionShape(body->shape.get());
    body->object->setWorldTransform(pose);
    if (collider.IsTrigger())
        body->object->setCollisionFlags(body->object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Still shapes never meet each other, and a body resting on one may fall asleep.
    body->object->setActivationState(ISLAND_SLEEPING);
    world.dynamics.addCollisionObject(body->object.get());
}

// Null when the object has no collider, when the collider is out of the world, or when it was
// built as a plain collision object.
btRigidBody* Physics::BodyOf(const Rigidbody& owner) {
    Collider* collider = owner.GetObject().Get<Collider>();
    return collider && collider->body_ ? collider->body_->rigid : nullptr;
}

void Physics::Rebuild(Rigidbody& owner) {
    if (Collider* collider = owner.GetObject().Get<Collider>()) Rebuild(*collider);
}

// The transform's version tells whether anything changed since the last sync. An unchanged
// collider is skipped, a new scale or stale shape is rebuilt, and any other change just moves the
// existing object.
void Physics::SyncTransforms() {
    PhysicsState& s = PhysicsData();
    if (!s.world) return;
    for (Collider* collider : s.colliders) {
        ColliderBody& body = *collider->body_;
        const Transform& transform = collider->GetTransform();
        if (transform.Version() == body.syncedVersion && !body.shapeStale) continue;
        if (body.shapeStale || glm::abs(transform.LossyScale()) != body.builtScale) {
            Rebuild(*collider);
            continue;
        }
        const btTransform pose = PoseOf(*collider);
        const btBroadphaseProxy& before = *body.object->getBroadphaseHandle();
        // Copied by value, because updateSingleAabb overwrites the bounds that the reference sees.
        btVector3 low = before.m_aabbMin, high = before.m_aabbMax;
        body.object->setWorldTransform(pose);
        // A kinematic body keeps its old interpolation pose, as Bullet works out its speed from
        // the gap between that and the new pose.
        if (body.rigid && !body.rigid->isKinematicObject()) {
            body.rigid->setInterpolationWorldTransform(pose);
            body.rigid->activate(true);
        }
        s.world->dynamics.updateSingleAabb(body.object.get());
        if (!body.rigid && !collider->IsTrigger()) {
            const btBroadphaseProxy& after = *body.object->getBroadphaseHandle();
            // The box covers both the old and the new place: a floor moved from x 0..2 to 5..7
            // tests 0..7, so bodies that rested on it wake as well as those it arrives at.
            low.setMin(after.m_aabbMin);
            high.setMax(after.m_aabbMax);
            Waker waker;
            s.world->broadphase.aabbTest(low, high, waker);
        }
        body.syncedVersion = transform.Version();
    }
}

void Physics::Step() {
    PhysicsState& s = PhysicsData();
    if (!s.world) return;
    SyncTransforms();
    // Zero substeps makes Bullet take a single step of exactly this length, without saving up or
    // splitting time.
    s.world->dynamics.stepSimulation(Time::FixedDelta(), 0);
    PullBodies();
    FindCollisionPairs();
    // A hook may have switched off the last collider, and the world with it.
    if (s.world) FindTriggerPairs();
}

void Physics::PullBodies() {
    for (Collider* collider : PhysicsData().colliders) {
        ColliderBody& body = *collider->body_;
        // Sleeping bodies have not moved, and kinematic ones follow their transforms, so neither
        // is written back.
        if (!body.rigid || body.rigid->isStaticOrKinematicObject() || !body.rigid->isActive()) continue;
        // Null for a body whose removal is queued for the end of the frame; it still moves until then.
        if (const Rigidbody* owner = collider->AttachedRigidbody()) {
            const btVector3 spin = body.rigid->getAngularVelocity();
            if (spin.length() > owner->MaxAngularVelocity())
                body.rigid->setAngularVelocity(spin.normalized() * owner->MaxAngularVelocity());
        }

        Transform& transform = collider->GetTransform();
        const btTransform& pose = body.rigid->getWorldTransform();
        const Quat rotation = FromBullet(pose.getRotation());
        // Takes the centre's offset off again: with no rotation, centre (0, 1, 0) at scale 2 is
        // (0, 2, 0), so a body at (5, 3, 0) puts the transform at (5, 1, 0).
        const Vec3 offset = rotation * (collider->Center() * transform.LossyScale());
        transform.SetPositionAndRotation(FromBullet(pose.getOrigin()) - offset, rotation);
        // Without this the next sync would take the body's own movement for a change from outside,
        // and would wake it every step so that it never slept.
        body.syncedVersion = transform.Version();
    }
}

} // namespace engine
