/*
 * Rolls a unit's loot when it is activated, so that the panel can show beforehand what its death
 * will give. Either activation event leads through OnActivateUnit to CalculateLoot, which asks the
 * drop manager for a roll, hands the result back to it against the unit's Health, and puts up the
 * panel. Death clears the roll and the panel, and isCalculated marks whether the current life has
 * had its roll.
 */
#include "game/base/loot/UnitPrecalculateDropComponent.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/loot/DropTypeManagers.h"
#include "game/base/loot/LocalUnitDropManager.h"
#include "game/combat/health/Health.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/core/registry/IDComponent.h"
#include "game/ui/widgets/PrecalculateResourcePanel.h"
#include "game/units/enemies/TileEnemy.h"
#include "game/units/spawn/SpawnedUnit.h"

namespace game {

ENGINE_REGISTER(UnitPrecalculateDropComponent);

void UnitPrecalculateDropComponent::Describe(engine::Type<UnitPrecalculateDropComponent>& type) {
    type.Field("health", &UnitPrecalculateDropComponent::health);
    type.Field("tileEnemy", &UnitPrecalculateDropComponent::tileEnemy);
    type.Field("spawnedUnit", &UnitPrecalculateDropComponent::spawnedUnit);
    type.Field("chanceMultiplier", &UnitPrecalculateDropComponent::chanceMultiplier);
    type.Action("CalculateLoot", &UnitPrecalculateDropComponent::CalculateLoot);
}

void UnitPrecalculateDropComponent::WhenCreated() {
    if (!health) health = Get<game::Health>();
    if (tileEnemy) tileEnemy->OnActivateEvent.Add({this, &UnitPrecalculateDropComponent::OnTileEnemyActivated});
    if (spawnedUnit) spawnedUnit->OnActivateEvent.Add({this, &UnitPrecalculateDropComponent::OnSpawnedUnitActivated});
    if (health) health->OnDeath.Add({this, &UnitPrecalculateDropComponent::OnDeath});
}

void UnitPrecalculateDropComponent::WhenDestroyed() {
    if (tileEnemy) tileEnemy->OnActivateEvent.Remove({this, &UnitPrecalculateDropComponent::OnTileEnemyActivated});
    if (spawnedUnit)
        spawnedUnit->OnActivateEvent.Remove({this, &UnitPrecalculateDropComponent::OnSpawnedUnitActivated});
    if (health) health->OnDeath.Remove({this, &UnitPrecalculateDropComponent::OnDeath});
    // The panel is instantiated without a parent, so it does not go away as a child of the unit.
    DestroyPanel();
}

void UnitPrecalculateDropComponent::OnTileEnemyActivated(TileEnemy& enemy) {
    (void)enemy;
    OnActivateUnit();
}

void UnitPrecalculateDropComponent::OnSpawnedUnitActivated(SpawnedUnit& unit) {
    (void)unit;
    OnActivateUnit();
}

void UnitPrecalculateDropComponent::OnActivateUnit() {
    // isCalculated stops a repeated activation from rolling again within one life. An inactive or
    // dead unit is left unmarked, so a later activation can still roll.
    if (!GetObject().ActiveInHierarchy() || !health || health->IsDeath() || isCalculated) return;
    CalculateLoot(chanceMultiplier);
}

// The isCalculated guard sits in the caller, so each direct call, such as the described action,
// rolls again, replaces the earlier loot and reuses a panel that is already up.
void UnitPrecalculateDropComponent::CalculateLoot(float multiplier) {
    if (!health) return;
    const IDComponent* id = Get<IDComponent>();
    const LocalUnitDropManager::Worth worth = LocalUnitDropManager::WorthOf(*health);
    precalculatedLoot = DropManagerPrecalculateUpgradeResources::GetCalculatedLoot(id ? id->ID : 0, worth.unitNetWorth,
                                                                                   worth.zoneNetWorth, multiplier);
    // Set before the result is tested, so that a unit with no loot is not asked again at its next
    // activation.
    isCalculated = true;
    if (!precalculatedLoot) {
        // A previous roll may have left a panel, which would now show loot that no longer applies.
        DestroyPanel();
        return;
    }
    // Handed over before the panel is made, so the loot stands even when the panel's template
    // yields nothing.
    DropManagerPrecalculateUpgradeResources::SetPrecalculatedLoot(*health, *precalculatedLoot);
    if (!panel) {
        PrefabComponent* made = PrefabsManager::Instantiate(PrecalculateResourcePanel::PREFAB_ID);
        panel = made ? made->Get<PrecalculateResourcePanel>() : nullptr;
    }
    // The offset is counted from the unit's own transform: a UnitHeight of 1.8 puts the panel 1.8
    // + 0.2 = 2.0 above it.
    if (panel)
        panel->UpdateView(*precalculatedLoot, engine::Vec3(0, health->UnitHeight + PANEL_LIFT, 0), &GetTransform());
}

void UnitPrecalculateDropComponent::OnTakeLoot() {
    precalculatedLoot.reset();
    isCalculated = false;
}

// The samples themselves fall through the unit's definition just after this, from what the manager keeps; a
// unit that comes back rolls anew.
void UnitPrecalculateDropComponent::OnDeath(game::Health& dead) {
    (void)dead;
    // Both branches leave isCalculated false. The second is for a unit whose roll came out empty:
    // it too must be able to roll when it comes back.
    if (precalculatedLoot)
        OnTakeLoot();
    else
        isCalculated = false;
    DestroyPanel();
}

void UnitPrecalculateDropComponent::DestroyPanel() {
    if (PrecalculateResourcePanel* shown = panel.Get()) shown->Destroy();
    // Cleared so that the next CalculateLoot makes a new panel.
    panel = nullptr;
}

} // namespace game
