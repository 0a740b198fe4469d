/*
 * Gives the hero a weapon when he touches the trigger, and switches itself off at start if the
 * inventory already has that item.
 */
#include "game/player/weapons/WeaponPickup.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "game/equipment/inventory/InventoryEquipmentManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/player/backpack/PlayerBackPack.h"

namespace game {

ENGINE_REGISTER(WeaponPickup);

void WeaponPickup::Describe(engine::Type<WeaponPickup>& type) {
    type.Field("itemId", &WeaponPickup::itemId).Required();
}

void WeaponPickup::WhenStarted() {
    if (InventoryManager::ContainsInventoryItemId(itemId)) GetObject().SetActive(false);
}

void WeaponPickup::WhenTriggerEntered(engine::Collider& other) {
    // Checked again here, since the weapon may have been gained elsewhere after the start.
    if (!other.GetObject().Get<PlayerBackPack>() || InventoryManager::ContainsInventoryItemId(itemId)) return;
    const int uniqueId = InventoryManager::GenerateUniqueItemId();
    InventoryManager::Add(uniqueId, itemId, 0);
    // Equipping goes by unique id, so the new entry must be found first.
    if (InventoryManager::GetInventoryItem(uniqueId)) InventoryEquipmentManager::EquipItem(uniqueId);
    GetObject().SetActive(false);
}

} // namespace game
