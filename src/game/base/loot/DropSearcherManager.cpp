/*
 * Turns a unit's death into drops and connects the loot system to the inventory and the hero. Init
 * subscribes three handlers: a death goes through OnSomeDeath and DeathSources to DropManager, an
 * equipment grant goes to the inventory, and a spawn points the pieces at the hero. Reset undoes
 * all three.
 */
#include "game/base/loot/DropSearcherManager.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/loot/DropManager.h"
#include "game/base/loot/DropObject.h"
#include "game/base/loot/DropObjectManager.h"
#include "game/base/loot/LocalUnitDropManager.h"
#include "game/combat/health/Health.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/player/backpack/PlayerBackPack.h"

namespace game {

namespace {

// Pieces fly to whoever carries the backpack; found at each drop, since the hero may be made after the boot.
void BindHero(int id, const std::vector<int>& counts) {
    (void)id;
    (void)counts;
    if (PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack()) DropObject::SetHero(&hero->GetTransform());
}

void Grant(int id, int count) { InventoryManager::AddRange(id, count); }

} // namespace

void DropSearcherManager::Init() {
    // Each handler is removed before it is added, so running Init again leaves one subscription;
    // with two, a death would roll its loot twice.
    Health::OnSomeDeath.Remove(&DropSearcherManager::OnSomeDeath);
    Health::OnSomeDeath.Add(&DropSearcherManager::OnSomeDeath);
    DropManagerEquipments::OnGrant.Remove(&Grant);
    DropManagerEquipments::OnGrant.Add(&Grant);
    DropObjectManager::OnSpawned.Remove(&BindHero);
    DropObjectManager::OnSpawned.Add(&BindHero);
}

void DropSearcherManager::Reset() {
    Health::OnSomeDeath.Remove(&DropSearcherManager::OnSomeDeath);
    DropManagerEquipments::OnGrant.Remove(&Grant);
    DropObjectManager::OnSpawned.Remove(&BindHero);
    BlockDrop = false;
}

void DropSearcherManager::OnSomeDeath(Health& health, int id) {
    if (BlockDrop) return;
    // The sources are complete before the first drop is handed on, so every entry uses the worths
    // and place read at the start.
    for (const DropLootSourceData& source : DeathSources(health, id))
        DropManager::DropLoot(source.DropLootData, source);
}

std::vector<DropLootSourceData> DropSearcherManager::DeathSources(Health& health, int id) {
    std::vector<DropLootSourceData> sources;
    const auto* slots = EntitiesDataManager::FindComponent<DropLootSlotDataComponent>(id);
    if (!slots) return sources;
    // Read once per death and after the loot check, so units that list nothing skip the work and
    // all entries share the same figures.
    const LocalUnitDropManager::Worth worth = LocalUnitDropManager::WorthOf(health);
    for (const DropLootData& drop : slots->DropLootDatas) {
        DropLootSourceData& source = sources.emplace_back();
        source.Type = DropLootSourceType::Admin;
        source.DropLootData = drop;
        // The precalculated slot finds a unit's kept loot by this reference, and SpawnPosition
        // prefers it over Position.
        source.Health = &health;
        source.Position = health.GetTransform().Position();
        source.UnitNetWorth = worth.unitNetWorth;
        source.ZoneNetWorth = worth.zoneNetWorth;
        source.ResourceCoef = worth.resourceCoef;
    }
    return sources;
}

} // namespace game
