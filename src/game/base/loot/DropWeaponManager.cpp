/*
 * Chooses what a weapon case gives and places weapon models in the scene. GetDropWeaponId walks
 * WeaponList in order, passes over what the player already has, and returns the first weapon left
 * or else a stack of blueprints. Separately, the two SpawnPrefabComponent overloads turn a weapon
 * family or a template name into a model; the family version looks up the name and leaves the
 * placing to the other.
 */
#include "game/base/loot/DropWeaponManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/loot/DropObjectManager.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/StaticIds.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/EquipmentRarityData.h"

namespace game {
namespace {

// The case's models are authored facing along the case; this turns them to face the hero who opens it.
constexpr float kModelTurn = -90.0f;

// Owning the family counts as owning the weapon: the WeaponType value is itself looked up in the
// inventory, so one such item rules out each listed weapon of that type. None is excluded, since
// it names no family.
bool Owned(int id) {
    if (InventoryManager::ContainsInventoryItemId(id)) return true;
    const auto* family = EntitiesDataManager::FindComponent<WeaponTypeDataComponent>(id);
    return family && family->WeaponType != WeaponType::None &&
           InventoryManager::ContainsInventoryItemId(family->WeaponType);
}

} // namespace

DropWeaponManager::DropWeapon DropWeaponManager::GetDropWeaponId() {
    const DropWeapon blueprints{StaticIds::WeaponBlueprint, BluePrintCount, 0};
    for (int id : WeaponList) {
        // A 0 ends the walk, so entries placed after it would not be considered.
        if (id == 0) return blueprints;
        // A listed id that is no weapon would put a count of nothing in the stock; it is passed over, loudly.
        if (!EntitiesDataManager::FindComponent<WeaponTypeDataComponent>(id)) {
            engine::Log::Error("the weapon case offers {}, which no weapon definition has", id);
            continue;
        }
        if (Owned(id)) continue;
        const auto* rarity = EntitiesDataManager::FindComponent<RarityTypeComponent>(id);
        // A weapon without a rarity component gets the highest level of Common.
        return {id, 1, EquipmentRarityDataManager::GetMaxLevel(rarity ? rarity->RarityType : RarityType::Common)};
    }
    return blueprints;
}

PrefabComponent* DropWeaponManager::SpawnPrefabComponent(WeaponType type, engine::Transform& parent) {
    const auto* record = EntitiesDataManager::GetManagerData<DropObjectDataManager>();
    const std::string* prefab = record ? record->WeaponPrefabComponents.Find(type) : nullptr;
    // A missing data record and a family without an entry both end here as null, before anything
    // is instantiated.
    return prefab ? SpawnPrefabComponent(*prefab, parent) : nullptr;
}

PrefabComponent* DropWeaponManager::SpawnPrefabComponent(std::string_view prefab, engine::Transform& parent) {
    PrefabComponent* model = PrefabsManager::Instantiate(prefab, &parent.GetObject());
    if (!model) return nullptr;
    engine::Transform& placed = model->GetTransform();
    placed.SetLocalPosition({0, 0, 0});
    placed.SetLocalRotation(engine::AngleAxis(kModelTurn, engine::axis::Up));
    return model;
}

} // namespace game
