// The base of the shapes that take part in physics: where they are, whether they are triggers, and their body.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Math.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

class btConvexShape;

namespace engine {

class Rigidbody;
struct ColliderBody;

/// Follows its transform, scale included. A trigger reports overlaps to the components of its object and of the
/// other side; a solid collider blocks bodies. Two colliders on one object never meet each other.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    static void Describe(Type<Collider>& type);

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);
    /// The shape's offset from the object's origin, in the object's own units (scaled with it).
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 offset);

    /// The enabled body on the same object, or null for a collider that only follows its transform.
    Rigidbody* AttachedRigidbody() const;
    bool HasTag(std::string_view tag) const;
    /// The point of the shape nearest to `point`, both in world space; `point` itself when it lies inside.
    Vec3 ClosestPoint(Vec3 point) const;
    /// Rises with every collider made; sorts contacts and query results the same way on every run.
    std::uint64_t Order() const { return order_; }

protected:
    /// The Bullet shape for the current settings at this world scale.
    virtual std::unique_ptr<btConvexShape> MakeShape(Vec3 scale) const = 0;
    /// Half the thinnest size of the shape at this scale, in metres: moving further than this in one step sweeps.
    virtual float Thickness(Vec3 scale) const = 0;
    /// The same in the shape's own frame: origin at its centre, axes turned with the object, lengths in metres.
    virtual Vec3 LocalClosestPoint(Vec3 local, Vec3 scale) const = 0;
    /// Settings changed: the world gets a new shape before its next step or query.
    void ShapeChanged();

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    friend class Physics;

    bool isTrigger = false;
    Vec3 center{0};

    std::uint64_t order_ = 0;
    std::unique_ptr<ColliderBody> body_;
};

} // namespace engine
