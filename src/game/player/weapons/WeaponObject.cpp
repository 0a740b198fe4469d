/*
 * Puts a weapon model into its stored pose when it is mounted and plays its muzzle flash on a
 * shot; WeaponRoot makes both calls.
 */
#include "game/player/weapons/WeaponObject.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace game {

ENGINE_REGISTER(WeaponObject);

void WeaponObject::Describe(engine::Type<WeaponObject>& type) {
    type.Field("GripType", &WeaponObject::GripType);
    type.Field("bulletStart", &WeaponObject::bulletStart);
    type.Field("localPosition", &WeaponObject::localPosition);
    type.Field("localRotation", &WeaponObject::localRotation);
    type.Field("muzzleFlash", &WeaponObject::muzzleFlash);
}

void WeaponObject::OnSetup() {
    GetObject().SetActive(true);
    // The pose is local to the parent, so WeaponRoot repeats this call once the mount is attached.
    GetTransform().SetLocalPosition(localPosition);
    GetTransform().SetLocalEulerAngles(localRotation);
}

void WeaponObject::OnShoot() {
    if (engine::ParticleSystem* flash = muzzleFlash.Get()) flash->Play();
}

} // namespace game
