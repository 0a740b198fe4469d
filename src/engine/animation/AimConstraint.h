// Turns a joint toward a target on top of whatever the animation made of it.
#pragma once

#include "engine/base/Math.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {

/// Applied every frame after animation; with weight 1 the aim axis points straight at the target, with 0.5
/// halfway from the animated pose. Without a target it leaves the joint alone.
class AimConstraint final : public Component {
public:
    static void Describe(Type<AimConstraint>& type);

    Transform* Target() const { return target.Get(); }
    void SetTarget(Transform* aimAt) { target = aimAt; }
    /// 0..1.
    float Weight() const { return weight; }
    void SetWeight(float share) { weight = Clamp01(share); }

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    static void ApplyAll();
    void Apply();

    Ref<Transform> target;
    float weight = 1;
    /// The joint's own axis that should point at the target.
    Vec3 aimAxis = axis::Forward;
    Vec3 upAxis = axis::Up;

    // The rotation found before aiming, and the one written, so that a joint no animation moves does not
    // compound the aim frame after frame.
    Quat source_{1, 0, 0, 0};
    Quat written_{1, 0, 0, 0};
    bool hasWritten_ = false;
};

} // namespace engine
