/*
 * Shows one resource of a reward in a fixed slot: UpdateItem sets what it displays, Show and Hide
 * switch the object, and BumpText plays a short punch on the count. The count's scale goes back to
 * one remembered size, read by whichever of creation, Show or BumpText comes first.
 */
#include "game/quests/rewards/QuestRewardItem.h"

#include "engine/base/Format.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Shake.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/data/EntitiesDataManager.h"

namespace game {

ENGINE_REGISTER(QuestRewardItem);

namespace {

constexpr int kThousand = 1000;
// The count's bump: a quarter of its size, once, over half a second.
constexpr float kBumpShare = 0.25f;
constexpr float kBumpSeconds = 0.5f;

} // namespace

void QuestRewardItem::Describe(engine::Type<QuestRewardItem>& type) {
    type.Field("iconImage", &QuestRewardItem::iconImage);
    type.Field("countText", &QuestRewardItem::countText);
    type.Action("BumpText", &QuestRewardItem::BumpText);
}

std::string QuestRewardItem::CountText(int count) {
    if (count < kThousand) return std::to_string(count);
    // Tenths of a thousand, cut rather than rounded, so that a count never shows more than it is.
    const int tenths = count / (kThousand / 10);
    // 2050 gives 20 tenths and prints as 2K; 1999 gives 19 and prints as 1.9K.
    if (tenths % 10 == 0) return engine::Format("{}K", tenths / 10);
    return engine::Format("{}.{}K", tenths / 10, tenths % 10);
}

void QuestRewardItem::UpdateItem(int id, int count) {
    resourceId = id;
    const EntityData* entity = EntitiesDataManager::GetEntity(id);
    // An id without an entity leaves the sprite name empty, while the count is still set.
    icon = entity ? entity->Sprite : std::string();
    text = CountText(count);
    if (iconImage) iconImage->SetSprite(icon);
    if (countText) countText->SetText(text);
}

void QuestRewardItem::WhenCreated() { Remember(); }

void QuestRewardItem::Remember() {
    // Reading the scale just once keeps a size caught in mid-bump from becoming the default.
    if (initialized) return;
    initialized = true;
    if (countText) defaultScale = countText->GetTransform().LocalScale();
}

void QuestRewardItem::Show() {
    Remember();
    GetObject().SetActive(true);
    if (countText) countText->GetTransform().SetLocalScale(defaultScale);
    isShow = true;
}

void QuestRewardItem::BumpText() {
    engine::Text* text = countText.Get();
    if (!text) return;
    Remember();
    engine::Transform& at = text->GetTransform();
    // Without the kill and the reset, a second call within the half second would punch from an
    // already changed size.
    engine::tween::Kill(at);
    at.SetLocalScale(defaultScale);
    engine::tween::Punch(at, engine::tween::Wobble::Scale, defaultScale * kBumpShare, kBumpSeconds, 1, 1)
        .SetRealTime()
        .OnComplete({this, [this] {
                         if (countText) countText->GetTransform().SetLocalScale(defaultScale);
                     }});
}

void QuestRewardItem::Hide() {
    isShow = false;
    GetObject().SetActive(false);
}

} // namespace game
