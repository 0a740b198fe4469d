// The Bullet side of physics, seen only by this folder: one world, and what each enabled collider puts in it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Bullet's headers predate `override` and are not on a system include path, so our warnings would stop the build.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wsuggest-override"
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Winconsistent-missing-override"
#include <btBulletDynamicsCommon.h>
#pragma clang diagnostic pop

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Collider;

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

/// What an enabled collider has in the world. The object is a btRigidBody when a body is attached.
struct ColliderBody {
    std::unique_ptr<btConvexShape> shape;
    std::unique_ptr<btCollisionObject> object;
    btRigidBody* rigid = nullptr;
    /// The transform's version last written into the world, or read back from a moving body.
    std::uint64_t syncedVersion = 0;
    Vec3 builtScale{1};
    bool shapeStale = false;
    /// Where the shape was at the end of the last step, to sweep fast movers from.
    btTransform lastStep;
    float thickness = 0;
    /// Set once the contact tests have seen this body as it is built; a new or rebuilt body has not been.
    bool tested = false;
    /// Neither moved nor changed layer since the last contact tests: its touches with other still bodies stand.
    bool still = false;
    int testedLayer = 0;
};

/// The collider that put `object` in the world, or null for a query's own probe.
inline Collider* ColliderOf(const btCollisionObject* object) {
    return object ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

/// Keeps pairs that the layer matrix rules out, and every trigger, away from the solver; triggers are found by
/// their own overlap tests.
class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

/// One world for the whole game; made with the first collider and dropped with the last, so a new start is
/// simulated exactly like the one before it.
struct World {
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;

    World();

    /// Room for the contacts the game's solid pairs make at once; pairs beyond it take memory of their own, so
    /// the pools need not be sized for the worst frame.
    static btDefaultCollisionConstructionInfo PoolSizes();
};

/// True when the two colliders may touch: different objects, layers that meet, both enabled.
bool MayMeet(const Collider& a, const Collider& b);

} // namespace engine

namespace engine {

/// Two colliders that overlap or touch, the earlier-made one first.
struct ContactPair {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    Ref<Collider> a;
    Ref<Collider> b;

    friend bool operator<(const ContactPair& x, const ContactPair& y) {
        return x.first != y.first ? x.first < y.first : x.second < y.second;
    }
    friend bool operator==(const ContactPair& x, const ContactPair& y) {
        return x.first == y.first && x.second == y.second;
    }
};

ContactPair MakePair(Collider& x, Collider& y);

/// Everything the physics service keeps; the layer settings outlive the world.
struct PhysicsState {
    std::array<std::string, 32> layerNames{"Default"};
    std::array<std::uint32_t, 32> matrix;
    Vec3 gravity{0, -9.81f, 0};
    std::unique_ptr<World> world;
    /// Enabled colliders by Order().
    std::vector<Collider*> colliders;
    /// Sorted; what the last step found.
    std::vector<ContactPair> triggerPairs;
    std::vector<ContactPair> collisionPairs;
    /// Sorted; the trigger pairs that overlapped at the end of the last step, leaving out those only crossed.
    std::vector<ContactPair> touchingPairs;
    /// Counts changes to which layers meet; a change makes every body new to the contact tests.
    std::uint64_t matrixVersion = 0;
    std::uint64_t testedMatrixVersion = 0;
    /// The content folder the layer settings were read from, and its reading then.
    std::string settingsFolder;
    std::uint64_t settingsGeneration = 0;

    PhysicsState() { matrix.fill(~0u); }
};

/// Made on first use.
PhysicsState& PhysicsData();

} // namespace engine

namespace engine {

/// Gathers the colliders that touch a probe's shape (overlapping or in contact), each once, unsorted.
class TouchCollector final : public btCollisionWorld::ContactResultCallback {
public:
    TouchCollector(const btCollisionObject& probe, std::function<bool(const Collider&)> accept);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override;

    std::vector<Collider*> found;

private:
    const btCollisionObject& probe_;
    std::function<bool(const Collider&)> accept_;
};

/// One collider that a swept shape meets, with the fraction of the sweep travelled.
struct SweepHit {
    Collider* collider = nullptr;
    float fraction = 0;
    Vec3 point{0};
    Vec3 normal{0};
};

/// Gathers every collider along a sweep, not only the nearest, unsorted.
class SweepCollector final : public btCollisionWorld::ConvexResultCallback {
public:
    explicit SweepCollector(std::function<bool(const Collider&)> accept);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;

    std::vector<SweepHit> hits;

private:
    std::function<bool(const Collider&)> accept_;
};

} // namespace engine
