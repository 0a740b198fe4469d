/*
 * Shows a short message on boarding when the inventory holds a set that can be merged. Listening
 * comes in stages: the worn weapon's rarity is read at the start, then the world has to finish
 * loading, and only then is boarding watched. MergeManager is asked afresh on each boarding.
 */
#include "game/equipment/merge/MergeNotification.h"

#include "engine/reflect/Type.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/locale/LocalesManager.h"
#include "game/equipment/inventory/InventoryEquipmentManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/EquipmentInfoData.h"
#include "game/equipment/merge/MergeManager.h"
#include "game/travel/train/TrainPlayerImmortal.h"
#include "game/ui/notifications/GameNotifications.h"

namespace game {

ENGINE_REGISTER(MergeNotification);

void MergeNotification::Describe(engine::Type<MergeNotification>&) {}

void MergeNotification::WhenStarted() {
    const int weapon = InventoryEquipmentManager::GetEquipmentByType(EquipmentType::Weapon);
    const RarityType rarity = RarityOf(InventoryManager::GetInventoryItemId(weapon));
    if (rarity != RarityType::Common && rarity != RarityType::Uncommon) return;
    watching = true;
    WorldManager::OnAfterLoadingWindowInitialization.Add({this, &MergeNotification::OnWorldReady});
}

void MergeNotification::WhenDestroyed() {
    // Each flag tells whether its handler was added, so only those are taken off.
    if (watching) WorldManager::OnAfterLoadingWindowInitialization.Remove({this, &MergeNotification::OnWorldReady});
    if (boarding) TrainPlayerImmortal::OnEnterTrain.Remove({this, &MergeNotification::OnEnterTrain});
}

void MergeNotification::OnWorldReady() {
    // Keeps a repeated world event from adding a second handler, which would show the message
    // twice.
    if (boarding) return;
    boarding = true;
    TrainPlayerImmortal::OnEnterTrain.Add({this, &MergeNotification::OnEnterTrain});
}

void MergeNotification::OnEnterTrain() {
    if (MergeManager::CanMergeAll()) GameNotifications::Show(LocalesManager::Locale(kMessage), kSeconds);
}

} // namespace game
