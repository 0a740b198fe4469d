/*
 * Keeps a local pose as the truth and derives the world pose from it on demand. Setters store
 * local values and mark the subtree dirty; the first world read then rebuilds through the parents.
 * World setters convert into the parent's space and go through the local ones.
 */
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Object.h"

namespace engine {

Transform* Transform::Parent() const {
    Object* parent = GetObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::MarkMoved() {
    ++version_;
    // The walk can stop here: Refresh cleans a parent before its child, so below a dirty transform
    // the children are still dirty.
    if (dirty_) return;
    dirty_ = true;
    for (Object* child : GetObject().Children()) child->GetTransform().MarkMoved();
}

void Transform::Refresh() const {
    if (!dirty_) return;
    // Applied to a point from right to left: scale, then rotation, then translation.
    Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_);
    local = glm::scale(local, localScale_);
    if (const Transform* parent = Parent()) {
        world_ = parent->LocalToWorld() * local;
        // Kept apart from the matrix, whose axes carry scale; normalizing stops rounding error
        // growing down the hierarchy.
        worldRotation_ = glm::normalize(parent->Rotation() * localRotation_);
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

void Transform::SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    MarkMoved();
}

void Transform::SetLocalRotation(Quat rotation) {
    localRotation_ = glm::normalize(rotation);
    MarkMoved();
}

void Transform::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    MarkMoved();
}

const Mat4& Transform::LocalToWorld() const {
    Refresh();
    return world_;
}

// Needs an invertible matrix, so no zero scale here or in a parent.
Mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

Vec3 Transform::Position() const { return Vec3(LocalToWorld()[3]); }

Quat Transform::Rotation() const {
    Refresh();
    return worldRotation_;
}

Vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? parent->LossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = Parent();
    // Parent turned 90 degrees about up, 120 wanted: the local turn is 30.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

// Marks the transform moved twice, so Version() rises by 2.
void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::SetForward(Vec3 direction) {
    if (glm::length(direction) < 1e-6f) return;
    SetRotation(LookRotation(direction));
}

void Transform::LookAt(Vec3 target, Vec3 up) {
    const Vec3 direction = target - Position();
    if (glm::length(direction) < 1e-6f) return;
    SetRotation(LookRotation(direction, up));
}

Vec3 Transform::TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const { return Vec3(WorldToLocal() * Vec4(world, 1)); }

} // namespace engine
