/*
 * Draws the form's energy as a number, a fill bar and a glow that pulses at full charge. Init
 * binds it to a PlayerClassEnergy and draws once; it follows that object's updates as soon as
 * PlayerClassInform reports the class system working. Each update reads the energy object again
 * and restarts the animations, and the tween on a target is killed before a new one starts, so two
 * never drive the same value. Unfollow undoes both subscriptions and runs on a new Init and on
 * destruction.
 */
#include "game/progression/hud/EnergyItem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/locale/LocalesManager.h"
#include "game/progression/classes/PlayerClassEnergy.h"
#include "game/progression/classes/PlayerClassInform.h"
#include "game/ui/notifications/GameNotifications.h"
#include "game/ui/showable/ShowableComponent.h"

namespace game {
namespace {

constexpr const char* kNotEnoughText = "Charged by \n killing enemies";
constexpr float kToastSeconds = 4;

} // namespace

ENGINE_REGISTER(EnergyItem);

void EnergyItem::Describe(engine::Type<EnergyItem>& type) {
    type.Field("showable", &EnergyItem::showable);
    type.Field("countText", &EnergyItem::countText).Required();
    type.Field("countEnergyFillImage", &EnergyItem::countEnergyFillImage).Required();
    type.Field("energyBackTr", &EnergyItem::energyBackTr);
    type.Field("enoughEnergyImage", &EnergyItem::enoughEnergyImage);
    type.Field("energyFullImage", &EnergyItem::energyFullImage);
}

void EnergyItem::Init(PlayerClassEnergy& energy) {
    // This has to come before the reference is replaced, since the handler must be removed from
    // the old energy object.
    Unfollow();
    personageEnergy = energy;
    // Read ahead of the first draw, whose pump changes this very scale.
    if (energyBackTr) startScale = energyBackTr->LocalScale();
    if (PlayerClassInform::IsPlayerClassWork())
        OnPlayerClassWork();
    else
        PlayerClassInform::OnPlayerClassWork.Add({this, &EnergyItem::OnPlayerClassWork});
    // Draws the starting state even when the class system is not working yet. The argument is
    // unused: the handler reads the values from the energy object.
    OnClassEnergyUpdate(0);
}

void EnergyItem::Unfollow() {
    PlayerClassInform::OnPlayerClassWork.Remove({this, &EnergyItem::OnPlayerClassWork});
    // The energy object may have been destroyed before this item, in which case its event is gone
    // with it and clearing the flag is enough.
    if (PlayerClassEnergy* old = personageEnergy.Get(); old && following)
        old->OnClassEnergyUpdate.Remove({this, &EnergyItem::OnClassEnergyUpdate});
    following = false;
}

void EnergyItem::WhenDestroyed() { Unfollow(); }

void EnergyItem::OnPlayerClassWork() {
    // One notice is enough, so the item takes itself off the event. Removal is also harmless when
    // Init calls this directly without having subscribed.
    PlayerClassInform::OnPlayerClassWork.Remove({this, &EnergyItem::OnPlayerClassWork});
    PlayerClassEnergy* energy = personageEnergy.Get();
    if (!energy) return;
    // The flag prevents a second subscription, which would redraw twice per change.
    if (!following) energy->OnClassEnergyUpdate.Add({this, &EnergyItem::OnClassEnergyUpdate});
    following = true;
    OnClassEnergyUpdate(0);
}

void EnergyItem::OnClassEnergyUpdate(float) {
    PlayerClassEnergy* energy = personageEnergy.Get();
    if (!energy) return;
    // Kills past a full charge still add to the store, but the form spends it all at once whatever its size, so
    // the bar reads against the form's price and stops there.
    const float full = energy->DefaultEnergy();
    // With a price of 100, a store of 130 reads as 100 and a full bar, and a store of 42.3 reads
    // as 43 with the bar at 0.423, as the text rounds up. A price of 0 leaves the number uncapped
    // and the bar empty, avoiding a division by zero.
    const float current = full > 0 ? std::min(energy->CurrentEnergy(), full) : energy->CurrentEnergy();
    if (countText) countText->SetText(std::to_string(static_cast<int>(std::ceil(current))));
    if (countEnergyFillImage) {
        engine::tween::Kill(*countEnergyFillImage);
        engine::tween::Field(*countEnergyFillImage, &engine::Image::fillAmount, full > 0 ? current / full : 0,
                             kFillSeconds)
            .Ease(engine::Easing::Linear);
    }
    PlayPumpAnim();
    // Compared before rounding: at 99.2 of 100 the text already says 100, but the glow waits for
    // the real full charge.
    if (current >= full) {
        PlayGlowAnim();
        return;
    }
    if (!energyFullImage) return;
    // Below full charge the endless pulse has to be killed first, or it would go on fighting this
    // fade.
    engine::tween::Kill(*energyFullImage);
    engine::tween::Field(*energyFullImage, &engine::CanvasGroup::alpha, 0.0f, kGlowSeconds)
        .Ease(engine::Easing::Linear);
}

void EnergyItem::PlayPumpAnim() {
    if (!energyBackTr) return;
    engine::tween::Kill(*energyBackTr);
    // A pump killed halfway leaves the item enlarged. Starting again from the stored scale keeps
    // quick successive kills from making it grow step by step.
    energyBackTr->SetLocalScale(startScale);
    engine::tween::Sequence()
        .Append(
            engine::tween::Scale(*energyBackTr, startScale * kPumpScale, kPumpUpSeconds).Ease(engine::Easing::Linear))
        .Append(engine::tween::Scale(*energyBackTr, startScale, kPumpDownSeconds).Ease(engine::Easing::Linear))
        .SetRealTime();
}

void EnergyItem::PlayGlowAnim() {
    if (!energyFullImage) return;
    engine::tween::Kill(*energyFullImage);
    // The pulse swings between its starting alpha and 1, so it must start from 0 to fade out
    // completely.
    energyFullImage->alpha = 0;
    engine::tween::Field(*energyFullImage, &engine::CanvasGroup::alpha, 1.0f, kGlowSeconds)
        .Ease(engine::Easing::Linear)
        .Loops(-1, engine::tween::LoopType::Yoyo);
}

void EnergyItem::PlayNotEnoughEnergyAnim() {
    if (enoughEnergyImage) {
        // A repeated press cuts the running flash short, and the new one rises from whatever alpha
        // was left.
        engine::tween::Kill(*enoughEnergyImage);
        engine::tween::Sequence()
            .Append(engine::tween::Field(*enoughEnergyImage, &engine::CanvasGroup::alpha, 1.0f, kFlashInSeconds)
                        .Ease(engine::Easing::Linear))
            .AppendInterval(kFlashHoldSeconds)
            .Append(engine::tween::Field(*enoughEnergyImage, &engine::CanvasGroup::alpha, 0.0f, kFlashOutSeconds)
                        .Ease(engine::Easing::Linear));
    }
    const auto* rect = Get<engine::RectTransform>();
    // The toast is placed relative to this item's centre on the canvas; without a RectTransform
    // the offset is taken from the origin.
    const engine::Vec2 at = (rect ? rect->CanvasRect().Center() : engine::Vec2(0)) + engine::Vec2(0, kToastRise);
    GameNotifications::Show(at, LocalesManager::Locale(kNotEnoughText), kToastSeconds);
}

void EnergyItem::Show() {
    // The showable is optional in the layout; without it Show and Hide do nothing.
    if (showable) showable->Show();
}

void EnergyItem::Hide() {
    if (showable) showable->Hide();
}

} // namespace game
