/*
 * Fills a label with a count or price and can swap the icon beside it. Icons go through SetSprite
 * and numbers through CountTextToThousand; the update methods differ in whether the held amount is
 * left out, decides the colour or is printed.
 */
#include "game/ui/resources/CostItem.h"

#include "engine/base/Format.h"

#include "engine/reflect/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/ui/sprites/SpriteManager.h"
#include "game/ui/text/TextFormater.h"

namespace game {

ENGINE_REGISTER(CostItem);

void CostItem::Describe(engine::Type<CostItem>& type) {
    type.Field("iconImage", &CostItem::iconImage);
    type.Field("countText", &CostItem::countText).Required();
}

std::string CostItem::Text() const { return countText ? countText->text : std::string(); }

void CostItem::SetSprite(const std::string& sprite) {
    // An empty name keeps the icon already there, so the number can change alone.
    if (iconImage && !sprite.empty()) iconImage->SetSprite(sprite);
}

void CostItem::UpdateItem(int count) {
    if (countText) countText->SetText(TextFormater::CountTextToThousand(count));
}

void CostItem::UpdateItemOf(int id, int count) {
    // An id without a sprite keeps the old icon, yet the count is still written.
    if (const engine::Sprite* sprite = SpriteManager::GetEntitySprite(id)) SetSprite(sprite->name);
    UpdateItem(count);
}

void CostItem::UpdateItem(int count, const std::string& sprite) {
    SetSprite(sprite);
    UpdateItem(count);
}

void CostItem::UpdateItemEnough(int needCount, int hasCount) {
    if (!countText) return;
    const std::string need = TextFormater::CountTextToThousand(needCount);
    // The raw numbers are compared, not the shortened ones: 2000 needed with 1250 held gives a red
    // 2K, and exactly 2000 held gives a plain one.
    countText->SetText(hasCount < needCount ? engine::Format("<color={}>{}</color>", kShortColour, need) : need);
}

void CostItem::UpdateItem(int needCount, int hasCount, const std::string& sprite) {
    SetSprite(sprite);
    UpdateItemEnough(needCount, hasCount);
}

void CostItem::UpdateItemFull(int needCount, int hasCount, const std::string& sprite) {
    SetSprite(sprite);
    // The needed amount is the first argument but the last one printed.
    if (countText)
        countText->SetText(TextFormater::CountTextToThousand(hasCount) + "/" +
                           TextFormater::CountTextToThousand(needCount));
}

} // namespace game
