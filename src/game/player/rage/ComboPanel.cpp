/*
 * Turns damage dealt during rage into a combo count, a filling bar and pop-ups. PlayerRageMode's
 * events show and hide the panel, and Health's damage event drives what happens between. Two sums
 * run side by side: damageDone covers the whole rage and decides the count, while barDmg covers
 * the time since the last combo and only fills the bar. ComboPanelItem runs on the pop-up and
 * removes it when done.
 */
#include "game/player/rage/ComboPanel.h"

#include <cmath>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Values.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/health/Health.h"
#include "game/core/locale/LocalesManager.h"
#include "game/player/rage/PlayerRageMode.h"
#include "game/ui/showable/ShowableComponent.h"

namespace game {

ENGINE_REGISTER(ComboPanel);
ENGINE_REGISTER(ComboPanelItem);

void ComboPanel::Describe(engine::Type<ComboPanel>& type) {
    type.Field("itemTemplate", &ComboPanel::itemTemplate);
    type.Field("showable", &ComboPanel::showable);
    type.Field("fillImage", &ComboPanel::fillImage);
    type.Field("comboCountText", &ComboPanel::comboCountText);
}

void ComboPanel::WhenStarted() {
    Health::OnSomeDamaged.Add({this, &ComboPanel::OnSomeDamaged});
    PlayerRageMode::OnRageModeStart.Add({this, &ComboPanel::OnRageStart});
    PlayerRageMode::OnRageModeStop.Add({this, &ComboPanel::OnRageStop});
}

void ComboPanel::WhenDestroyed() {
    Health::OnSomeDamaged.Remove({this, &ComboPanel::OnSomeDamaged});
    PlayerRageMode::OnRageModeStart.Remove({this, &ComboPanel::OnRageStart});
    PlayerRageMode::OnRageModeStop.Remove({this, &ComboPanel::OnRageStop});
}

void ComboPanel::OnRageStart() {
    if (comboCountText) comboCountText->SetText("x1");
    if (showable) showable->Show(kShowSeconds);
}

// Zeroing the sums and the count here is what lets the next rage start from nothing; OnRageStart
// sets only the label and the panel.
void ComboPanel::OnRageStop() {
    damageDone = 0;
    barDmg = 0;
    comboCount = 0;
    if (showable) showable->Hide({}, kShowSeconds);
    if (fillImage) {
        // A fill tween still running would write over the 0 set next.
        engine::tween::Kill(*fillImage);
        fillImage->fillAmount = 0;
    }
}

void ComboPanel::SetBar(float value) {
    if (!fillImage) return;
    // Hits can come faster than a fill lasts, so the old tween goes first and one at a time drives
    // fillAmount.
    engine::tween::Kill(*fillImage);
    engine::tween::Field(*fillImage, &engine::Image::fillAmount, value, kFillSeconds).Ease(engine::Easing::Linear);
}

// Half-way counts, rounded half to even: the first combo comes just past 50, the next at 150, then past 250.
void ComboPanel::OnSomeDamaged(Health& health, int, float change, engine::Object*) {
    if (health.IsPlayer() || !PlayerRageMode::IsRageNow) return;
    damageDone += std::abs(change);
    const int target = engine::RoundToInt(damageDone / DamageNeed);
    // damageDone only grows between resets, so step is 0 or 1. A first hit of 320 makes target 3
    // but counts one combo; the next two hits bring the other two, however small they are.
    const int step = std::min(1, target - comboCount);
    comboCount += step;
    barDmg += std::abs(change);
    SetBar(std::min(1.0f, barDmg / DamageNeed));
    if (step < 1) return;
    if (!itemTemplate.empty())
        if (auto* item = engine::Templates::Instantiate(itemTemplate, &GetObject()).Get<ComboPanelItem>())
            item->Show(comboCount);
    barDmg = 0;
    // Replaces the fill started above, so on a combo the bar drains instead. Damage beyond the
    // combo is not carried into the new bar.
    SetBar(0);
    // The label runs one ahead of the count: x1 when rage starts, x2 after the first combo, for
    // which the pop-up is given 1.
    if (comboCountText) comboCountText->SetText("x" + std::to_string(comboCount + 1));
    Pump();
}

void ComboPanel::Pump() {
    engine::Transform& panel = GetTransform();
    // A combo may come before the last pump ends; dropping that pump and going back to 1 starts
    // the new one from normal size.
    engine::tween::Kill(panel);
    panel.SetLocalScale(engine::Vec3(1));
    // Grows to 1.05 in 0.3 seconds, then the completion callback starts the way down, which takes
    // 0.15. Both run on real time, so game speed doesn't stretch them.
    engine::tween::Scale(panel, kPumpScale, kPumpUpSeconds)
        .Ease(engine::Easing::Linear)
        .SetRealTime()
        .OnComplete({this, [this] {
                         engine::tween::Scale(GetTransform(), 1.0f, kPumpDownSeconds)
                             .Ease(engine::Easing::Linear)
                             .SetRealTime();
                     }});
}

void ComboPanelItem::Describe(engine::Type<ComboPanelItem>& type) {
    type.Field("comboText", &ComboPanelItem::comboText);
}

void ComboPanelItem::Show(int count) {
    if (comboText) comboText->SetText(LocalesManager::Locale("ComboCount", {std::to_string(count)}));
    engine::Transform& self = GetTransform();
    self.SetLocalScale(engine::Vec3(0));
    engine::tween::Scale(self, 1.0f, kPopSeconds).Ease(engine::Easing::OutBounce);
    // It stays over the counter's bar: risen, it ran through the count over it, and the quest card is close above.
    if (auto* group = GetObject().Get<engine::CanvasGroup>()) {
        group->alpha = 1;
        // The fade waits 0.5 seconds, as long as the pop takes, then runs for 1, so the object
        // goes after 1.5 seconds.
        engine::tween::Field(*group, &engine::CanvasGroup::alpha, 0.0f, kFadeSeconds)
            .Delay(kFadeDelay)
            .OnComplete({this, [this] { engine::Object::Destroy(GetObject()); }});
    } else {
        // With no group to fade, the pop-up stays at full strength for the same 1.5 seconds.
        engine::Object::Destroy(GetObject(), kFadeDelay + kFadeSeconds);
    }
}

} // namespace game
