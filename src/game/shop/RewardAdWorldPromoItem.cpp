/*
 * Draws a single reward cell by writing into three linked parts: an icon, a count and a border.
 * UpdateItem sets the icon and count, while the border is written separately, so a caller
 * refilling a cell sets both. A part that is not linked is skipped.
 */
#include "game/shop/RewardAdWorldPromoItem.h"

#include "engine/reflect/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/ui/text/TextFormater.h"

namespace game {

ENGINE_REGISTER(RewardAdWorldPromoItem);

void RewardAdWorldPromoItem::Describe(engine::Type<RewardAdWorldPromoItem>& type) {
    type.Field("iconImage", &RewardAdWorldPromoItem::iconImage);
    type.Field("borderImage", &RewardAdWorldPromoItem::borderImage);
    type.Field("countText", &RewardAdWorldPromoItem::countText);
}

engine::Color RewardAdWorldPromoItem::BorderColor(RarityType rarity) {
    switch (rarity) {
    case RarityType::Common:
        return engine::Color::FromHex(0xB4B4B4);
    case RarityType::Uncommon:
        return engine::Color::FromHex(0x70CC43);
    case RarityType::Rare:
        return engine::Color::FromHex(0x7AB4FF);
    case RarityType::Mythic:
        return engine::Color::FromHex(0x7400FF);
    case RarityType::Legendary:
        return engine::Color::FromHex(0xFFE900);
    case RarityType::Epic:
        return engine::Color::FromHex(0xFF0000);
    }
    // Reached by a rarity with no case above, which then gets the same border as a reward without
    // rarity.
    return DefaultBorderColor();
}

void RewardAdWorldPromoItem::UpdateItem(int id, int count) {
    if (iconImage) {
        const EntityData* entity = EntitiesDataManager::GetEntity(id);
        // An id without a definition sets an empty sprite name, so the cell does not keep the name
        // of its previous reward.
        iconImage->SetSprite(entity ? entity->Sprite : std::string());
    }
    if (countText) countText->SetText(TextFormater::CountTextToThousand(count));
}

void RewardAdWorldPromoItem::UpdateRareImage(RarityType rarity) {
    if (borderImage) borderImage->color = BorderColor(rarity);
}

void RewardAdWorldPromoItem::UpdateDefaultBorder() {
    if (borderImage) borderImage->color = DefaultBorderColor();
}

} // namespace game
