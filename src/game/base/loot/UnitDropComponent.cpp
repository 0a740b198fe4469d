/*
 * Connects an enemy's death to its scene-set drops. On start it builds the enemy's identity and
 * listens to its Health; on death it passes the list to LocalUnitDropManager, which decides from
 * the identity whether anything may still fall.
 */
#include "game/base/loot/UnitDropComponent.h"

#include "engine/scene/Object.h"
#include "game/base/loot/LocalUnitDropManager.h"
#include "game/base/tiles/TileUnitSaveKey.h"
#include "game/combat/health/Health.h"
#include "game/units/enemies/TileEnemy.h"

namespace game {

ENGINE_REGISTER(UnitDropComponent);

void UnitDropComponent::Describe(engine::Type<UnitDropComponent>& type) {
    type.Field("unlimited", &UnitDropComponent::unlimited);
    type.Field("dropLootDatas", &UnitDropComponent::dropLootDatas);
}

void UnitDropComponent::WhenStarted() {
    // Without a TileEnemy the id stays empty, which DropLoot treats like an unlimited enemy.
    if (TileEnemy* enemy = Get<TileEnemy>()) uniqueId = TileUnitSaveKey::GetUniqueId(*enemy, DropSaveKey);
    health = Get<game::Health>();
    if (health) health->OnDeath.Add({this, &UnitDropComponent::OnDeath});
}

void UnitDropComponent::WhenDestroyed() {
    if (health) health->OnDeath.Remove({this, &UnitDropComponent::OnDeath});
}

void UnitDropComponent::OnDeath(game::Health& enemyHealth) {
    if (enemyHealth.IsTechnicDeath()) return;
    LocalUnitDropManager::DropLoot(enemyHealth, unlimited ? std::string() : uniqueId, dropLootDatas);
}

} // namespace game
