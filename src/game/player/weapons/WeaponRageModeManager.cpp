/*
 * Lends the hero modifiers, boosts and another weapon model while rage lasts. The rage events and
 * the shooter's weapon change drive it: the start looks up the worn weapon's rage data and applies
 * the parts it finds, the stop undoes them, and a change in mid-rage does both. Three flags carry
 * over which parts were applied, so the stop does not need the weapon's data.
 */
#include "game/player/weapons/WeaponRageModeManager.h"

#include "engine/scene/Object.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/characteristics/SourceIdManager.h"
#include "game/combat/health/Health.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/player/rage/PlayerRageMode.h"
#include "game/player/shooting/PlayerShooting.h"

namespace game {

ENGINE_REGISTER(WeaponRageModeComponentData);
ENGINE_REGISTER(WeaponRageModeManager);

void WeaponRageModeComponentData::Describe(engine::Type<WeaponRageModeComponentData>& type) {
    type.Base<IEntityComponent>();
    type.Field("ModificatorData", &WeaponRageModeComponentData::ModificatorData);
    type.Field("characteristics", &WeaponRageModeComponentData::characteristics);
    type.Field("weaponPrefab", &WeaponRageModeComponentData::weaponPrefab);
}

void WeaponRageModeManager::Describe(engine::Type<WeaponRageModeManager>&) {}

void WeaponRageModeManager::WhenCreated() {
    // Modifiers and boosts are filed under these two ids, and the stop takes them back by id
    // alone.
    sourceIdCharacteristics = SourceIdManager::RegisterNewSource("WeaponRageModeCharacteristics_");
    sourceIdModificators = SourceIdManager::RegisterNewSource("WeaponRageModeModificators_");
    playerShooting = GetObject().Get<PlayerShooting>();
    characteristics = GetObject().Get<Characteristics>();
    // The Modificators that Health holds come first; the component on the hero is the fallback.
    if (const Health* health = GetObject().Get<Health>()) modificators = health->GetModificators();
    if (!modificators) modificators = GetObject().Get<Modificators>();
    PlayerRageMode::OnRageModeStart.Add({this, &WeaponRageModeManager::OnRageStart});
    PlayerRageMode::OnRageModeStop.Add({this, &WeaponRageModeManager::OnRageStop});
    if (PlayerShooting* shooting = playerShooting.Get())
        shooting->OnChangeWeapon.Add({this, &WeaponRageModeManager::OnChangeWeapon});
}

void WeaponRageModeManager::WhenDestroyed() {
    // Each pair must match the one given to Add, or the event would keep a listener that is gone.
    PlayerRageMode::OnRageModeStart.Remove({this, &WeaponRageModeManager::OnRageStart});
    PlayerRageMode::OnRageModeStop.Remove({this, &WeaponRageModeManager::OnRageStop});
    if (PlayerShooting* shooting = playerShooting.Get())
        shooting->OnChangeWeapon.Remove({this, &WeaponRageModeManager::OnChangeWeapon});
}

void WeaponRageModeManager::OnRageStart() {
    PlayerShooting* shooting = playerShooting.Get();
    // A missing shooter reads as weapon 0, so past the next check shooting is not null and is used
    // unchecked below.
    const int weapon = shooting ? shooting->CurrentWeaponId() : 0;
    if (weapon == 0) return;
    const auto* rage = EntitiesDataManager::FindComponent<WeaponRageModeComponentData>(weapon);
    if (!rage) return;
    if (Modificators* own = modificators.Get(); own && rage->ModificatorData.SpellId != 0) {
        own->AddModificator(sourceIdModificators, rage->ModificatorData.SpellId, rage->ModificatorData.Modificators);
        // Set only when something was added: a weapon with spell 0 and two boosts leaves this
        // false and sets hasBoosts.
        hasModificators = true;
    }
    if (Characteristics* stats = characteristics.Get(); stats && !rage->characteristics.Boosts.empty()) {
        stats->AddBoost(sourceIdCharacteristics, rage->characteristics.Boosts, true);
        hasBoosts = true;
    }
    if (!rage->weaponPrefab.empty()) {
        shooting->SetWeaponView(rage->weaponPrefab);
        isWeaponViewReplaced = true;
    }
}

void WeaponRageModeManager::OnRageStop() {
    // The worn weapon may have changed since the start, so only the flags decide. With none set,
    // the call changes nothing.
    if (Modificators* own = modificators.Get(); own && hasModificators) own->RemoveModificator(sourceIdModificators);
    if (Characteristics* stats = characteristics.Get(); stats && hasBoosts)
        stats->RemoveBoost(sourceIdCharacteristics, true);
    hasModificators = false;
    hasBoosts = false;
    if (PlayerShooting* shooting = playerShooting.Get(); shooting && isWeaponViewReplaced) shooting->SetWeaponView({});
    isWeaponViewReplaced = false;
}

// A weapon taken up mid-rage brings its own rage parts in place of the old one's.
void WeaponRageModeManager::OnChangeWeapon() {
    if (!PlayerRageMode::IsRageNow) return;
    // The old parts go first: if the old weapon had boosts and the new one has none, they would
    // otherwise stay on until rage ends.
    OnRageStop();
    OnRageStart();
}

} // namespace game
