// Ray casts, sphere casts and overlap tests; each first brings the world up to the transforms as they stand.
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/World.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// The arguments are captured by value, so the filter can outlive the call that made it. The layer
// is read at the time of the test, so a changed layer counts in the next query.
std::function<bool(const Collider&)> Accepting(LayerMask mask, bool hitTriggers) {
    return [mask, hitTriggers](const Collider& collider) {
        return mask.Contains(collider.GetObject().Layer()) && (hitTriggers || !collider.IsTrigger());
    };
}

const Collider* ColliderOfProxy(const btBroadphaseProxy* proxy) {
    return ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// Turns colliders away by their bounds' proxy, before the costlier test against the shape. The
// override does not call the base, so Bullet's own group and mask bits play no part here.
class RayCollector final : public btCollisionWorld::AllHitsRayResultCallback {
public:
    RayCollector(const btVector3& from, const btVector3& to, std::function<bool(const Collider&)> accept)
        : AllHitsRayResultCallback(from, to), accept_(std::move(accept)) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider* collider = ColliderOfProxy(proxy);
        return collider && accept_(*collider);
    }

private:
    std::function<bool(const Collider&)> accept_;
};

// Bullet's ray against a box is iterative and lands a few millionths off; surfaces level to this are level.
constexpr float kLevelDistance = 1e-4f;
// A sweep reports the share of its length travelled; over a longer one that share loses centimetres.
constexpr float kLongestCast = 1000.0f;

void SortHits(std::vector<RaycastHit>& hits) {
    // Distances are rounded to whole steps instead of being compared by their difference, as the
    // sort needs an ordering that is consistent across all hits. 2.00001 and 1.99998 both become
    // step 20000, so Order decides between them.
    auto level = [](float distance) { return std::llround(distance / kLevelDistance); };
    std::stable_sort(hits.begin(), hits.end(), [&](const RaycastHit& a, const RaycastHit& b) {
        if (level(a.distance) != level(b.distance)) return level(a.distance) < level(b.distance);
        return a.collider->Order() < b.collider->Order();
    });
}

} // namespace

TouchCollector::TouchCollector(const btCollisionObject& probe, std::function<bool(const Collider&)> accept)
    : probe_(probe), accept_(std::move(accept)) {}

bool TouchCollector::needsCollision(btBroadphaseProxy* proxy) const {
    const Collider* collider = ColliderOfProxy(proxy);
    // The probe may itself be an object in the world, so it is kept from touching itself.
    return collider && proxy->m_clientObject != &probe_ && accept_(*collider);
}

btScalar TouchCollector::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                                         const btCollisionObjectWrapper* b, int, int) {
    // Bullet also reports points that are near but apart, with a positive distance; exact contact
    // at 0 counts as touching.
    if (point.getDistance() > 0) return 0;
    // The probe can arrive on either side of the pair, so the other object is the one that is not
    // the probe.
    const btCollisionObject* other =
        a->getCollisionObject() == &probe_ ? b->getCollisionObject() : a->getCollisionObject();
    Collider* collider = ColliderOf(other);
    // One collider can give several contact points, but is listed once.
    if (collider && std::find(found.begin(), found.end(), collider) == found.end()) found.push_back(collider);
    return 0;
}

SweepCollector::SweepCollector(std::function<bool(const Collider&)> accept) : accept_(std::move(accept)) {}

bool SweepCollector::needsCollision(btBroadphaseProxy* proxy) const {
    const Collider* collider = ColliderOfProxy(proxy);
    return collider && accept_(*collider);
}

btScalar SweepCollector::addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) {
    Collider* collider = ColliderOf(result.m_hitCollisionObject);
    // Bullet may hand the normal over in the hit object's own space; turning it by that object's
    // basis brings it to world space.
    const btVector3 normal =
        normalInWorldSpace ? result.m_hitNormalLocal
                           : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // The point needs no such turn, as Bullet gives it in world space in spite of the field's
    // name.
    hits.push_back({collider, result.m_hitFraction, FromBullet(result.m_hitPointLocal), FromBullet(normal)});
    // Leaving the closest fraction alone keeps every later hit coming, not only nearer ones.
    return m_closestHitFraction;
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                            bool hitTriggers) {
    const Vec3 heading = SafeNormalize(direction);
    // The negated comparison turns away NaN as well as zero and negative lengths. With no
    // colliders there is no world, and so nothing to hit.
    if (!PhysicsData().world || heading == Vec3(0) || !(maxDistance > 0)) return {};
    SyncTransforms();
    const btVector3 from = ToBullet(origin);
    // Only the direction's heading counts, not its length: from (0, 1, 0) along (0, 0, 5) with a
    // maxDistance of 10, the ray ends at (0, 1, 10).
    const btVector3 to = ToBullet(origin + heading * maxDistance);
    RayCollector collector(from, to, Accepting(mask, hitTriggers));
    PhysicsData().world->dynamics.rayTest(from, to, collector);

    std::vector<RaycastHit> hits;
    // The collector's arrays run in parallel, so one index gives the object, point and normal of
    // the same hit.
    for (int i = 0; i < collector.m_collisionObjects.size(); ++i) {
        const Vec3 point = FromBullet(collector.m_hitPointWorld[i]);
        // Measured from the point, not the fraction: a fraction of a long ray loses centimetres.
        hits.push_back({ColliderOf(collector.m_collisionObjects[i]), point,
                        SafeNormalize(FromBullet(collector.m_hitNormalWorld[i])), glm::length(point - origin)});
    }
    SortHits(hits);
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                           bool hitTriggers) {
    // Gathers and sorts every hit before taking the first, so ties fall as they do in RaycastAll;
    // a nearest-only ray would leave them to the order in which Bullet visits objects.
    std::vector<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, mask, hitTriggers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 centre, float radius, LayerMask mask, bool hitTriggers) {
    if (!PhysicsData().world || !(radius > 0)) return {};
    SyncTransforms();
    btSphereShape shape(radius);
    // The probe is never added to the world, so it can live on the stack with its shape and needs
    // no removal afterwards.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(centre)));
    TouchCollector collector(probe, Accepting(mask, hitTriggers));
    PhysicsData().world->dynamics.contactTest(&probe, collector);
    std::vector<Collider*> found = std::move(collector.found);
    // Contacts come in whatever order Bullet finds them, so the result is sorted to be repeatable.
    std::sort(found.begin(), found.end(), [](const Collider* a, const Collider* b) { return a->Order() < b->Order(); });
    return found;
}

std::optional<RaycastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                              LayerMask mask, bool hitTriggers) {
    const Vec3 heading = SafeNormalize(direction);
    if (!PhysicsData().world || heading == Vec3(0) || !(maxDistance > 0) || !(radius > 0)) return std::nullopt;
    SyncTransforms();
    // Shortened before the end point is worked out, because the fractions below are multiplied by
    // this same length: a maxDistance of 1e6 becomes 1000, and a fraction of 0.25 then means 250
    // metres.
    maxDistance = std::min(maxDistance, kLongestCast);
    btSphereShape shape(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBullet(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(origin + heading * maxDistance));
    SweepCollector collector(Accepting(mask, hitTriggers));
    PhysicsData().world->dynamics.convexSweepTest(&shape, from, to, collector);

    std::vector<RaycastHit> hits;
    // The distance is how far the sphere's centre travels, not how far away the touched point is:
    // a sphere of radius 1 sent straight at a wall 10 metres off reports 9.
    for (const SweepHit& hit : collector.hits)
        hits.push_back({hit.collider, hit.point, SafeNormalize(hit.normal), hit.fraction * maxDistance});
    if (hits.empty()) return std::nullopt;
    // The collector keeps hits in the order they arrive, so the nearest is known only after
    // sorting.
    SortHits(hits);
    return hits.front();
}

} // namespace engine
