/*
 * Shows whether a rarity step is reached, in two layouts that share the border colours of
 * EquipmentItem. The longer UpdateItem keeps the step's picture and swaps a separate tick or lock
 * image; the shorter one uses the icon itself for either the picture or the lock.
 */
#include "game/equipment/widgets/RarityUnlockItem.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/equipment/widgets/EquipmentItem.h"

namespace game {
namespace {

constexpr engine::Vec2 kTickSize{30, 30};
constexpr engine::Vec2 kLockSize{60, 60};
constexpr engine::Vec2 kRowIconSize{40, 40};
constexpr engine::Vec2 kRowLockSize{50, 50};

// Does nothing when the image's object has no RectTransform.
void Resize(engine::Image& image, engine::Vec2 size) {
    if (auto* rect = image.GetObject().Get<engine::RectTransform>()) rect->sizeDelta = size;
}

} // namespace

ENGINE_REGISTER(RarityUnlockItem);

void RarityUnlockItem::Describe(engine::Type<RarityUnlockItem>& type) {
    type.Field("text", &RarityUnlockItem::text);
    type.Field("icon", &RarityUnlockItem::icon);
    type.Field("blockImage", &RarityUnlockItem::blockImage);
    type.Field("backRarityImage", &RarityUnlockItem::backRarityImage);
    type.Field("lockSprite", &RarityUnlockItem::lockSprite);
    type.Field("unlockSprite", &RarityUnlockItem::unlockSprite);
}

void RarityUnlockItem::UpdateItem(RarityType rarity, const std::string& sprite, const std::string& description,
                                  bool unlocked) {
    const engine::Color colour = EquipmentItem::BorderColor(rarity);
    if (engine::Image* block = blockImage.Get()) {
        block->SetSprite(unlocked ? unlockSprite.Name() : lockSprite.Name());
        block->color = colour;
        // The tick is drawn at 30 by 30 and the lock at 60 by 60, so the size must change along
        // with the sprite.
        Resize(*block, unlocked ? kTickSize : kLockSize);
    }
    if (backRarityImage) backRarityImage->color = colour;
    if (icon) icon->SetSprite(sprite);
    if (text) text->SetText(description);
}

void RarityUnlockItem::UpdateItem(RarityType rarity, const std::string& sprite, bool unlocked) {
    const engine::Color colour = EquipmentItem::BorderColor(rarity);
    // A reached step with no picture name returns before any part is touched, so the row keeps
    // what it showed.
    if (unlocked && sprite.empty()) return;
    if (unlocked) {
        if (engine::Image* image = icon.Get()) {
            image->SetSprite(sprite);
            // Puts back the default colour, replacing the rarity tint that the locked branch gives
            // this same image.
            image->color = engine::Color{};
            Resize(*image, kRowIconSize);
        }
        if (backRarityImage) {
            // The locked branch switches this object off, so a row that goes from locked to
            // reached must switch it on again.
            backRarityImage->GetObject().SetActive(true);
            backRarityImage->color = colour;
        }
        return;
    }
    // While locked, the passed sprite is ignored and the icon becomes the lock in the rarity's
    // colour.
    if (engine::Image* image = icon.Get()) {
        image->SetSprite(lockSprite.Name());
        image->color = colour;
        Resize(*image, kRowLockSize);
    }
    if (backRarityImage) backRarityImage->GetObject().SetActive(false);
}

} // namespace game
