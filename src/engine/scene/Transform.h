// Where an object is: a local pose under its parent, and the world pose derived from it.
#pragma once

#include <cstdint>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Every object has exactly one, its first component. Rotations are quaternions; Euler angles in degrees.
class Transform final : public Component {
public:
    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    Vec3 LocalEulerAngles() const { return EulerAngles(localRotation_); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 EulerAnglesWorld() const { return EulerAngles(Rotation()); }
    /// The world scale, ignoring any shear from rotated, unevenly scaled parents.
    Vec3 LossyScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

    Vec3 Forward() const { return Rotation() * axis::Forward; }
    Vec3 Right() const { return Rotation() * axis::Right; }
    Vec3 Up() const { return Rotation() * axis::Up; }
    /// Turns so that forward is `direction`; nothing for a zero direction.
    void SetForward(Vec3 direction);
    /// Turns to face `target`, keeping up as close to `up` as it can.
    void LookAt(Vec3 target, Vec3 up = axis::Up);
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    /// Rotates about the world `axis` by `degrees`.
    void Rotate(Vec3 axisOf, float degrees) { SetRotation(AngleAxis(degrees, axisOf) * Rotation()); }

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::inverse(Rotation()) * world; }

    /// Rises whenever the world pose changes, by its own change or a parent's; compare to notice movement.
    std::uint64_t Version() const { return version_; }

    Transform* Parent() const;

private:
    friend class Object;
    void MarkMoved();
    void Refresh() const;

    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable Mat4 world_{1};
    mutable Quat worldRotation_{1, 0, 0, 0};
    mutable bool dirty_ = true;
    std::uint64_t version_ = 1;
};

} // namespace engine
