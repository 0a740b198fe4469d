// A weapon model in the hero's hand: how it is held, where its shots leave and how its muzzle flashes.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
class Transform;
} // namespace engine

namespace game {

/// Pistol2H is a pair of pistols, one in each hand.
ENGINE_ENUM(WeaponGripType, int, Hip = 0, Shoulder = 1, Pistol = 2, Pistol2H = 3);

/// On the root of every weapon template; its pose is the template's own.
class WeaponObject final : public engine::Component {
public:
    static void Describe(engine::Type<WeaponObject>& type);

    /// Picks the hand it goes to and whether a second copy goes to the other.
    WeaponGripType GripType = WeaponGripType::Hip;
    /// Where shots start; the caster's own point when absent.
    engine::Ref<engine::Transform> bulletStart;
    /// Metres and degrees within the mount point.
    engine::Vec3 localPosition{0};
    engine::Vec3 localRotation{0};
    /// Optional; played once per accepted shot.
    engine::Ref<engine::ParticleSystem> muzzleFlash;

    engine::Transform* BulletStart() const { return bulletStart.Get(); }
    /// Shows the model in its pose under the mount point it was just given.
    void OnSetup();
    /// Flashes the muzzle; nothing without a flash.
    void OnShoot();
};

} // namespace game
