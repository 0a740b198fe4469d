/*
 * Runs a timed action for the hero behind a bar that empties as time passes. The controller
 * connects a zone trigger to the action: entering starts the countdown, leaving stops it. Each
 * frame the countdown asks whether the action is allowed and starts over while it is not; at zero
 * it completes, removes the bar and may report a quest event. Initialization comes before the
 * first start, since it supplies the callbacks.
 */
#include "game/player/zones/PlayerActionWithProgressBar.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/shooting/PlayerShooting.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/quests/QuestEvent.h"

namespace game {

ENGINE_REGISTER(PlayerActionProgressBarView);
ENGINE_REGISTER(PlayerActionWithProgressBar);
ENGINE_REGISTER(PlayerActionWithProgressBarController);

void PlayerActionProgressBarView::Describe(engine::Type<PlayerActionProgressBarView>& type) {
    type.Field("fillSprite", &PlayerActionProgressBarView::fillSprite);
    type.Field("fillAmountProperty", &PlayerActionProgressBarView::fillAmountProperty);
}

void PlayerActionProgressBarView::Fill(float degrees) {
    if (fillSprite) fillSprite->SetFloat(fillAmountProperty, degrees);
}

void PlayerActionProgressBarView::Show() {
    isShow = true;
    GetObject().SetActive(true);
}

void PlayerActionProgressBarView::Hide() {
    isShow = false;
    GetObject().SetActive(false);
}

void PlayerActionWithProgressBar::Describe(engine::Type<PlayerActionWithProgressBar>& type) {
    type.Field("takeTime", &PlayerActionWithProgressBar::takeTime);
    type.Field("canInFight", &PlayerActionWithProgressBar::canInFight);
    type.Field("offsetY", &PlayerActionWithProgressBar::offsetY);
    type.Field("updateBarPosition", &PlayerActionWithProgressBar::updateBarPosition);
    type.Field("needScale", &PlayerActionWithProgressBar::needScale);
    type.Field("questEvent", &PlayerActionWithProgressBar::questEvent);
    type.Action("StartAction", &PlayerActionWithProgressBar::StartAction);
    type.Action("StopAction", &PlayerActionWithProgressBar::StopAction);
}

void PlayerActionWithProgressBarController::Describe(engine::Type<PlayerActionWithProgressBarController>& type) {
    type.Field("playerZoneTrigger", &PlayerActionWithProgressBarController::playerZoneTrigger);
}

void PlayerActionWithProgressBar::Initialization(engine::Callback<> complete, engine::Callback<bool&> canDo, float time,
                                                 engine::Callback<> start, engine::Callback<> stop) {
    onComplete = complete;
    canDoAction = canDo;
    onStartAction = start;
    onStopAction = stop;
    // Zero keeps the time set on the component.
    if (time != 0) takeTime = time;
    if (!canInFight)
        if (PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack())
            playerShooting = hero->GetObject().Get<PlayerShooting>();
}

bool PlayerActionWithProgressBar::CanDoAction() const {
    if (!canInFight && playerShooting && playerShooting->IsAttackTarget()) return false;
    // The callback answers through the reference; one that leaves it untouched allows the action.
    bool can = true;
    canDoAction(can);
    return can;
}

void PlayerActionWithProgressBar::StartAction() {
    // Ends a countdown already running, so two do not count at once.
    StopAllRoutines();
    if (!progressbarView) {
        engine::Object* parent = updateBarPosition ? &GetObject() : nullptr;
        if (PrefabComponent* bar = PrefabsManager::Instantiate(BarKey, parent)) {
            engine::Transform& transform = bar->GetTransform();
            engine::Vec3 scale = needScale;
            // Cancels the parent's scale: needScale 1 under an object scaled 2 gives a local 0.5,
            // which is 1 in the world.
            if (parent) scale /= GetTransform().LossyScale();
            transform.SetLocalScale(scale);
            transform.SetPosition(GetTransform().Position() + engine::Vec3(0, offsetY, 0));
            progressbarView = bar->GetObject().Get<PlayerActionProgressBarView>();
            if (progressbarView) progressbarView->Hide();
        }
    }
    onStartAction();
    StartRoutine(Fill());
}

engine::Routine PlayerActionWithProgressBar::Fill() {
    float t = takeTime;
    for (;;) {
        // Tested before permission, so a takeTime of 0 completes on the first pass without asking
        // CanDoAction.
        if (t <= 0) {
            Complete();
            // Complete stops this object's routines, this one among them, so the loop must not go
            // on.
            co_return;
        }
        const bool can = CanDoAction();
        PlayerActionProgressBarView* view = progressbarView.Get();
        // t counts down, so takeTime - t is the time already counted; the bar stays hidden until
        // that exceeds kShowAfter.
        if (view && can && !view->IsShow() && takeTime - t > kShowAfter) view->Show();
        if (view && !can && view->IsShow()) view->Hide();
        // A block costs all progress: with takeTime 3 and 1 second left, t returns to 3 and stays
        // just under it until the action is allowed again.
        if (!can) t = takeTime;
        t -= engine::Time::Delta();
        // The share of time left as degrees: t 0.5 with takeTime 2 gives 90.
        if (view && takeTime > 0) view->Fill(t * 360 / takeTime);
        co_await engine::NextFrame();
    }
}

void PlayerActionWithProgressBar::StopAction() {
    StopAllRoutines();
    // Reached on completion, on leaving and on destruction, even with no countdown running, so the
    // callback must bear extra calls.
    onStopAction();
    if (PlayerActionProgressBarView* view = progressbarView.Get()) {
        view->Hide();
        PrefabsManager::Destroy(&view->GetObject());
    }
    progressbarView = nullptr;
}

void PlayerActionWithProgressBar::WhenDestroyed() { StopAction(); }

void PlayerActionWithProgressBar::Complete() {
    onComplete();
    // Comes after onComplete, so an action restarted inside that callback is stopped again here.
    StopAction();
    if (questEvent) QuestEvent::Report("0", "0", std::string(QUEST_EVENT), 1, &GetObject());
}

void PlayerActionWithProgressBarController::Initialization(engine::Callback<> onComplete,
                                                           engine::Callback<bool&> canDoAction, float takeTime,
                                                           engine::Callback<> onStartAction,
                                                           engine::Callback<> onStopAction) {
    PlayerActionWithProgressBar* action = GetObject().Get<PlayerActionWithProgressBar>();
    if (!action) return;
    action->Initialization(onComplete, canDoAction, takeTime, onStartAction, onStopAction);
    if (!playerZoneTrigger) playerZoneTrigger = GetObject().Get<ActiveZonePlayerTrigger>();
    // The action keeps its callbacks even so; without a trigger, StartAction has to be called from
    // elsewhere.
    if (!playerZoneTrigger) return;
    playerZoneTrigger->Initialization({action, &PlayerActionWithProgressBar::StartAction},
                                      {action, &PlayerActionWithProgressBar::StopAction});
    // Comes last, so the first poll finds the callbacks in place. A hero who stays inside after
    // completing raises no second enter; the next countdown needs an exit and a return.
    playerZoneTrigger->Activate();
}

} // namespace game
