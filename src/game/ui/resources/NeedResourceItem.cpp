/*
 * Shows one resource's icon and count and answers taps by opening the shop. UpdateItem stores the
 * id along with the visuals, and the tap handler later turns that id into a shop tab, so the
 * counter must be filled before a tap can lead to the right place. The two animations share the
 * object's scale, so each ends whatever is running and goes back to startScale before it begins.
 */
#include "game/ui/resources/NeedResourceItem.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/shop/ShopWindow.h"
#include "game/shop/ShopWindowManager.h"
#include "game/ui/sprites/SpriteManager.h"
#include "game/ui/text/TextFormater.h"
#include "game/ui/windows/WindowManager.h"

namespace game {

ENGINE_REGISTER(NeedResourceItem);

void NeedResourceItem::Describe(engine::Type<NeedResourceItem>& type) {
    type.Field("itemImage", &NeedResourceItem::itemImage).Required();
    type.Field("countText", &NeedResourceItem::countText).Required();
    type.Field("button", &NeedResourceItem::button);
}

void NeedResourceItem::WhenCreated() {
    const engine::Vec3 scale = GetTransform().LocalScale();
    // A zero scale at creation is replaced by 1; otherwise the animations, which start from
    // startScale, would begin with an invisible counter.
    startScale = scale == engine::Vec3(0) ? engine::Vec3(1) : scale;
    if (button) button->OnClick.Add({this, &NeedResourceItem::OnItemButtonClick});
}

void NeedResourceItem::WhenDestroyed() {
    if (button) button->OnClick.Remove({this, &NeedResourceItem::OnItemButtonClick});
}

void NeedResourceItem::UpdateItem(int id, int count, const std::string& sprite) {
    currId = id;
    if (countText) countText->SetText(TextFormater::CountTextToThousand(count));
    if (itemImage && !sprite.empty()) itemImage->SetSprite(sprite);
}

void NeedResourceItem::UpdateItem(int id, int count) {
    const engine::Sprite* sprite = SpriteManager::GetEntitySprite(id);
    // When the id has no sprite, the empty name makes the other overload keep the current icon.
    UpdateItem(id, count, sprite ? sprite->name : std::string());
}

void NeedResourceItem::ActiveItem(bool active) { GetObject().SetActive(active); }

std::string NeedResourceItem::CountText() const { return countText ? countText->text : std::string(); }

void NeedResourceItem::PlayPumpAnim() {
    engine::Transform& transform = GetTransform();
    engine::tween::Kill(transform);
    transform.SetLocalScale(startScale);
    // The way down is chained to the end of the way up: 0.3 s to reach 1.2, then 0.15 s more, 0.45
    // s in all.
    engine::tween::Scale(transform, engine::Vec3(kPumpScale), kPumpUpSeconds)
        .Ease(engine::Easing::Linear)
        .SetRealTime()
        .OnComplete({this, [this] {
                         engine::tween::Scale(GetTransform(), engine::Vec3(1), kPumpDownSeconds)
                             .Ease(engine::Easing::Linear)
                             .SetRealTime();
                     }});
}

void NeedResourceItem::OnItemButtonClick() {
    // The shop opens at the section that sells the resource.
    ShopWindow::OpenWindowData(ShopWindowManager::GetTabTypeById(currId));
    engine::Transform& transform = GetTransform();
    engine::tween::Kill(transform);
    transform.SetLocalScale(startScale);
    // The strength follows the scale just restored, so the dip stays in proportion: -0.2 at scale
    // 1, -0.1 at scale 0.5. Read before the reset, it would depend on how far a cut-off animation
    // had got.
    engine::tween::Punch(transform, engine::tween::Wobble::Scale, transform.LocalScale() * kTapPunch, kTapSeconds, 1, 1)
        .SetRealTime();
}

} // namespace game
