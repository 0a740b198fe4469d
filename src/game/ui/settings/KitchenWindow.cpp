/*
 * Runs a window that closes on a back tap, and items that bounce when pressed. The window handles
 * its back button alone; a KitchenItem listens to its own button and punches the scale of itself
 * and of the objects listed with it. Both remove their click handlers when destroyed.
 */
#include "game/ui/settings/KitchenWindow.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace game {
namespace {

// Every running movement of the transform ends and it stands at scale 1 before the punch, so taps in a row
// never make it grow or shrink for good.
void PunchFromRest(engine::Transform& transform, float strength, float seconds) {
    engine::tween::Kill(transform);
    transform.SetLocalScale(engine::Vec3(1));
    // The punch is meant to end where it began, and the completion step sets the scale to exactly
    // 1 so that no remainder is carried over.
    engine::tween::Punch(transform, engine::tween::Wobble::Scale, engine::Vec3(strength), seconds, 1, 1)
        .SetRealTime()
        .OnComplete({&transform, [&transform] { transform.SetLocalScale(engine::Vec3(1)); }});
}

} // namespace

ENGINE_REGISTER(KitchenWindow);
ENGINE_REGISTER(KitchenItem);

void KitchenWindow::Describe(engine::Type<KitchenWindow>& type) {
    type.Base<WindowBase>();
    type.Field("backTapCloseButton", &KitchenWindow::backTapCloseButton);
}

void KitchenWindow::Initialization(WindowType type) {
    // Repeated calls return early, so the back handler is added once.
    if (IsInitialized()) return;
    WindowBase::Initialization(type);
    if (backTapCloseButton) backTapCloseButton->OnClick.Add({this, &KitchenWindow::OnBackTap});
}

void KitchenWindow::WhenDestroyed() {
    if (backTapCloseButton) backTapCloseButton->OnClick.Remove({this, &KitchenWindow::OnBackTap});
    WindowBase::WhenDestroyed();
}

void KitchenWindow::OnBackTap() { WindowManager::CloseWindow(*this); }

void KitchenItem::Describe(engine::Type<KitchenItem>& type) {
    type.Field("button", &KitchenItem::button);
    type.Field("objects", &KitchenItem::objects);
    type.Action("ClickAnimation", &KitchenItem::ClickAnimation);
}

void KitchenItem::WhenCreated() {
    // Without an assigned button, the one on the item's own object is used. It is stored in the
    // field, so WhenDestroyed takes the handler off the same button.
    if (!button)
        if (engine::Button* own = Get<engine::Button>()) button = *own;
    if (button) button->OnClick.Add({this, &KitchenItem::ClickAnimation});
}

void KitchenItem::WhenDestroyed() {
    if (button) button->OnClick.Remove({this, &KitchenItem::ClickAnimation});
}

void KitchenItem::ClickAnimation() {
    // The item and its listed objects move at the same time, with separate strengths and
    // durations; empty entries in the list are skipped.
    PunchFromRest(GetTransform(), kSquash, kSquashSeconds);
    for (const engine::Ref<engine::Object>& object : objects)
        if (object) PunchFromRest(object->GetTransform(), kBounce, kBounceSeconds);
}

} // namespace game
