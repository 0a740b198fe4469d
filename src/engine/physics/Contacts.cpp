// Which colliders touch after a step, and the hooks that hear about it.
#include "engine/base/Guarded.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/World.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// Bullet keeps contact points a little apart from the surface; closer than this, two solids touch.
constexpr float kTouchDistance = 0.01f;
// A move longer than this in one step is a teleport, not a flight: nothing between its ends is touched.
constexpr float kLongestSweep = 8.0f;

void SortUnique(std::vector<ContactPair>& pairs) {
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
}

bool BothActive(const ContactPair& pair) {
    const Collider* a = pair.a.Get();
    const Collider* b = pair.b.Get();
    return a && b && a->IsActiveAndEnabled() && b->IsActiveAndEnabled();
}

} // namespace

void Physics::Notify(Collider& self, Collider& other, Contact contact) {
    Object& object = self.GetObject();
    // By index and with the flags re-read: a hook may add components or switch either side off.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        if (!self.IsActiveAndEnabled() || !other.IsActiveAndEnabled()) return;
        Component* component = object.Components()[i].get();
        if (!component->IsActiveAndEnabled()) continue;
        switch (contact) {
        case Contact::Entered:
            Guarded("WhenTriggerEntered", component, [&] { component->WhenTriggerEntered(other); });
            break;
        case Contact::Stays:
            Guarded("WhenTriggerStays", component, [&] { component->WhenTriggerStays(other); });
            break;
        case Contact::Exited:
            Guarded("WhenTriggerExited", component, [&] { component->WhenTriggerExited(other); });
            break;
        case Contact::Collided:
            Guarded("WhenCollisionEntered", component, [&] { component->WhenCollisionEntered(other); });
            break;
        }
    }
}

void Physics::FindTriggerPairs() {
    PhysicsState& s = PhysicsData();
    World& world = *s.world;
    // Two bodies that both stood still since the last tests touch exactly as they did then, so only pairs with a
    // mover are tested again; at a station most triggers are zones that never move, over ground that never does.
    const bool matrixChanged = s.testedMatrixVersion != s.matrixVersion;
    s.testedMatrixVersion = s.matrixVersion;
    for (Collider* collider : s.colliders) {
        ColliderBody& body = *collider->body_;
        const int layer = collider->GetObject().Layer();
        body.still = body.tested && !matrixChanged && layer == body.testedLayer &&
                     body.object->getWorldTransform() == body.lastStep;
        body.tested = true;
        body.testedLayer = layer;
    }
    auto still = [](const Collider& collider) { return collider.body_ && collider.body_->still; };

    std::vector<ContactPair> touching;
    for (const ContactPair& pair : s.touchingPairs)
        if (pair.a.Get() && pair.b.Get() && still(*pair.a) && still(*pair.b)) touching.push_back(pair);
    std::vector<ContactPair> crossed;
    for (Collider* collider : s.colliders) {
        ColliderBody& body = *collider->body_;
        const btTransform now = body.object->getWorldTransform();
        if (collider->IsTrigger()) {
            TouchCollector collector(*body.object, [&](const Collider& other) {
                return (!body.still || !still(other)) && MayMeet(*collider, other);
            });
            world.dynamics.contactTest(body.object.get(), collector);
            for (Collider* other : collector.found) touching.push_back(MakePair(*collider, *other));
        }
        // A fast, small shape can be on either side of a thin one at two steps running; the sweep sees between.
        const float moved = (now.getOrigin() - body.lastStep.getOrigin()).length();
        if (moved > body.thickness && moved <= kLongestSweep) {
            SweepCollector swept([&](const Collider& other) {
                return (collider->IsTrigger() || other.IsTrigger()) && MayMeet(*collider, other);
            });
            world.dynamics.convexSweepTest(body.shape.get(), body.lastStep, now, swept);
            for (const SweepHit& hit : swept.hits) crossed.push_back(MakePair(*collider, *hit.collider));
        }
        body.lastStep = now;
    }
    SortUnique(touching);
    std::vector<ContactPair> fresh = touching;
    s.touchingPairs = std::move(touching);
    // Crossing counts only for what was not touched before: a shape that leaves in one long step has left.
    for (const ContactPair& pair : crossed)
        if (!std::binary_search(s.triggerPairs.begin(), s.triggerPairs.end(), pair)) fresh.push_back(pair);
    SortUnique(fresh);
    const std::vector<ContactPair> old = std::exchange(s.triggerPairs, fresh);

    // Hooks may switch colliders off and so edit the lists; walk copies and check each pair before calling.
    auto report = [](const ContactPair& pair, Contact contact) {
        if (!BothActive(pair)) return;
        Notify(*pair.a, *pair.b, contact);
        if (BothActive(pair)) Notify(*pair.b, *pair.a, contact);
    };
    std::size_t i = 0, j = 0;
    while (i < old.size() || j < fresh.size()) {
        if (j == fresh.size() || (i < old.size() && old[i] < fresh[j]))
            report(old[i++], Contact::Exited);
        else if (i == old.size() || fresh[j] < old[i])
            report(fresh[j++], Contact::Entered);
        else
            report(fresh[j++], Contact::Stays), ++i;
    }
}

void Physics::FindCollisionPairs() {
    PhysicsState& s = PhysicsData();
    btCollisionDispatcher& dispatcher = s.world->dispatcher;
    std::vector<ContactPair> fresh;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        Collider* a = ColliderOf(manifold.getBody0());
        Collider* b = ColliderOf(manifold.getBody1());
        if (!a || !b) continue;
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            if (manifold.getContactPoint(p).getDistance() > kTouchDistance) continue;
            fresh.push_back(MakePair(*a, *b));
            break;
        }
    }
    SortUnique(fresh);
    const std::vector<ContactPair> old = std::exchange(s.collisionPairs, fresh);
    for (const ContactPair& pair : fresh) {
        if (std::binary_search(old.begin(), old.end(), pair) || !BothActive(pair)) continue;
        Notify(*pair.a, *pair.b, Contact::Collided);
        if (BothActive(pair)) Notify(*pair.b, *pair.a, Contact::Collided);
    }
}

} // namespace engine
