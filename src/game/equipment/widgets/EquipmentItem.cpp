/*
 * Paints an equipment item's picture from its rarity, level and sprite, and runs its glow, bump
 * and flash animations. UpdateOwned looks up the definition and level of an owned item and goes on
 * to UpdateDefinition, which finds the rarity and sprite and ends in UpdateItem. The animations
 * work on the same parts through tweens, so each start first kills what runs on its target.
 */
#include "game/equipment/widgets/EquipmentItem.h"

#include <string>

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Shake.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Values.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/equipment/inventory/InventoryManager.h"

namespace game {
namespace {

constexpr float kGlowSeconds = 1;
constexpr float kBumpShare = 0.2f;
constexpr float kBumpSeconds = 0.2f;
constexpr int kBumpVibrato = 10;
constexpr float kFlashInSeconds = 0.2f;
constexpr float kFlashOutSeconds = 0.25f;
const engine::Color kFlash = engine::Color::FromHex(0xD801FF);

// Casts the rarity to an index into a table of exactly six colours; a value outside 0 to 5 takes
// the first entry instead of reading past the array. A new rarity needs an entry in both colour
// tables and a new size here.
engine::Color Pick(RarityType rarity, const engine::Color (&table)[6]) {
    const int index = static_cast<int>(rarity);
    return index >= 0 && index < 6 ? table[index] : table[0];
}

// The scale returns to 1 before the punch, because a killed bump may have stopped partway and the
// next would start from that size.
void Bump(engine::Transform& part) {
    engine::tween::Kill(part);
    part.SetLocalScale(engine::Vec3(1));
    engine::tween::Punch(part, engine::tween::Wobble::Scale, engine::Vec3(kBumpShare), kBumpSeconds, kBumpVibrato, 1)
        .SetRealTime();
}

} // namespace

ENGINE_REGISTER(EquipmentItem);

void EquipmentItem::Describe(engine::Type<EquipmentItem>& type) {
    type.Field("backImage", &EquipmentItem::backImage);
    type.Field("frontImage", &EquipmentItem::frontImage);
    type.Field("iconImage", &EquipmentItem::iconImage);
    type.Field("borderImage", &EquipmentItem::borderImage);
    type.Field("levelText", &EquipmentItem::levelText);
    type.Field("glowImage", &EquipmentItem::glowImage);
}

engine::Color EquipmentItem::FrontColor(RarityType rarity) {
    static const engine::Color kFront[6] = {engine::Color::FromHex(0xE9E9E9), engine::Color::FromHex(0x99FFB2),
                                            engine::Color::FromHex(0x99CFFF), engine::Color::FromHex(0xD9B3FF),
                                            engine::Color::FromHex(0xFFFCB3), engine::Color::FromHex(0xFFCCB3)};
    return Pick(rarity, kFront);
}

engine::Color EquipmentItem::BorderColor(RarityType rarity) {
    static const engine::Color kBorder[6] = {engine::Color::FromHex(0xB4B4B4), engine::Color::FromHex(0x70CC43),
                                             engine::Color::FromHex(0x7AB4FF), engine::Color::FromHex(0x7400FF),
                                             engine::Color::FromHex(0xFFE900), engine::Color::FromHex(0xFF0000)};
    return Pick(rarity, kBorder);
}

// Leaves the back image and the glow as they are, so a reused widget keeps a running glow until
// ResetItem.
void EquipmentItem::UpdateItem(RarityType rarity, int level, const std::string& sprite) {
    if (frontImage) frontImage->color = FrontColor(rarity);
    if (borderImage) borderImage->color = BorderColor(rarity);
    if (iconImage) iconImage->SetSprite(sprite);
    if (levelText) levelText->SetText("lv." + std::to_string(level + 1));
}

void EquipmentItem::UpdateOwned(int uniqueId) {
    UpdateDefinition(InventoryManager::GetInventoryItemId(uniqueId), InventoryManager::GetInventoryItemLevel(uniqueId));
}

void EquipmentItem::UpdateDefinition(int definitionId, int level) {
    const EntityData* entity = EntitiesDataManager::GetEntity(definitionId);
    const auto rarity = EntitiesDataManager::GetComponent<RarityTypeComponent>(definitionId).RarityType;
    // An id with no entity passes an empty sprite name.
    UpdateItem(rarity, level, entity ? entity->Sprite : std::string());
}

void EquipmentItem::GlowAnim() {
    engine::CanvasGroup* glow = glowImage.Get();
    if (!glow) return;
    engine::tween::Kill(*glow);
    glow->alpha = 0;
    // Alpha climbs from 0 to 1 in one second, falls back over the next, and repeats without end
    // (-1) until the tween is killed by ResetItem or a new GlowAnim.
    engine::tween::Field(*glow, &engine::CanvasGroup::alpha, 1.0f, kGlowSeconds)
        .Loops(-1, engine::tween::LoopType::Yoyo)
        .SetRealTime();
}

void EquipmentItem::ResetItem() {
    if (engine::CanvasGroup* glow = glowImage.Get()) {
        // The kill comes before the alpha is cleared; a glow still running would write its own
        // alpha over the 0.
        engine::tween::Kill(*glow);
        glow->alpha = 0;
    }
}

void EquipmentItem::PlayBumpLevelAnim() {
    if (levelText) Bump(levelText->GetObject().GetTransform());
}

// The level and icon bumps start before the back is checked, so they play even when there is no
// back image.
void EquipmentItem::PlayBumpAnim() {
    PlayBumpLevelAnim();
    if (iconImage) Bump(iconImage->GetObject().GetTransform());
    engine::Image* back = backImage.Get();
    if (!back) return;
    engine::tween::Kill(*back);
    // The flash has two legs: 0.2 seconds to the flash colour, then 0.25 seconds to white from the
    // completion callback, 0.45 in all. It settles on white whatever colour the back had before.
    engine::tween::Field(*back, &engine::Image::color, kFlash, kFlashInSeconds)
        .SetRealTime()
        .OnComplete({this, [this] {
                         // The reference is resolved again, since this runs after the first leg
                         // and the image may be gone by then.
                         if (engine::Image* image = backImage.Get())
                             engine::tween::Field(*image, &engine::Image::color, engine::Color(1, 1, 1, 1),
                                                  kFlashOutSeconds)
                                 .SetRealTime();
                     }});
}

} // namespace game
