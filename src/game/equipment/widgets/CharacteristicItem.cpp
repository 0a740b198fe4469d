/*
 * Shows one named value in whichever text and image parts are set, and turns a button tap into
 * calls on stored callbacks. Init stores a callback and hooks the button, while the full
 * UpdateItem records the id that a later tap hands on. The bar variant passes its texts and icon
 * to an inner row and animates its own fill.
 */
#include "game/equipment/widgets/CharacteristicItem.h"

#include <cstdio>
#include <string>

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Shake.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Values.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/text/TextFormater.h"
#include "game/ui/widgets/AdminCharacteristicsColors.h"

namespace game {

ENGINE_REGISTER(CharacteristicItem);
ENGINE_REGISTER(WeaponCharacteristicItem);

void CharacteristicItem::Describe(engine::Type<CharacteristicItem>& type) {
    type.Field("iconImage", &CharacteristicItem::iconImage);
    type.Field("backImage", &CharacteristicItem::backImage);
    type.Field("nameText", &CharacteristicItem::nameText);
    type.Field("countText", &CharacteristicItem::countText);
    type.Field("button", &CharacteristicItem::button);
}

std::string CharacteristicItem::FormatNumber(float value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    // Zeros go before the point, so 100 becomes "100.00", then "100." and then "100"; the point
    // stops the loop from eating the zeros of the whole part.
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A small negative such as -0.001 rounds to "-0.00" and is trimmed to "-0", so the sign is
    // dropped here.
    return text == "-0" ? "0" : text;
}

void CharacteristicItem::Hook() {
    // The flag keeps repeated Init calls from adding a second listener, which would run the action
    // twice per tap. Without a button it stays false, so a later Init can still hook.
    if (hooked || !button) return;
    hooked = true;
    button->OnClick.Add({this, &CharacteristicItem::OnClick});
}

void CharacteristicItem::Init(engine::Callback<int> onClick) {
    onClickId = std::move(onClick);
    Hook();
}

void CharacteristicItem::Init(engine::Callback<CharacteristicItem&> onClick) {
    onClickItem = std::move(onClick);
    Hook();
}

void CharacteristicItem::Init(engine::Callback<CharacteristicItem&, std::string> onClick, std::string text) {
    onClickText = std::move(onClick);
    clickText = std::move(text);
    Hook();
}

// Each Init form fills its own slot and leaves the other two alone, so a tap runs every slot that
// is set, in this order.
void CharacteristicItem::OnClick() {
    if (onClickId) onClickId(CurrId);
    if (onClickItem) onClickItem(*this);
    if (onClickText) onClickText(*this, clickText);
}

void CharacteristicItem::UpdateItem(int id, const std::string& title, float count, const std::string& sprite,
                                    bool percent, bool plus) {
    CurrId = id;
    if (nameText) nameText->SetText(title);
    if (countText) countText->SetText(std::string(plus ? "+" : "") + FormatNumber(count) + (percent ? "%" : ""));
    if (iconImage) iconImage->SetSprite(sprite);
    if (backImage) backImage->color = AdminCharacteristicsColors::GetColor(id);
}

void CharacteristicItem::UpdateItem(float count, const std::string& sprite) {
    if (countText) countText->SetText(TextFormater::CountTextToThousand(count));
    if (iconImage) iconImage->SetSprite(sprite);
}

// Changes the number alone: CurrId stays, so a tap still reports the id of the last full update.
void CharacteristicItem::UpdateItem(float count) {
    if (countText) countText->SetText(FormatNumber(count));
}

void CharacteristicItem::PlayBumpAnim() {
    if (!countText) return;
    engine::Transform& part = countText->GetObject().GetTransform();
    engine::tween::Kill(part);
    // A bump cut short can leave the text at an in-between scale; starting again from 1 keeps
    // quick repeats from drifting in size.
    part.SetLocalScale(engine::Vec3(1));
    engine::tween::Punch(part, engine::tween::Wobble::Scale, engine::Vec3(0.2f), 0.2f, 10, 1).SetRealTime();
}

void WeaponCharacteristicItem::Describe(engine::Type<WeaponCharacteristicItem>& type) {
    type.Field("characteristicItem", &WeaponCharacteristicItem::characteristicItem);
    type.Field("fillImage", &WeaponCharacteristicItem::fillImage);
}

void WeaponCharacteristicItem::UpdateItem(int id, const std::string& title, float count, const std::string& sprite,
                                          float maximum) {
    if (engine::Image* fill = fillImage.Get()) {
        engine::tween::Kill(*fill);
        // The share is capped at a full bar: 30 of 120 fills 0.25, 150 of 120 fills 1. A maximum
        // of zero or less also gives a full bar and avoids the division.
        const float share = maximum > 0 ? std::min(count / maximum, 1.0f) : 1.0f;
        engine::tween::Field(*fill, &engine::Image::fillAmount, share, kFillSeconds).SetRealTime();
    }
    if (characteristicItem) characteristicItem->UpdateItem(id, title, count, sprite, false, false);
}

} // namespace game
