/*
 * Ties a shape to its object and to the physics world: enabling adds it, disabling removes it, and
 * a changed setting only flags the body's shape as stale, however many settings change in a row.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/World.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

std::uint64_t nextOrder = 1;

} // namespace

Collider::Collider() : order_(nextOrder++) {}

// Defined here because deleting body_ needs the full ColliderBody, which the header only declares.
Collider::~Collider() = default;

void Collider::Describe(Type<Collider>& type) {
    type.Field("isTrigger", &Collider::isTrigger);
    type.Field("center", &Collider::center);
}

void Collider::SetTrigger(bool trigger) {
    if (isTrigger == trigger) return;
    isTrigger = trigger;
    ShapeChanged();
}

void Collider::SetCenter(Vec3 offset) {
    if (center == offset) return;
    center = offset;
    ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
    // One body per object, carried by its first collider; the others only follow.
    if (GetObject().Get<Collider>() != this) return nullptr;
    Rigidbody* body = GetObject().Get<Rigidbody>();
    return body && body->IsActiveAndEnabled() ? body : nullptr;
}

bool Collider::HasTag(std::string_view tag) const { return GetObject().HasTag(tag); }

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const Transform& transform = GetTransform();
    const Vec3 origin = transform.TransformPoint(center);
    const Quat rotation = transform.Rotation();
    // Undoes position and rotation but not scale, so the local point stays in metres; the shape
    // applies the scale to its own size instead.
    const Vec3 local = glm::inverse(rotation) * (point - origin);
    // A mirrored object has a negative scale, and the shapes work with lengths, so the sign is
    // dropped.
    return origin + rotation * LocalClosestPoint(local, glm::abs(transform.LossyScale()));
}

void Collider::ShapeChanged() {
    if (body_) body_->shapeStale = true;
}

void Collider::WhenEnabled() { Physics::Add(*this); }

void Collider::WhenDisabled() { Physics::Remove(*this); }

} // namespace engine
