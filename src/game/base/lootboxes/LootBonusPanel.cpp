/*
 * Flies icons to a counter and makes the counter react when they land. StartCollectAnimation
 * copies the icon template, re-parents it to the count text without a visible jump and sends it
 * along a bowed path; on landing it runs the caller's callback, removes the icon and calls
 * UpdateBar. Several icons can be in the air at once, since each flight keeps its own reference
 * and callback, while the arrival count, the punch and the bar are shared.
 */
#include "game/base/lootboxes/LootBonusPanel.h"

#include <array>

#include "engine/base/Random.h"
#include "engine/platform/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/ui/showable/ShowableComponent.h"

namespace game {

ENGINE_REGISTER(LootBonusPanel);

void LootBonusPanel::Describe(engine::Type<LootBonusPanel>& type) {
    type.Field("showable", &LootBonusPanel::showable);
    type.Field("energyFlyPrefab", &LootBonusPanel::energyFlyPrefab);
    type.Field("container", &LootBonusPanel::container).Required();
    type.Field("fillImage", &LootBonusPanel::fillImage);
    type.Field("countText", &LootBonusPanel::countText).Required();
    type.Field("iconImage", &LootBonusPanel::iconImage);
    type.Field("inventoryButton", &LootBonusPanel::inventoryButton);
    type.Field("rageModePanel", &LootBonusPanel::rageModePanel);
}

void LootBonusPanel::Show() {
    if (showable) showable->Show(kShowSeconds);
}

void LootBonusPanel::Hide() {
    if (showable) showable->Hide({}, kHideSeconds, 0);
}

// Converts a place on screen into the container's units by taking the difference of origins and
// dividing by the container's scale. A place at (500, 300) in a container at (100, 100) with scale
// 2 gives (200, 100). If either side has no RectTransform, the result is the container's origin.
engine::Vec2 LootBonusPanel::LocalOf(const engine::Ref<engine::Object>& place) const {
    const auto* at = place ? place->Get<engine::RectTransform>() : nullptr;
    const auto* inside = container ? container->Get<engine::RectTransform>() : nullptr;
    if (!at || !inside) return engine::Vec2(0);
    const engine::UiPlacement where = inside->Place();
    return (at->Place().origin - where.origin) / where.scale;
}

// The icon is moved under the count at once, so that the flight ends on the count wherever the layout puts it;
// its transform carries the offset that keeps it where it was made on screen.
void LootBonusPanel::StartCollectAnimation(engine::Vec2 from, engine::Callback<> onComplete) {
    PrefabComponent* made = PrefabsManager::Instantiate(energyFlyPrefab, container.Get());
    // With no icon or no count to fly to, the arrival happens at once, in the same order as a real
    // landing: callback, then UpdateBar. Callers therefore get their callback either way, and the
    // arrival is still counted.
    if (!made || !countText) {
        if (made) PrefabsManager::Destroy(made);
        if (onComplete) onComplete();
        UpdateBar();
        return;
    }
    engine::Object& icon = made->GetObject();
    icon.SetActive(true);
    icon.GetTransform().SetLocalPosition(engine::Vec3(from, 0));
    auto* rect = icon.Get<engine::RectTransform>();
    // Must be read before SetParent, as the placement afterwards is already that under the count.
    const engine::Vec2 before = rect ? rect->Place().origin : engine::Vec2(0);
    icon.SetParent(&countText->GetObject(), false);
    if (rect) {
        const engine::UiPlacement after = rect->Place();
        // Divided by the new scale because the shift is applied in the count's space. An icon that
        // was at (300, 200) and lands at (100, 50) under scale 2 needs a shift of (100, 75).
        const engine::Vec2 shift = (before - after.origin) / after.scale;
        icon.GetTransform().SetLocalPosition(icon.GetTransform().LocalPosition() + engine::Vec3(shift, 0));
    }
    engine::Random& random = engine::Random::Global();
    const engine::Vec3 start = icon.GetTransform().LocalPosition();
    // Two points: a random bend above the start, then zero, which is the count's own origin now
    // that the icon is its child. The upward part is a whole number from 100 to 299, so icons sent
    // together spread out.
    const std::array<engine::Vec3, 2> path = {
        start + engine::Vec3(0.2f, static_cast<float>(random.Range(kBowUpMin, kBowUpMax)),
                             static_cast<float>(random.Range(kBowSideMin, kBowSideMax))),
        engine::Vec3(0)};
    // Held as a Ref and tested on landing, since the icon may be gone by then, for instance
    // through the callback that runs just before.
    engine::Ref<engine::Object> flying = &icon;
    engine::tween::PathOptions options;
    options.space = engine::tween::Space::Local;
    engine::tween::Path(icon.GetTransform(), path, kFlySeconds, options)
        .Ease(engine::Easing::Linear)
        .OnComplete({this, [this, flying, onComplete] {
                         if (onComplete) onComplete();
                         if (flying) PrefabsManager::Destroy(flying.Get());
                         UpdateBar();
                     }});
}

void LootBonusPanel::UpdateBar() {
    ++arrivals;
    if (countText) {
        engine::Transform& text = countText->GetTransform();
        // An arrival during an earlier punch would otherwise start from a half-swollen scale;
        // ending that tween and going back to 1 keeps the size from drifting.
        engine::tween::Kill(text);
        text.SetLocalScale(engine::Vec3(1));
        // Measured from the panel's own scale, not the text's: a panel at scale 1 punches by 0.25.
        const engine::Vec3 punch = GetTransform().LocalScale() * kPunchShare;
        engine::Ref<engine::Transform> target = &text;
        engine::tween::Punch(text, engine::tween::Wobble::Scale, punch, kPunchSeconds, 1, 1)
            .SetRealTime()
            .OnComplete({this, [target] {
                             // Sets the exact scale at the end, if the text still exists.
                             if (target) target->SetLocalScale(engine::Vec3(1));
                         }});
    }
    // The target is a full bar at each arrival, however many have come.
    if (fillImage) engine::tween::Field(*fillImage, &engine::Image::fillAmount, 1.0f, kFillSeconds);
}

void LootBonusPanel::EveryFrame() {
    if (engine::Input::KeyPressedThisFrame("M")) StartCollectAnimation(LocalOf(inventoryButton));
    if (engine::Input::KeyPressedThisFrame("N")) StartCollectAnimation(LocalOf(rageModePanel));
}

} // namespace game
