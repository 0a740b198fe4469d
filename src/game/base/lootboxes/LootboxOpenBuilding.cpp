/*
 * Runs the opener through its cycle: free, counting, ready, lid rising, free again. A box sent by
 * LootboxOpenManager starts the window's countdown, whose completion marks the box ready; the
 * hero's next step into the trigger then swings the lid, and the end of that swing pays out the
 * rewards. Which box is inside lives in the manager's record, while isReady and opening are kept
 * here and are worked out anew after a restart.
 */
#include "game/base/lootboxes/LootboxOpenBuilding.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/base/lootboxes/LootboxBuildingWindow.h"
#include "game/base/lootboxes/LootboxOpenManager.h"
#include "game/core/locale/LocalesManager.h"
#include "game/travel/train/TrainPlayerImmortal.h"
#include "game/ui/markers/TargetLocationDataManager.h"
#include "game/ui/markers/TargetLocationManager.h"
#include "game/ui/notifications/GameNotifications.h"
#include "game/ui/presentation/StagesView.h"

namespace game {

ENGINE_REGISTER(LootboxOpenBuilding);

void LootboxOpenBuilding::Describe(engine::Type<LootboxOpenBuilding>& type) {
    type.Base<BuildingBase>();
    type.Field("window", &LootboxOpenBuilding::window).Required();
    type.Field("stages", &LootboxOpenBuilding::stages);
    type.Field("lid", &LootboxOpenBuilding::lid);
}

void LootboxOpenBuilding::Initialize() {
    BuildingBase::Initialize();
    // Taking each handler off before adding it leaves one subscription even if Initialize runs
    // again; a doubled one would start the countdown twice for one box.
    LootboxOpenManager::OnTakeLootboxFree.Remove({this, &LootboxOpenBuilding::OnTakeLootboxFree});
    LootboxOpenManager::OnTakeLootboxFree.Add({this, &LootboxOpenBuilding::OnTakeLootboxFree});
    TrainPlayerImmortal::OnEnterTrain.Remove({this, &LootboxOpenBuilding::OnTrainEnter});
    TrainPlayerImmortal::OnEnterTrain.Add({this, &LootboxOpenBuilding::OnTrainEnter});
    TrainPlayerImmortal::OnExitTrain.Remove({this, &LootboxOpenBuilding::OnTrainExit});
    TrainPlayerImmortal::OnExitTrain.Add({this, &LootboxOpenBuilding::OnTrainExit});
    // A busy opener must look busy from its first frame, also after a restart.
    if (LootboxOpenManager::IsOpenerFree()) {
        SetStage(FreeStage);
        window->ResetToDefault();
    } else {
        StartCountdown();
    }
}

void LootboxOpenBuilding::SetStage(int value) {
    // Kept here as well as in the view, so Stage() answers correctly for an opener without stages.
    stage = value;
    if (stages) stages->SetStage(value);
}

void LootboxOpenBuilding::OnTakeLootboxFree(int, int) { StartCountdown(); }

void LootboxOpenBuilding::StartCountdown() {
    // Cleared before the window starts counting, because the completion sets it to true and must
    // have the last word for a box whose time has already passed.
    isReady = false;
    SetStage(OpenStage);
    window->StartOpenLootbox({this, &LootboxOpenBuilding::OnCompleteOpen});
}

// Also reached after a restart with a finished box, since readiness follows from the saved start
// time; the marker and the toast then appear again.
void LootboxOpenBuilding::OnCompleteOpen() {
    isReady = true;
    window->CompleteOpen();
    TargetLocationManager::CreateItem(kMarkerId, TargetLocationType::Activity, &GetObject());
    GameNotifications::Show(LocalesManager::Locale(kReadyToast), LootboxOpenManager::kToastSeconds);
}

void LootboxOpenBuilding::OnPlayerTrigger() {
    BuildingBase::OnPlayerTrigger();
    // The opening flag covers the lid's 0.6 second swing: isReady stays true until the rewards
    // drop, so without the flag stepping out and in would restart the swing.
    if (isReady && !opening) OpenContainer();
    window->Show();
}

void LootboxOpenBuilding::OnPlayerExitTrigger() { BuildingBase::OnPlayerExitTrigger(); }

void LootboxOpenBuilding::OpenContainer() {
    opening = true;
    if (!lid) {
        OnOpenMoment();
        return;
    }
    // Ends a closing swing still waiting or running from the previous box, which would otherwise
    // pull against this opening.
    engine::tween::Kill(*lid);
    engine::tween::Rotate(*lid, engine::Vec3(kLidOpenAngle, 0, 0), kLidSeconds, engine::tween::RotateMode::Shortest,
                          engine::tween::Space::Local)
        .Ease(engine::Easing::OutBack)
        .OnComplete({this, &LootboxOpenBuilding::OnOpenMoment});
}

void LootboxOpenBuilding::OnOpenMoment() {
    // Cleared ahead of the ready check, so a call that finds nothing to give still lets a later
    // box open.
    opening = false;
    if (!isReady) return;
    // The rewards are looked up through the id in the manager's record, so they must drop before
    // Cleanup sets that id to 0.
    LootboxOpenManager::TakeLootboxReward(GetTransform().Position(), &GetTransform());
    LootboxOpenManager::Cleanup();
    isReady = false;
    TargetLocationManager::DestroyItem(kMarkerId);
    if (lid) {
        engine::tween::Rotate(*lid, engine::Vec3(0), kLidSeconds, engine::tween::RotateMode::Shortest,
                              engine::tween::Space::Local)
            .Delay(kCloseDelay);
    }
    window->ResetToDefault();
    SetStage(FreeStage);
}

void LootboxOpenBuilding::OnTrainEnter() { window->Show(); }

void LootboxOpenBuilding::OnTrainExit() { window->Hide(); }

// The events are static and outlive this building, so its handlers must go before it does.
void LootboxOpenBuilding::WhenDestroyed() {
    LootboxOpenManager::OnTakeLootboxFree.Remove({this, &LootboxOpenBuilding::OnTakeLootboxFree});
    TrainPlayerImmortal::OnEnterTrain.Remove({this, &LootboxOpenBuilding::OnTrainEnter});
    TrainPlayerImmortal::OnExitTrain.Remove({this, &LootboxOpenBuilding::OnTrainExit});
    BuildingBase::WhenDestroyed();
}

} // namespace game
