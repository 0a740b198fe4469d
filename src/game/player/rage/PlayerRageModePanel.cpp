/*
 * Drives the rage meter from PlayerRageMode's static events, which it joins in WhenStarted and
 * leaves in WhenDestroyed. Outside rage the bar shows the charge as a share of the need; during
 * rage Countdown writes the remaining time into the same bar. Because both uses share one fill, a
 * stop ends the routine before the charge is shown again.
 */
#include "game/player/rage/PlayerRageModePanel.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Values.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/player/rage/PlayerRageMode.h"
#include "game/ui/showable/ShowableComponent.h"
#include "game/ui/text/TextFormater.h"

namespace game {

namespace {

const engine::Color kRageTint{1, 0, 0, 1};
const engine::Color kRestTint{1, 1, 1, 1};

// Before the hero exists (the HUD starts first) the charge is read straight from the save.
int SavedCharge() {
    // Without a live component the stored charge stands in, and no stored entry counts as 0. The
    // cast drops the fraction, so 123.9 gives 123.
    if (const PlayerRageMode* rage = PlayerRageMode::Current()) return rage->CurrentDamageDone();
    if (!SaveLoadDataManager::Contains(PlayerRageModeSave::SaveKey)) return 0;
    return static_cast<int>(SaveLoadDataManager::LoadValue<PlayerRageModeSave>(PlayerRageModeSave::SaveKey).DamageDone);
}

} // namespace

ENGINE_REGISTER(PlayerRageModePanel);

void PlayerRageModePanel::Describe(engine::Type<PlayerRageModePanel>& type) {
    type.Field("energyFullImage", &PlayerRageModePanel::energyFullImage);
    type.Field("energyBackTr", &PlayerRageModePanel::energyBackTr);
    type.Field("timerShowable", &PlayerRageModePanel::timerShowable);
    type.Field("timeText", &PlayerRageModePanel::timeText);
    type.Field("fillImage", &PlayerRageModePanel::fillImage).Required();
    type.Field("iconImage", &PlayerRageModePanel::iconImage);
}

void PlayerRageModePanel::WhenStarted() {
    // Taken before the first Pump, which sets the meter back to startScale and would otherwise
    // force a meter laid out at another size to scale 1.
    if (energyBackTr) startScale = energyBackTr->LocalScale();
    PlayerRageMode::OnKillCountUpdate.Add({this, &PlayerRageModePanel::OnChargeUpdate});
    PlayerRageMode::OnRageModeStart.Add({this, &PlayerRageModePanel::OnRageStart});
    PlayerRageMode::OnRageModeStop.Add({this, &PlayerRageModePanel::OnRageStop});
    started = true;
    ResetToDefault();
    ShowCharge();
}

// The HUD is shown once a world is ready; the hero of that world may carry a charge the panel has not heard.
void PlayerRageModePanel::WhenEnabled() {
    // During rage the bar belongs to the countdown, and a charge written here would replace the
    // remaining time.
    if (started && !PlayerRageMode::IsRageNow) ShowCharge();
}

void PlayerRageModePanel::WhenDestroyed() {
    // The events are static and outlive the panel, so a handler left behind would be called on a
    // destroyed object.
    PlayerRageMode::OnKillCountUpdate.Remove({this, &PlayerRageModePanel::OnChargeUpdate});
    PlayerRageMode::OnRageModeStart.Remove({this, &PlayerRageModePanel::OnRageStart});
    PlayerRageMode::OnRageModeStop.Remove({this, &PlayerRageModePanel::OnRageStop});
}

void PlayerRageModePanel::ShowCharge() { OnChargeUpdate(SavedCharge()); }

void PlayerRageModePanel::SetFill(float value) {
    fill = value;
    if (!fillImage) return;
    // Two running tweens would pull fillAmount toward different values, so the newest replaces the
    // older one.
    engine::tween::Kill(*fillImage);
    engine::tween::Field(*fillImage, &engine::Image::fillAmount, value, kFillSeconds).Ease(engine::Easing::Linear);
}

void PlayerRageModePanel::OnChargeUpdate(int charge) {
    const int need = PlayerRageMode::NeedDamageDone();
    // With a need of 400, a charge of 100 fills 0.25 and 500 is capped at 1. A need of 0 gives an
    // empty bar instead of a division by zero.
    SetFill(need > 0 ? std::min(1.0f, static_cast<float>(charge) / static_cast<float>(need)) : 0);
    Pump();
}

void PlayerRageModePanel::Pump() {
    if (!energyBackTr) return;
    engine::Transform& meter = *energyBackTr;
    // Hits can come faster than one pump lasts. Restarting from startScale keeps the growth at 5 %
    // instead of adding up.
    engine::tween::Kill(meter);
    meter.SetLocalScale(startScale);
    engine::tween::Scale(meter, startScale * kPumpScale, kPumpUpSeconds)
        .Ease(engine::Easing::Linear)
        .SetRealTime()
        .OnComplete({this, [this] {
                         // Checked again because the meter may be gone by the time the upward
                         // tween ends.
                         if (energyBackTr)
                             engine::tween::Scale(*energyBackTr, startScale, kPumpDownSeconds)
                                 .Ease(engine::Easing::Linear)
                                 .SetRealTime();
                     }});
}

// A stop that comes from a death keeps the charge, so the meter shows it rather than emptying.
void PlayerRageModePanel::ResetToDefault() {
    // A countdown left running would overwrite the charge at its next second.
    StopAllRoutines();
    if (fillImage) fillImage->fillAmount = 0;
    const int need = PlayerRageMode::NeedDamageDone();
    // The charge shows here only if IsRageNow is already false when the stop event arrives; while
    // it is true the bar goes to 0.
    const int charge = PlayerRageMode::IsRageNow ? 0 : SavedCharge();
    SetFill(need > 0 ? std::min(1.0f, static_cast<float>(charge) / static_cast<float>(need)) : 0);
    if (timerShowable) timerShowable->Hide({}, kCountdownFade);
    if (iconImage) engine::tween::Field(*iconImage, &engine::Image::color, kRestTint, kTintSeconds);
    if (energyFullImage) {
        engine::tween::Kill(*energyFullImage);
        energyFullImage->alpha = 0;
    }
}

void PlayerRageModePanel::OnRageStop() { ResetToDefault(); }

void PlayerRageModePanel::OnRageStart() {
    SetFill(1);
    if (iconImage) engine::tween::Field(*iconImage, &engine::Image::color, kRageTint, kTintSeconds);
    if (energyFullImage) {
        engine::tween::Kill(*energyFullImage);
        energyFullImage->alpha = 0;
        // Two yoyo loops raise the glow to 1 and bring it back to 0, so nothing has to switch it
        // off.
        engine::tween::Field(*energyFullImage, &engine::CanvasGroup::alpha, 1.0f, kGlowSeconds)
            .Ease(engine::Easing::Linear)
            .Loops(2, engine::tween::LoopType::Yoyo);
    }
    // Set before Countdown starts, as its loop would end at once on a timer of 0.
    timer = PlayerRageMode::RageTime;
    if (timeText) timeText->SetText(TextFormater::SecondsFormater(timer, true));
    if (timerShowable) timerShowable->Show({}, kCountdownFade);
    StopAllRoutines();
    StartRoutine(Countdown());
}

engine::Routine PlayerRageModePanel::Countdown() {
    while (timer > 0) {
        co_await engine::Seconds(1);
        timer -= 1;
        // With a RageTime of 10 the first step shows 0.9. With 2.5 the timer runs 1.5, 0.5, -0.5,
        // and the clamp makes the last step 0.
        if (PlayerRageMode::RageTime > 0) SetFill(std::max(timer, 0.0f) / PlayerRageMode::RageTime);
        if (timeText) timeText->SetText(TextFormater::SecondsFormater(std::max(timer, 0.0f), true));
    }
}

} // namespace game
