/*
 * Shows a resource's icon with either a plain count or a have and need pair, and reports taps with
 * the widget itself. Init and all the UpdateItem forms set ItemId, so a tap handler reads the id
 * of the latest call.
 */
#include "game/equipment/widgets/ResourceItem.h"

#include "engine/reflect/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/ui/text/TextFormater.h"

namespace game {

ENGINE_REGISTER(ResourceItem);

void ResourceItem::Describe(engine::Type<ResourceItem>& type) {
    type.Field("itemImage", &ResourceItem::itemImage);
    type.Field("countText", &ResourceItem::countText);
    type.Field("itemButton", &ResourceItem::itemButton);
}

void ResourceItem::Init(int resourceId, engine::Callback<ResourceItem&> onClick) {
    ItemId = resourceId;
    onClickAction = std::move(onClick);
    // A repeated Init replaces the action above but adds no second listener; with no button yet,
    // the flag stays false and a later Init can hook.
    if (hooked || !itemButton) return;
    hooked = true;
    itemButton->OnClick.Add({this, &ResourceItem::OnClick});
}

void ResourceItem::OnClick() {
    if (onClickAction) onClickAction(*this);
}

void ResourceItem::UpdateItem(int resourceId, int count, const std::string& sprite) {
    ItemId = resourceId;
    if (countText) countText->SetText(TextFormater::CountTextToThousand(count));
    if (itemImage) itemImage->SetSprite(sprite);
}

void ResourceItem::UpdateItem(int resourceId, int count) {
    const EntityData* entity = EntitiesDataManager::GetEntity(resourceId);
    // An id with no entity passes an empty sprite name, and the count is still shown.
    UpdateItem(resourceId, count, entity ? entity->Sprite : std::string());
}

// The need comes first in the arguments but last in the text: needCount 5 with haveCount 3 puts
// the 3 before the slash.
void ResourceItem::UpdateItem(int resourceId, int needCount, int haveCount, const std::string& sprite) {
    ItemId = resourceId;
    if (itemImage) itemImage->SetSprite(sprite);
    if (countText)
        countText->SetText(TextFormater::CountTextToThousand(haveCount) + "/" +
                           TextFormater::CountTextToThousand(needCount));
}

} // namespace game
