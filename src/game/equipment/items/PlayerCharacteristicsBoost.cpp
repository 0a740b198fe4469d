/*
 * Turns worn items into boosts on the hero's Characteristics, each under a source id made from the
 * item's unique id. Init subscribes the handlers; world initialisation then finds the hero and
 * adds what is already worn, and later slot and level events add, remove or replace single boosts.
 * Without a hero the handlers do nothing, since InitEquipments adds the worn items once there is
 * one.
 */
#include "game/equipment/items/PlayerCharacteristicsBoost.h"

#include "game/combat/characteristics/Characteristics.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/equipment/inventory/InventoryEquipmentManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/InventoryLevelUpgradeCost.h"
#include "game/player/backpack/PlayerBackPack.h"

namespace game {
namespace {

struct State {
    engine::Ref<Characteristics> playerCharacteristics;
};

State* state = nullptr;

// Creates the state on first use, so handlers may run before anything has set a hero.
State& S() {
    if (!state) state = new State();
    return *state;
}

Characteristics* Hero() { return S().playerCharacteristics.Get(); }

} // namespace

void PlayerCharacteristicsBoost::Init() {
    InventoryEquipmentManager::OnEquipedItem.Add(&PlayerCharacteristicsBoost::OnEquipedItem);
    InventoryEquipmentManager::OnDequipedItem.Add(&PlayerCharacteristicsBoost::OnDequipedItem);
    InventoryManager::OnUpdateItem.Add(&PlayerCharacteristicsBoost::OnUpdateItem);
    WorldManager::OnInitialization.Add(&PlayerCharacteristicsBoost::InitEquipments);
}

void PlayerCharacteristicsBoost::InitEquipments() {
    PlayerBackPack* backPack = PlayerBackPack::GetPlayerBackPack();
    // Set before the loop below, because OnEquipedItem boosts whichever hero is stored. Without a
    // backpack the old hero is cleared.
    S().playerCharacteristics = backPack ? backPack->GetObject().Get<Characteristics>() : nullptr;
    if (!Hero()) return;
    // A unique id of 0 marks an empty slot.
    for (const auto& [slot, uniqueId] : InventoryEquipmentManager::GetInventoryEquipedItemsDva())
        if (uniqueId != 0) OnEquipedItem(uniqueId, InventoryManager::GetInventoryItemId(uniqueId));
}

std::string PlayerCharacteristicsBoost::GetSourceId(int uniqueId) {
    return std::string(EquipmentKey) + std::to_string(uniqueId);
}

std::vector<CharacteristicBoostValue> PlayerCharacteristicsBoost::GetCharacteristicBoostValues(int uniqueId,
                                                                                               int definitionId) {
    const auto* list = EntitiesDataManager::FindComponent<CharacteristicBoostList>(definitionId);
    if (!list) return {};
    // A copy, so the level's growth below never changes the shared definition.
    std::vector<CharacteristicBoostValue> boosts = list->Boosts;
    int level = InventoryManager::GetInventoryItemLevel(uniqueId);
    // At level 5 the growth is 4 * 30 + 90 = 210, so a first boost of 100 becomes 310 and the
    // others stay as authored.
    if (level > 0 && !boosts.empty())
        boosts.front().Value += EquipmentCharacteristicUpgrade::GetStatUpgradeValue(level);
    return boosts;
}

float PlayerCharacteristicsBoost::GetEquipmentCharacteristicValue(int characteristicId) {
    return Hero() ? Hero()->GetCharacteristic(characteristicId) : 0;
}

void PlayerCharacteristicsBoost::OnEquipedItem(int uniqueId, int definitionId) {
    if (Hero()) Hero()->AddBoost(GetSourceId(uniqueId), GetCharacteristicBoostValues(uniqueId, definitionId));
}

void PlayerCharacteristicsBoost::OnDequipedItem(int uniqueId, int) {
    if (Hero()) Hero()->RemoveBoost(GetSourceId(uniqueId));
}

// Levelling an item that is not worn must not boost the hero, so the slots are searched first. The
// boost is replaced under the same source id, which keeps the old level's value from adding to the
// new one.
void PlayerCharacteristicsBoost::OnUpdateItem(int uniqueId, int definitionId) {
    if (!Hero()) return;
    for (const auto& [slot, held] : InventoryEquipmentManager::GetInventoryEquipedItemsDva()) {
        if (held != uniqueId) continue;
        Hero()->UpdateBoost(GetSourceId(uniqueId), GetCharacteristicBoostValues(uniqueId, definitionId));
        return;
    }
}

// Removing comes first, so that passing the same id twice still leaves the item boosted.
void PlayerCharacteristicsBoost::OnUpdateEquipedItem(int newUniqueId, int oldUniqueId) {
    OnDequipedItem(oldUniqueId, InventoryManager::GetInventoryItemId(oldUniqueId));
    OnEquipedItem(newUniqueId, InventoryManager::GetInventoryItemId(newUniqueId));
}

void PlayerCharacteristicsBoost::ResetForTests() {
    delete state;
    state = nullptr;
}

} // namespace game
