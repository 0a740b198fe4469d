// Puts the current weapon into the hero's hands: the mount point of its grip, a second copy for a pair of pistols.
#pragma once

#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/player/weapons/WeaponObject.h"

namespace engine {
class Animator;
class Transform;
} // namespace engine

namespace game {

/// Where one grip holds its weapon, and the animations that go with it.
struct GripSettings {
    engine::Ref<engine::Transform> Parent;
    /// The other hand, for the second pistol.
    engine::Ref<engine::Transform> SecondParent;
    /// Empty keeps the hero's controller.
    std::string AnimatorController;

    static void Describe(engine::Type<GripSettings>& type);
};

/// On the hero. A grip missing from the table uses the table's first entry.
class WeaponRoot final : public engine::Component {
public:
    static void Describe(engine::Type<WeaponRoot>& type);

    engine::Ref<engine::Animator> animator;
    /// Needs one entry at least: a grip without its own uses the first.
    engine::OrderedMap<WeaponGripType, GripSettings> GripTypeSettings;
    /// What the hero holds with no weapon mounted (his own staff); hidden while one is.
    engine::Ref<engine::Transform> bareHands;

    /// Mounts the template and returns its muzzle point; the same template again changes nothing. Null for an
    /// unknown template or one without a WeaponObject, which leaves the hands as they were.
    engine::Transform* SetWeapon(const std::string& weaponTemplate);
    /// Null without a weapon, or for one without a muzzle point.
    engine::Transform* BulletStart() const;
    /// Null without a second pistol.
    engine::Transform* SecondBulletStart() const;
    WeaponObject* CurrentWeapon() const { return currentWeapon.Get(); }
    WeaponObject* SecondWeapon() const { return secondWeapon.Get(); }
    /// Empty until a weapon is mounted.
    const std::string& CurrentWeaponPrefab() const { return currentWeaponPrefab; }
    /// Hip without a weapon.
    WeaponGripType GripType() const;
    /// Flashes the main weapon's muzzle, or the second's; nothing when that one is absent.
    void OnShoot(bool isMainWeapon);
    /// For the mining tools and scripted scenes: both models hide, the hands stay as they are.
    void HideWeapon();
    void ShowWeapon();

private:
    void WhenDestroyed() override;
    const GripSettings* Settings(WeaponGripType grip) const;
    WeaponObject* Spawn(const std::string& weaponTemplate, engine::Transform* parent);
    void Release();

    engine::Ref<WeaponObject> currentWeapon;
    engine::Ref<WeaponObject> secondWeapon;
    std::string currentWeaponPrefab;
};

} // namespace game
