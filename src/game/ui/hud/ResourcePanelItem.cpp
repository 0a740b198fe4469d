/*
 * Shows the stock count of one resource and animates its changes. UpdateItem reads the count from
 * Stock, sets icon and text, then either hides the counter or punches it; PlayNotEnoughAnim
 * flashes the text and punches through the same PlayAnim. The field shownCount holds the count
 * last aimed at, not the digits visible during a roll. It and resourceType describe the previous
 * update, so they are compared before they are overwritten.
 */
#include "game/ui/hud/ResourcePanelItem.h"

#include <charconv>

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/base/stock/Stock.h"
#include "game/ui/hud/CountIncreaseTextAnim.h"
#include "game/ui/sprites/SpriteManager.h"
#include "game/ui/text/TextFormater.h"

namespace game {
namespace {

constexpr engine::Color kShortRed{1, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

} // namespace

ENGINE_REGISTER(ResourcePanelItem);

void ResourcePanelItem::Describe(engine::Type<ResourcePanelItem>& type) {
    type.Field("iconImage", &ResourcePanelItem::iconImage).Required();
    type.Field("countText", &ResourcePanelItem::countText).Required();
    type.Field("countAnim", &ResourcePanelItem::countAnim);
}

bool ResourcePanelItem::IsActive() const { return GetObject().ActiveSelf(); }

void ResourcePanelItem::UpdateItem(int resourceId) {
    const int count = Stock::GetCount(resourceId);
    // Only a gain seen on screen rolls up: a price paid shows at once what is left, and a counter switched to
    // another resource, or just appearing, jumps.
    const bool rolls = countAnim && countText && resourceId == resourceType && count > shownCount &&
                       count < kCountUpTo && GetObject().ActiveInHierarchy();
    resourceType = resourceId;
    // A roll under way goes on from the number it shows.
    int from = shownCount;
    // If the text stands at 14 on its way from 10 to 20 when the stock reaches 25, the new roll
    // runs from 14 to 25. When the text does not begin with a number, from_chars leaves the start
    // at shownCount.
    if (rolls) std::from_chars(countText->text.data(), countText->text.data() + countText->text.size(), from);
    shownCount = count;
    if (const engine::Sprite* sprite = SpriteManager::GetEntitySprite(resourceId); sprite && iconImage)
        iconImage->SetSprite(sprite->name);
    if (rolls) {
        countAnim->PlayAnim(from, count, kCountSeconds);
    } else {
        // A roll still running would write over the text set next.
        if (countAnim) countAnim->Stop();
        if (countText) countText->SetText(TextFormater::CountTextToThousand(count));
    }
    if (count == 0 && !Stock::Contains(resourceId)) {
        GetObject().SetActive(false);
        return;
    }
    if (!GetObject().ActiveSelf()) GetObject().SetActive(true);
    PlayAnim();
}

void ResourcePanelItem::PlayAnim() {
    // The punch is sized from the current scale, so one started during another would build on a
    // scale already swollen.
    if (isPlayAnim) return;
    isPlayAnim = true;
    engine::Transform& transform = GetTransform();
    engine::tween::Punch(transform, engine::tween::Wobble::Scale, transform.LocalScale() * kPunchShare, kPunchSeconds,
                         1, 1)
        .SetRealTime()
        .OnComplete({this, [this] {
                         // Returns to exactly 1 before the flag drops, so the next punch is again
                         // sized from the resting scale.
                         GetTransform().SetLocalScale(engine::Vec3(1));
                         isPlayAnim = false;
                     }});
}

void ResourcePanelItem::PlayNotEnoughAnim() {
    if (!countText) return;
    engine::Text& text = *countText;
    // Flashes left from an earlier call would compete with the new ones for the colour.
    engine::tween::Kill(text);
    const auto flash = [this, &text](float at) {
        engine::tween::Field(text, &engine::Text::color, kShortRed, kNotEnoughStepSeconds)
            .Ease(engine::Easing::Linear)
            .Delay(at)
            .OnComplete({this, &ResourcePanelItem::PlayAnim});
        engine::tween::Field(text, &engine::Text::color, kWhite, kNotEnoughStepSeconds)
            .Ease(engine::Easing::Linear)
            .Delay(at + kNotEnoughStepSeconds);
    };
    // 0.3 s to red, 0.3 s back to white and 0.2 s of rest make 0.8 s, so the second flash runs
    // from 0.8 s to 1.4 s. The punches start at 0.3 s and 1.1 s and last 0.25 s, so they do not
    // meet.
    const float cycle = 2 * kNotEnoughStepSeconds + kNotEnoughPause;
    flash(0);
    flash(cycle);
}

} // namespace game
