// Collision queries, layers and the fixed step that keeps the physics world in line with the scene.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/reflect/Type.h"

class btRigidBody;

namespace engine {

class Collider;
class Rigidbody;
class Component;
class Object;
class Value;

/// A set of physics layers as bits; content writes it as a list of layer names.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask None() { return {0u}; }
    /// The mask of the named layers; an unknown name is logged and adds nothing.
    template <class... Names>
    static LayerMask Get(Names&&... names) {
        LayerMask mask = None();
        (mask.Add(std::string_view(names)), ...);
        return mask;
    }
    /// The layer with this name, or -1.
    static int NameToLayer(std::string_view name);
    /// The name of layer 0..31, or empty.
    static std::string LayerToName(int layer);

    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer & 1u); }
    void Add(std::string_view layerName);
    friend bool operator==(const LayerMask&, const LayerMask&) = default;
};

/// One hit of a ray or sphere cast. The collider pointer is good until the end of the frame.
struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    /// Points out of the surface that was hit.
    Vec3 normal{0};
    /// Metres from the start along the cast.
    float distance = 0;
};

/// The physics service: built on first use, when it reads Data/Physics.yaml if there is one; stepped on every
/// fixed step.
class Physics {
public:
    static constexpr int kLayerCount = 32;

    /// Names layer 0..31; content and LayerMask refer to layers by these names.
    static void SetLayerName(int layer, std::string name);
    /// Whether colliders on these two layers meet at all (in both orders); all pairs do by default.
    static void SetCollision(int layerA, int layerB, bool collide);
    static bool LayersCollide(int layerA, int layerB);
    /// Reads `{layers: {8: Enemy}, ignore: [[Enemy, Enemy]]}`; throws ContentError on unknown names.
    static void Configure(const Value& settings);

    /// Metres a second squared; (0, -9.81, 0) by default.
    static Vec3 Gravity();
    static void SetGravity(Vec3 gravity);

    /// The nearest hit within `maxDistance` metres; a zero direction hits nothing.
    static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = 1e6f,
                                             LayerMask mask = LayerMask::All(), bool hitTriggers = true);
    /// Every collider the ray meets, nearest first; equal distances in the order colliders were made.
    static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = 1e6f,
                                              LayerMask mask = LayerMask::All(), bool hitTriggers = true);
    /// Colliders touching the sphere, in the order they were made.
    static std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, LayerMask mask = LayerMask::All(),
                                                bool hitTriggers = true);
    /// The nearest collider that a sphere moved along `direction` meets, within 1000 metres at most; one it starts
    /// inside is not reported.
    static std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance = 1e6f,
                                                LayerMask mask = LayerMask::All(), bool hitTriggers = true);

    /// Brings the world up to the transforms as they stand; queries do this themselves.
    static void SyncTransforms();
    /// Colliders in the world now; for tests and tools.
    static std::size_t ColliderCount();

private:
    friend class Collider;
    friend class Rigidbody;

    enum class Contact { Entered, Stays, Exited, Collided };

    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    static void Rebuild(Collider& collider);
    /// The Bullet body carrying `owner`, or null while it has no collider in the world.
    static btRigidBody* BodyOf(const Rigidbody& owner);
    /// Rebuilds the collider that carries `owner`, after a switch the body cannot take in place.
    static void Rebuild(Rigidbody& owner);
    static void Step();
    static void PullBodies();
    static void FindTriggerPairs();
    static void FindCollisionPairs();
    static void Notify(Collider& self, Collider& other, Contact contact);
};

template <>
struct Codec<LayerMask> {
    static std::string Name() { return "list of layer names"; }
    static void Read(const Value& v, LayerMask& out, ReadContext& context);
    static Value Write(const LayerMask& in, WriteContext&);
};

} // namespace engine
