#include "game/travel/train/TrainBed.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/core/boot/LevelsManager.h"
#include "game/core/time/DelayCallManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/look/PlayerView.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/player/zones/PlayerActionWithProgressBar.h"
#include "game/quests/QuestManager.h"
#include "game/quests/dialogue/PersonageDialogueManager.h"
#include "game/travel/goals/TrainManager.h"
#include "game/travel/train/TrainMoveManager.h"
#include "game/ui/hud/HUDComponent.h"
#include "game/ui/hud/SleepOverlay.h"
#include "game/ui/markers/TargetLocationManager.h"
#include "game/ui/sound/SoundManager.h"

namespace game {

ENGINE_REGISTER(TrainBed);

void TrainBed::Describe(engine::Type<TrainBed>& type) {
    type.Field("actionProgressbarController", &TrainBed::actionProgressbarController);
    type.Field("sleepPlace", &TrainBed::sleepPlace);
    type.Action("UseBed", &TrainBed::UseBed);
}

void TrainBed::Initialization() {
    if (isInitialized) return;
    isInitialized = true;
    if (actionProgressbarController)
        actionProgressbarController->Initialization({this, &TrainBed::UseBed}, {this, &TrainBed::CanUse}, 0);
    // A run saved while the train rolled wakes at the next station without having slept: the quest that asks
    // for the bed would wait for ever.
    CheckBedQuest();
    QuestManager::OnStartNewQuest.Add({this, &TrainBed::OnNewQuest});
}

void TrainBed::WhenDestroyed() { QuestManager::OnStartNewQuest.Remove({this, &TrainBed::OnNewQuest}); }

void TrainBed::CheckBedQuest() {
    if (LevelsManager::CurrentLevel() == 0 || QuestManager::GetCurrentQuestId() != kBedQuestId) return;
    const TrainManager* train = TrainManager::Instance();
    if (train && train->trainMoveManager && train->trainMoveManager->IsMoving()) return;
    QuestManager::CompleteQuest();
}

void TrainBed::SetBedState(bool canUse) {
    isCanUse = canUse;
    ActiveZonePlayerTrigger* zone =
        actionProgressbarController ? actionProgressbarController->GetPlayerTrigger() : nullptr;
    if (canUse && actionProgressbarController)
        TargetLocationManager::CreateItem(kMarkerId, TargetLocationType::Quest,
                                          zone ? &zone->GetObject() : &actionProgressbarController->GetObject());
    else
        TargetLocationManager::DestroyItem(kMarkerId);
    if (!zone) return;
    if (canUse)
        zone->ShowView();
    else
        zone->HideView();
}

namespace {

engine::Animator* HeroAnimator() {
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    return hero ? hero->GetObject().GetInChildren<engine::Animator>() : nullptr;
}

PlayerView* HeroView() {
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    return hero ? hero->GetObject().Get<PlayerView>() : nullptr;
}

} // namespace

// His own look and every form's go onto the mattress together, so that a form that comes or goes in the night
// still lies in the bed.
void TrainBed::LieDown() {
    if (PlayerView* view = HeroView(); view && sleepPlace) view->LayLooksAt(sleepPlace.Get());
    if (engine::Animator* hero = HeroAnimator()) hero->Play(kLieDownState);
}

// He gets to his feet on the bed and then steps off it, to stand where he walked in.
void TrainBed::GetUp() {
    if (engine::Animator* hero = HeroAnimator()) hero->Play(kGetUpState);
    DelayCallManager::DelayCall({this, &TrainBed::StepOffBed}, kGetUpSeconds);
}

void TrainBed::StepOffBed() {
    if (PlayerView* view = HeroView()) view->LayLooksAt(nullptr);
}

void TrainBed::UseBed() {
    // One sleep per ride: a second bar during the fade would load two stations.
    if (!isCanUse || sleeping) return;
    sleeping = true;
    // The day's last words end as the night falls; once it is dark he lies down, to get up at the next station.
    PersonageDialogueManager::ClearDialogueQueue();
    HUDComponent::ShowFade({this, &TrainBed::LieDown});
    SleepOverlay::Fall();
    DelayCallManager::DelayCall({this, &TrainBed::Wake}, kUseDelay);
}

void TrainBed::Wake() { OnUseBed.Raise(); }

void TrainBed::AfterUseBed() {
    sleeping = false;
    HUDComponent::HideFade();
    // Morning at the new station: the night lifts on the wizard lying where he slept, and as it thins he gets up.
    if (SleepOverlay::IsDown()) {
        SleepOverlay::Lift();
        LieDown();
        DelayCallManager::DelayCall({this, &TrainBed::GetUp}, kGetUpDelay);
        SoundManager::PlaySound(kWakeSound, false, false, 1, false, kWakeVolume);
    }
    CheckBedQuest();
}

} // namespace game
