#include "game/quests/rewards/QuestRewardItem.h"

#include "engine/base/Format.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/data/EntitiesDataManager.h"

namespace game {

ENGINE_REGISTER(QuestRewardItem);

namespace {

constexpr int kThousand = 1000;

} // namespace

void QuestRewardItem::Describe(engine::Type<QuestRewardItem>& type) {
    type.Field("iconImage", &QuestRewardItem::iconImage);
    type.Field("countText", &QuestRewardItem::countText);
}

std::string QuestRewardItem::CountText(int count) {
    if (count < kThousand) return std::to_string(count);
    // Tenths of a thousand, cut rather than rounded, so that a count never shows more than it is.
    const int tenths = count / (kThousand / 10);
    if (tenths % 10 == 0) return engine::Format("{}K", tenths / 10);
    return engine::Format("{}.{}K", tenths / 10, tenths % 10);
}

void QuestRewardItem::UpdateItem(int id, int count) {
    resourceId = id;
    const EntityData* entity = EntitiesDataManager::GetEntity(id);
    icon = entity ? entity->Sprite : std::string();
    text = CountText(count);
    if (iconImage) iconImage->SetSprite(icon);
    if (countText) countText->SetText(text);
}

void QuestRewardItem::Show() {
    GetObject().SetActive(true);
    isShow = true;
}

void QuestRewardItem::Hide() {
    isShow = false;
    GetObject().SetActive(false);
}

} // namespace game
