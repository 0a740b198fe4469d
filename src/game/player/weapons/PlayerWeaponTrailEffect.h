// The ribbon a hand tool leaves on its swing.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace game {

class PlayerUpgradeItem;

/// On the trail's own object, which the swing clips switch on and off. It rides on the mounted model and goes back
/// under its mount point when the model is taken away.
class PlayerWeaponTrailEffect final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerWeaponTrailEffect>& type);

    /// The mount point that owns the trail.
    engine::Ref<engine::Transform> parent;

    /// Onto the model, at its authored trail position and angles.
    void ParentTrail(PlayerUpgradeItem& model);
    /// Back under `parent`; nothing without one.
    void UnparentTrail();
    void Init(engine::Transform& point) { parent = &point; }
    void SetCorrectPos(engine::Vec3 position);
    void SetCorrectRot() {}
};

} // namespace game
