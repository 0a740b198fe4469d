/*
 * Swaps the weapon models in the hero's hands and answers questions about them. SetWeapon spawns
 * the new model, drops the old ones, attaches the new one at the mount its grip selects, and for a
 * pair adds a mirrored copy. The other calls read the two references, so without a model they give
 * null or Hip, or do nothing.
 */
#include "game/player/weapons/WeaponRoot.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"

namespace game {

ENGINE_REGISTER(GripSettings);
ENGINE_REGISTER(WeaponRoot);

void GripSettings::Describe(engine::Type<GripSettings>& type) {
    type.Field("Parent", &GripSettings::Parent);
    type.Field("SecondParent", &GripSettings::SecondParent);
    type.Field("AnimatorController", &GripSettings::AnimatorController);
}

void WeaponRoot::Describe(engine::Type<WeaponRoot>& type) {
    type.Field("animator", &WeaponRoot::animator);
    type.Field("GripTypeSettings", &WeaponRoot::GripTypeSettings);
    type.Field("bareHands", &WeaponRoot::bareHands);
    type.Action("HideWeapon", &WeaponRoot::HideWeapon);
    type.Action("ShowWeapon", &WeaponRoot::ShowWeapon);
}

void WeaponRoot::WhenDestroyed() { Release(); }

const GripSettings* WeaponRoot::Settings(WeaponGripType grip) const {
    if (const GripSettings* found = GripTypeSettings.Find(grip)) return found;
    // Null only for an empty table; SetWeapon then leaves the model without a mount and the
    // animator as it is.
    return GripTypeSettings.Empty() ? nullptr : &GripTypeSettings.begin()->second;
}

WeaponObject* WeaponRoot::Spawn(const std::string& weaponTemplate, engine::Transform* parent) {
    PrefabComponent* instance = PrefabsManager::Instantiate(weaponTemplate, nullptr, false);
    if (!instance) return nullptr;
    WeaponObject* weapon = instance->GetObject().Get<WeaponObject>();
    if (!weapon) {
        // The instance already exists here, so a template without a WeaponObject has to be
        // destroyed before giving up.
        PrefabsManager::Destroy(instance);
        return nullptr;
    }
    if (parent) instance->GetObject().SetParent(&parent->GetObject(), false);
    weapon->OnSetup();
    return weapon;
}

void WeaponRoot::Release() {
    if (WeaponObject* weapon = currentWeapon.Get()) PrefabsManager::Destroy(&weapon->GetObject());
    if (WeaponObject* weapon = secondWeapon.Get()) PrefabsManager::Destroy(&weapon->GetObject());
    currentWeapon = nullptr;
    secondWeapon = nullptr;
}

engine::Transform* WeaponRoot::SetWeapon(const std::string& weaponTemplate) {
    // The name alone is not enough: Release clears the models but keeps the name, so the reference
    // must be alive too.
    if (weaponTemplate == currentWeaponPrefab && currentWeapon) return BulletStart();
    // Spawned without a parent because the grip that picks the mount is read from the instance,
    // and before Release so that a failure keeps the old weapon.
    WeaponObject* weapon = Spawn(weaponTemplate, nullptr);
    if (!weapon) return nullptr;
    Release();
    currentWeapon = weapon;
    currentWeaponPrefab = weaponTemplate;
    const GripSettings* settings = Settings(weapon->GripType);
    if (settings && settings->Parent) weapon->GetObject().SetParent(&settings->Parent->GetObject(), false);
    // Repeated now that the parent is set; the call inside Spawn came before the model had a
    // mount.
    weapon->OnSetup();
    if (settings && !settings->AnimatorController.empty() && animator)
        animator->SetControllerByName(settings->AnimatorController);
    if (weapon->GripType == WeaponGripType::Pistol2H)
        if (WeaponObject* second = Spawn(weaponTemplate, settings ? settings->SecondParent.Get() : nullptr)) {
            // The off hand holds its pistol as the mirror image of the first.
            const engine::Vec3 at = second->localPosition;
            const engine::Vec3 turn = second->localRotation;
            // Replaces the pose OnSetup gave inside Spawn: position (0.1, 0, 0.2) becomes (-0.1,
            // 0, 0.2), and rotation (10, 20, 30) becomes (10, -20, -30).
            second->GetTransform().SetLocalPosition(engine::Vec3(-at.x, at.y, at.z));
            second->GetTransform().SetLocalEulerAngles(engine::Vec3(turn.x, -turn.y, -turn.z));
            secondWeapon = second;
        }
    // The staff the wizard carries bare-handed would poke through any other weapon.
    if (bareHands) bareHands->SetLocalScale(engine::Vec3(0));
    return BulletStart();
}

engine::Transform* WeaponRoot::BulletStart() const {
    const WeaponObject* weapon = currentWeapon.Get();
    return weapon ? weapon->BulletStart() : nullptr;
}

engine::Transform* WeaponRoot::SecondBulletStart() const {
    const WeaponObject* weapon = secondWeapon.Get();
    return weapon ? weapon->BulletStart() : nullptr;
}

WeaponGripType WeaponRoot::GripType() const {
    const WeaponObject* weapon = currentWeapon.Get();
    return weapon ? weapon->GripType : WeaponGripType::Hip;
}

void WeaponRoot::OnShoot(bool isMainWeapon) {
    if (WeaponObject* weapon = (isMainWeapon ? currentWeapon : secondWeapon).Get()) weapon->OnShoot();
}

// The models stay mounted, so SetWeapon with the same template returns early and does not show
// them again; ShowWeapon does.
void WeaponRoot::HideWeapon() {
    if (WeaponObject* weapon = currentWeapon.Get()) weapon->GetObject().SetActive(false);
    if (WeaponObject* weapon = secondWeapon.Get()) weapon->GetObject().SetActive(false);
}

void WeaponRoot::ShowWeapon() {
    if (WeaponObject* weapon = currentWeapon.Get()) weapon->GetObject().SetActive(true);
    if (WeaponObject* weapon = secondWeapon.Get()) weapon->GetObject().SetActive(true);
}

} // namespace game
