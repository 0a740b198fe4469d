/*
 * Describes the info records for reflection and answers small questions about a definition by its
 * id. The lookups go to EntitiesDataManager or LocalesManager on each call and keep nothing, and
 * each one turns a missing result into a plain default instead of passing null on.
 */
#include "game/equipment/items/EquipmentInfoData.h"

#include "game/core/data/EntitiesDataManager.h"
#include "game/core/locale/LocalesManager.h"

namespace game {

ENGINE_REGISTER(EquipmentInfoDataComponent);
ENGINE_REGISTER(WeaponInfoDataComponent);

void EquipmentInfoDataComponent::Describe(engine::Type<EquipmentInfoDataComponent>& type) {
    type.Base<IEntityComponent>();
    type.Field("RarityUnlocks", &EquipmentInfoDataComponent::RarityUnlocks);
}

void WeaponInfoDataComponent::Describe(engine::Type<WeaponInfoDataComponent>& type) {
    type.Base<IEntityComponent>();
    type.Field("Characteristcs", &WeaponInfoDataComponent::Characteristcs);
    type.Field("RarityUnlocks", &WeaponInfoDataComponent::RarityUnlocks);
}

int EquipmentInfoSourceOf(int definitionId) {
    const auto* main = EntitiesDataManager::FindComponent<EquipmentInfoMainDataComponent>(definitionId);
    // A MainId of 0 means no other definition is named. If definition 12 names 10, the answer is
    // 10; the step is taken once, so a MainId on 10 itself is not followed.
    return main && main->MainId != 0 ? main->MainId : definitionId;
}

const char* RarityName(RarityType rarity) {
    switch (rarity) {
    case RarityType::Common:
        return "Common";
    case RarityType::Uncommon:
        return "Uncommon";
    case RarityType::Rare:
        return "Rare";
    case RarityType::Mythic:
        return "Mythic";
    case RarityType::Legendary:
        return "Legendary";
    case RarityType::Epic:
        return "Epic";
    }
    // Reached by a number outside the enum, such as 6 cast to RarityType.
    return "Common";
}

RarityType RarityOf(int definitionId) {
    const auto* rarity = EntitiesDataManager::FindComponent<RarityTypeComponent>(definitionId);
    // A definition that exists but carries no rarity component is Common too.
    return rarity ? rarity->RarityType : RarityType::Common;
}

std::string SpriteOf(int definitionId) {
    const EntityData* entity = EntitiesDataManager::GetEntity(definitionId);
    return entity ? entity->Sprite : std::string();
}

std::string ShortNameOf(int definitionId) {
    const EntityData* entity = EntitiesDataManager::GetEntity(definitionId);
    return entity ? entity->ItemNameShort : std::string();
}

std::string NameOf(int definitionId) { return LocalesManager::LocaleNameEntity(definitionId).value_or(""); }

} // namespace game
