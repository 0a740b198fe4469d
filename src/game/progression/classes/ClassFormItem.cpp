/*
 * Drives the form button: it follows the hero's energy and shows the charge, the time left and the
 * class icon, and a tap switches the form on or off. SetUp runs for each initialized world and
 * moves the energy subscriptions to the new hero through Listen. Unlock happens once in the
 * component's life and attaches the tap and the class events, which then outlast the worlds. Until
 * then the cover takes the touches and OnClick returns early.
 */
#include "game/progression/classes/ClassFormItem.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/health/Health.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/progression/classes/PlayerClassEnergy.h"
#include "game/progression/classes/PlayerClassInform.h"
#include "game/progression/classes/PlayerClassesManager.h"
#include "game/progression/hud/EnergyItem.h"
#include "game/ui/notifications/PlayGlowItemComponent.h"
#include "game/ui/showable/ShowableComponent.h"
#include "game/ui/text/TextFormater.h"

namespace game {
namespace {

// The flag is held by reference and written after the wait, so it must outlive the routine;
// OnClick passes a member of the component that runs it.
engine::Routine Cooldown(bool& flag, float seconds) {
    co_await engine::Seconds(seconds);
    flag = false;
}

} // namespace

ENGINE_REGISTER(ClassFormItem);

void ClassFormItem::Describe(engine::Type<ClassFormItem>& type) {
    type.Field("activateFormButton", &ClassFormItem::activateFormButton).Required();
    type.Field("energyItem", &ClassFormItem::energyItem);
    type.Field("timeText", &ClassFormItem::timeText);
    type.Field("timeShowable", &ClassFormItem::timeShowable);
    type.Field("fadeImage", &ClassFormItem::fadeImage);
    type.Field("classImage", &ClassFormItem::classImage);
    type.Field("chargeImage", &ClassFormItem::chargeImage);
    type.Field("readyGlow", &ClassFormItem::readyGlow);
    type.Action("OnClick", &ClassFormItem::OnClick);
}

void ClassFormItem::WhenStarted() {
    WorldManager::OnInitialization.Add({this, &ClassFormItem::SetUp});
    // A world that was initialized before this component started has already raised its event, so
    // the set-up is run by hand.
    if (WorldManager* world = WorldManager::Instance(); world && world->IsInitialization()) SetUp();
}

void ClassFormItem::WhenDestroyed() {
    WorldManager::OnInitialization.Remove({this, &ClassFormItem::SetUp});
    PlayerClassInform::OnPlayerClassWork.Remove({this, &ClassFormItem::Unlock});
    PlayerClassesManager::OnSetClass.Remove({this, &ClassFormItem::ShowClassIcon});
    PlayerClassesManager::OnInitialization.Remove({this, &ClassFormItem::ShowClassIcon});
    if (activateFormButton) activateFormButton->OnClick.Remove({this, &ClassFormItem::OnClick});
    Unlisten();
}

// Once per world: the new hero's energy and health, with the form's time hidden, since no window of his runs yet.
void ClassFormItem::SetUp() {
    // Without a hero both energy and health end up null: Listen then only drops the old hero's
    // subscriptions, and OnClick refuses the tap.
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    engine::Object* object = hero ? &hero->GetObject() : nullptr;
    PlayerClassEnergy* energy = object ? object->Get<PlayerClassEnergy>() : nullptr;
    playerHealth = object ? object->Get<Health>() : nullptr;
    Listen(energy);
    if (timeShowable) timeShowable->HideImmediately();
    if (!energyItem) energyItem = engine::FindAny<EnergyItem>(true);
    if (EnergyItem* display = energyItem.Get(); display && energy) {
        display->Init(*energy);
        display->Show();
    }
    // Unlocked in an earlier world: the button and class events are still attached, so only the
    // icon needs refreshing.
    if (unlocked) {
        ShowClassIcon();
        return;
    }
    if (PlayerClassInform::IsPlayerClassWork()) {
        Unlock();
        return;
    }
    // Removed first so that several worlds passing while the classes are locked leave one
    // subscription and not one for each.
    PlayerClassInform::OnPlayerClassWork.Remove({this, &ClassFormItem::Unlock});
    PlayerClassInform::OnPlayerClassWork.Add({this, &ClassFormItem::Unlock});
    Cover(1);
}

void ClassFormItem::Listen(PlayerClassEnergy* energy) {
    if (energy == playerClassEnergy.Get()) return;
    Unlisten();
    playerClassEnergy = energy;
    if (!energy) return;
    energy->OnClassDurationUpdate.Add({this, &ClassFormItem::OnDurationUpdate});
    energy->OnClassFormTimeOut.Add({this, &ClassFormItem::OnFormTimeOut});
    energy->OnClassEnergyUpdate.Add({this, &ClassFormItem::OnEnergyUpdate});
    energy->OnClassFormCharged.Add({this, &ClassFormItem::OnFormCharged});
    // The argument is not read. The call draws the ring from the energy this hero already has,
    // before any update arrives.
    OnEnergyUpdate(0);
    // A hero who comes with his energy full (a save, a new world) is told at once that the form is ready.
    if (energy->IsFullEnergy()) OnFormCharged();
}

// The ring round the button fills with the charge, so the thumb sees when the form is ready.
void ClassFormItem::OnEnergyUpdate(float) {
    PlayerClassEnergy* energy = playerClassEnergy.Get();
    if (!energy) return;
    // Spent energy (the form taken) puts the ready pulse out.
    if (readyGlow && !energy->IsFullEnergy()) readyGlow->StopGlowAnim();
    if (!chargeImage) return;
    const float full = energy->DefaultEnergy();
    // An energy of 30 out of 120 fills a quarter of the ring, and 150 out of 120 is held at 1. A
    // full value of 0 gives an empty ring instead of a division by zero.
    chargeImage->fillAmount = full > 0 ? std::min(energy->CurrentEnergy() / full, 1.0f) : 0.0f;
}

// Every kill past the mark says it again; the pulse simply goes on.
void ClassFormItem::OnFormCharged() {
    // A full charge reported while the button is locked is dropped here, and Unlock asks again for
    // that reason.
    if (readyGlow && unlocked && !PlayerClassesManager::IsFormNow()) readyGlow->PlayGlowAnim();
}

void ClassFormItem::Unlisten() {
    PlayerClassEnergy* energy = playerClassEnergy.Get();
    // The reference is cleared even when its energy is already gone, so Listen can always start
    // from an empty one.
    playerClassEnergy = nullptr;
    if (!energy) return;
    energy->OnClassDurationUpdate.Remove({this, &ClassFormItem::OnDurationUpdate});
    energy->OnClassFormTimeOut.Remove({this, &ClassFormItem::OnFormTimeOut});
    energy->OnClassEnergyUpdate.Remove({this, &ClassFormItem::OnEnergyUpdate});
    energy->OnClassFormCharged.Remove({this, &ClassFormItem::OnFormCharged});
}

void ClassFormItem::Unlock() {
    PlayerClassInform::OnPlayerClassWork.Remove({this, &ClassFormItem::Unlock});
    // The guard keeps a second call from attaching the tap twice, which would make one tap switch
    // the form on and run OnClick again.
    if (!unlocked) {
        unlocked = true;
        if (activateFormButton) activateFormButton->OnClick.Add({this, &ClassFormItem::OnClick});
        PlayerClassesManager::OnSetClass.Add({this, &ClassFormItem::ShowClassIcon});
        PlayerClassesManager::OnInitialization.Add({this, &ClassFormItem::ShowClassIcon});
    }
    Cover(0);
    // If the classes are not initialized yet there is no current class to draw, and the
    // OnInitialization subscription brings the icon later.
    if (PlayerClassesManager::Initialized()) ShowClassIcon();
    // Listen may have found the energy full while unlocked was still false, so the ready pulse is
    // started now.
    if (PlayerClassEnergy* energy = playerClassEnergy.Get(); energy && energy->IsFullEnergy()) OnFormCharged();
}

void ClassFormItem::Cover(float alpha) {
    if (!fadeImage) return;
    // A fade still running would go on pulling alpha towards its old target, so it is killed
    // before the new one starts.
    engine::tween::Kill(*fadeImage);
    engine::tween::Field(*fadeImage, &engine::CanvasGroup::alpha, alpha, kCoverSeconds).Ease(engine::Easing::Linear);
    // Set at once and not at the end of the fade: taps get through as soon as the button unlocks,
    // and are stopped as soon as it is covered.
    fadeImage->blocksTouches = alpha > 0;
}

void ClassFormItem::ShowClassIcon() {
    if (!classImage) return;
    if (const EntityData* entity = EntitiesDataManager::GetEntity(PlayerClassesManager::CurrentClassId()))
        classImage->SetSprite(entity->Sprite);
}

void ClassFormItem::OnDurationUpdate(float seconds) {
    // The last tick brings nothing to show: the time fades out on its last second rather than as an empty pill.
    if (seconds <= 0) return;
    if (timeText) timeText->SetText(TextFormater::SecondsFormater(seconds, true));
}

void ClassFormItem::OnFormTimeOut() {
    if (timeShowable) timeShowable->Hide();
}

void ClassFormItem::OnClick() {
    if (!unlocked || isCoodlwon) return;
    Health* health = playerHealth.Get();
    PlayerClassEnergy* energy = playerClassEnergy.Get();
    if (!health || health->IsDeath() || !energy) return;
    // Comes before the energy check, since leaving a running form costs no energy. This path
    // starts no cooldown either.
    if (PlayerClassesManager::IsFormNow()) {
        PlayerClassesManager::DeactivateForm();
        return;
    }
    if (!energy->CanActiveForm()) {
        if (energyItem) energyItem->PlayNotEnoughEnergyAnim();
        return;
    }
    PlayerClassesManager::ActivateForm();
    if (readyGlow) readyGlow->StopGlowAnim();
    // The text is written before the pill is shown, so that it does not open with the time of the
    // previous form.
    OnDurationUpdate(energy->CurrentDuration());
    if (timeShowable) timeShowable->Show();
    StopAllRoutines();
    // Raised before the routine that clears it. A second tap 0.4 s after the form is taken is
    // dropped at the top of OnClick, so a double tap does not switch the form straight off; one at
    // 1.2 s, with the form still on, does.
    isCoodlwon = true;
    StartRoutine(Cooldown(isCoodlwon, ClassFormCooldown));
}

} // namespace game
