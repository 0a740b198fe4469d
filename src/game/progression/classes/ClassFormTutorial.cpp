/*
 * Plays the lesson that gets the player to take the form for the first time. SetUp fetches each
 * world's hero and waits for the cut-scene; StartTutorial then fills the energy, blocks the hero
 * and starts a chain of timed fades that ends in a looping hand. Taking the form releases the
 * hero, hides everything and drops the subscriptions. The listening flags keep repeated set-ups
 * from subscribing twice and tell CleanUp what there is to remove.
 */
#include "game/progression/classes/ClassFormTutorial.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/boot/WorldManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/movement/PlayerController.h"
#include "game/progression/classes/PlayerClassEnergy.h"
#include "game/progression/classes/PlayerClassInform.h"
#include "game/progression/classes/PlayerClassesManager.h"
#include "game/quests/cutscenes/CutSceneManager.h"
#include "game/ui/notifications/GameNotifications.h"
#include "game/ui/notifications/PlayGlowItemComponent.h"
#include "game/ui/showable/ShowableComponent.h"

namespace game {
namespace {

// Leaves tweens already on the group alone, which lets ShowTutorial queue a fade in and a later
// fade out on the same tip. It runs in real time, so a change of the game's time scale does not
// stretch the tips.
void FadeTo(engine::CanvasGroup* group, float alpha, float seconds, float delay = 0) {
    if (!group) return;
    engine::tween::Field(*group, &engine::CanvasGroup::alpha, alpha, seconds)
        .Delay(delay)
        .Ease(engine::Easing::Linear)
        .SetRealTime();
}

void Clear(engine::CanvasGroup* group) {
    if (!group) return;
    // Killed before alpha is set, or a fade still waiting out its delay would bring the group back
    // after it was hidden.
    engine::tween::Kill(*group);
    group->alpha = 0;
}

} // namespace

ENGINE_REGISTER(ClassFormTutorial);

void ClassFormTutorial::Describe(engine::Type<ClassFormTutorial>& type) {
    type.Field("blockImage", &ClassFormTutorial::blockImage);
    type.Field("fadeImage", &ClassFormTutorial::fadeImage);
    type.Field("handImage", &ClassFormTutorial::handImage);
    type.Field("glowImage", &ClassFormTutorial::glowImage);
    type.Field("showable", &ClassFormTutorial::showable).Required();
    type.Field("energyTip", &ClassFormTutorial::energyTip);
    type.Field("useUltiTip", &ClassFormTutorial::useUltiTip);
    type.Action("StartTutorial", &ClassFormTutorial::StartTutorial);
}

void ClassFormTutorial::WhenCreated() {
    WorldManager::OnInitialization.Add({this, &ClassFormTutorial::SetUp});
    if (WorldManager* world = WorldManager::Instance(); world && world->IsInitialization()) SetUp();
}

void ClassFormTutorial::WhenDestroyed() {
    WorldManager::OnInitialization.Remove({this, &ClassFormTutorial::SetUp});
    GameNotifications::HoldBanners(this, false);
    CleanUp();
}

void ClassFormTutorial::SetUp() {
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    engine::Object* object = hero ? &hero->GetObject() : nullptr;
    playerClassEnergy = object ? object->Get<PlayerClassEnergy>() : nullptr;
    playerBlockControl = object ? object->Get<PlayerBlockControl>() : nullptr;
    // Once the lesson has started needTutorial is false, so later worlds do not listen for the
    // cut-scene again.
    if (needTutorial && !listeningCutScenes) {
        listeningCutScenes = true;
        CutSceneManager::OnFinishCutScene.Add({this, &ClassFormTutorial::OnFinishCutScene});
    }
    // The lock goes once the classes work, in this world or any other (the Far Island has no such quest).
    if (blockImage) blockImage->SetActive(!PlayerClassInform::IsPlayerClassWork());
}

void ClassFormTutorial::OnFinishCutScene(int id) {
    if (id == CutSceneId) StartTutorial();
}

void ClassFormTutorial::StartTutorial() {
    // Starting again during a lesson first clears its pending fades and the hand's loop, so that
    // two runs do not overlap.
    HideTutorial();
    // The form button turns down a tap without enough energy, and the lesson waits for that very
    // tap.
    if (PlayerClassEnergy* energy = playerClassEnergy.Get(); energy && !energy->IsFullEnergy())
        energy->ChargeFullEnergy();
    ShowTutorial();
    // Undone in OnFormActivateStatus once the form is taken.
    if (PlayerBlockControl* block = playerBlockControl.Get()) block->Block();
    if (blockImage) blockImage->SetActive(false);
    needTutorial = false;
    if (!listeningForm) {
        listeningForm = true;
        PlayerClassesManager::OnFormActivateStatus.Add({this, &ClassFormTutorial::OnFormActivateStatus});
    }
}

void ClassFormTutorial::OnFormActivateStatus(bool on) {
    // The event also reports the form being switched off, which does not end the lesson.
    if (!on) return;
    if (PlayerBlockControl* block = playerBlockControl.Get()) block->UnBlock();
    HideTutorial();
    CleanUp();
}

void ClassFormTutorial::ShowTutorial() {
    showing = true;
    // One line at a time: the lesson's tips keep the banners back until the form is taken.
    GameNotifications::HoldBanners(this, true);
    if (fadeImage) fadeImage->SetActive(true);
    Clear(handImage.Get());
    showable->Show();
    if (glowImage) glowImage->PlayGlowAnim();
    // The delays all count from this moment: energyTip fades in from 0 to 0.2 s and out from 7.0
    // to 7.2 s, useUltiTip fades in from 7.2 to 7.4 s, and the hand follows after a delay of 7.4
    // s. A change to either constant moves the later steps along with it.
    FadeTo(energyTip.Get(), 1, kTipFadeSeconds);
    FadeTo(energyTip.Get(), 0, kTipFadeSeconds, kEnergyTipSeconds);
    FadeTo(useUltiTip.Get(), 1, kTipFadeSeconds, kEnergyTipSeconds + kTipFadeSeconds);
    if (!handImage) return;
    engine::tween::Field(*handImage, &engine::CanvasGroup::alpha, 1.0f, kTipFadeSeconds)
        .Delay(kEnergyTipSeconds + 2 * kTipFadeSeconds)
        .Ease(engine::Easing::Linear)
        .OnComplete({this, &ClassFormTutorial::StartHandLoop});
}

void ClassFormTutorial::StartHandLoop() {
    if (!handImage) return;
    engine::Transform& hand = handImage->GetObject().GetTransform();
    // The loop has to start from a scale of 1, so whatever still scales the hand is stopped and
    // its size is reset.
    engine::tween::Kill(hand);
    hand.SetLocalScale(engine::Vec3(1));
    // One round takes 1.55 s: 0.25 s up to 1.1, 0.15 s down to 0.8, 0.15 s back to 1 and a pause
    // of 1 s. It repeats without an end of its own, so HideTutorial kills the tweens on the hand's
    // transform.
    engine::tween::Sequence()
        .Append(engine::tween::Scale(hand, kHandGrow, kHandGrowSeconds).Ease(engine::Easing::Linear))
        .Append(engine::tween::Scale(hand, kHandShrink, kHandShrinkSeconds).Ease(engine::Easing::Linear))
        .Append(engine::tween::Scale(hand, 1.0f, kHandShrinkSeconds).Ease(engine::Easing::Linear))
        .AppendInterval(kHandPause)
        .Loops(-1)
        .SetRealTime();
}

// Also called when no lesson is on, as StartTutorial does, so it relies on nothing that
// ShowTutorial has set.
void ClassFormTutorial::HideTutorial() {
    showing = false;
    GameNotifications::HoldBanners(this, false);
    showable->Hide();
    if (glowImage) glowImage->StopGlowAnim();
    if (fadeImage) fadeImage->SetActive(false);
    Clear(energyTip.Get());
    Clear(useUltiTip.Get());
    if (!handImage) return;
    Clear(handImage.Get());
    engine::tween::Kill(handImage->GetObject().GetTransform());
}

void ClassFormTutorial::CleanUp() {
    if (listeningCutScenes) CutSceneManager::OnFinishCutScene.Remove({this, &ClassFormTutorial::OnFinishCutScene});
    if (listeningForm)
        PlayerClassesManager::OnFormActivateStatus.Remove({this, &ClassFormTutorial::OnFormActivateStatus});
    // Cleared so that a second call, when the component is destroyed after a finished lesson, has
    // nothing left to remove.
    listeningCutScenes = false;
    listeningForm = false;
}

} // namespace game
