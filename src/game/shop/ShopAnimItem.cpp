/*
 * Fills the shop's small item views from an entity id: the icon for both components, and for a
 * pack slot also its amount and tint. The two share one icon lookup, and each image or text part
 * may be absent, in which case that part of the update is skipped.
 */
#include "game/shop/ShopAnimItem.h"

#include "engine/reflect/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/ui/sprites/SpriteManager.h"
#include "game/ui/text/TextFormater.h"

namespace game {
namespace {

// An id without a sprite still overwrites the image's sprite name, so a reused view does not keep
// the icon of the item before it.
void ShowIconOf(engine::Image* image, int id) {
    if (!image) return;
    const engine::Sprite* sprite = SpriteManager::GetEntitySprite(id);
    image->SetSprite(sprite ? sprite->name : std::string());
}

} // namespace

ENGINE_REGISTER(ShopAnimItem);
ENGINE_REGISTER(ShopWindowItemBigItems);

void ShopAnimItem::Describe(engine::Type<ShopAnimItem>& type) {
    type.Field("backImage", &ShopAnimItem::backImage);
    type.Field("itemImage", &ShopAnimItem::itemImage);
}

void ShopAnimItem::UpdateItem(int id) { ShowIconOf(itemImage.Get(), id); }

void ShopWindowItemBigItems::Describe(engine::Type<ShopWindowItemBigItems>& type) {
    type.Field("backImage", &ShopWindowItemBigItems::backImage);
    type.Field("itemImage", &ShopWindowItemBigItems::itemImage);
    type.Field("countText", &ShopWindowItemBigItems::countText);
}

void ShopWindowItemBigItems::Init(int id, int count) {
    // Stored before any drawing, so Id() answers even for a slot that has no image or text.
    currentId = id;
    ShowIconOf(itemImage.Get(), id);
    if (countText) countText->SetText(TextFormater::CountTextToThousand(count));
}

void ShopWindowItemBigItems::UpdateColor(const engine::Color& color) {
    if (backImage) backImage->color = color;
}

} // namespace game
