/*
 * Runs a portal that a solved puzzle unlocks, a timed visit behind it and the cooldown between
 * visits. The saved record steers it: entry needs PuzzleFinish set and StartTime at 0. Stepping
 * into the zone refreshes the window, starts a one-second tick and starts the progress action
 * whose callback teleports the hero in. His arrival stamps StartTime and starts the Visit routine,
 * which counts the visit down and then teleports him back to the zone. The cooldown is cleared by
 * UpdateWindow once it has run out, or earlier by the server refresh event.
 */
#include "game/travel/dungeons/FastDungeon.h"

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/device/ServerRefreshTimer.h"
#include "game/core/locale/LocalesManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/core/time/UnixTime.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/checkpoints/PlayerTeleport.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/player/zones/PlayerActionWithProgressBar.h"
#include "game/travel/dungeons/DungeonEnterPuzzle.h"
#include "game/ui/hints/TimerPanel.h"
#include "game/ui/presentation/ShowWorldElements.h"
#include "game/ui/showable/ShowableComponent.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/text/TextFormater.h"

namespace game {

ENGINE_REGISTER(FastDungeonSave);
ENGINE_REGISTER(FastDungeon);

namespace {

constexpr float kPanelFade = 0.25f;

} // namespace

void FastDungeonSave::Describe(engine::Type<FastDungeonSave>& type) {
    type.Field("StartTime", &FastDungeonSave::StartTime);
    type.Field("PuzzleFinish", &FastDungeonSave::PuzzleFinish);
}

void FastDungeon::Describe(engine::Type<FastDungeon>& type) {
    type.Field("enter", &FastDungeon::enter);
    type.Field("puzzle", &FastDungeon::puzzle).Required();
    type.Field("enterFx", &FastDungeon::enterFx);
    type.Field("collider", &FastDungeon::collider);
    type.Field("enterDungeon", &FastDungeon::enterDungeon);
    type.Field("enterText", &FastDungeon::enterText);
    type.Field("window", &FastDungeon::window);
    type.Field("portal", &FastDungeon::portal);
    type.Field("actionProgressBarController", &FastDungeon::actionProgressBarController).Required();
    type.Field("activeZonePlayerTrigger", &FastDungeon::activeZonePlayerTrigger).Required();
    type.Action("EnableTimer", &FastDungeon::EnableTimer);
    type.Action("OisableTimer", &FastDungeon::OisableTimer);
}

// A damaged record loads as a fresh one; one stamped by a clock that has since gone back waits from now, so the
// portal is never shut for longer than one cooldown.
void FastDungeon::WhenStarted() {
    save = SaveLoadDataManager::TryLoadValue<FastDungeonSave>(FastDungeonSave::SaveKey).value_or(FastDungeonSave{});
    // A NaN would pass neither the == 0 nor the < 0 test later on, so the cooldown could not run
    // out. The reset covers the whole record, PuzzleFinish included.
    if (!std::isfinite(save.StartTime) || save.StartTime < 0) save = {};
    // With now at 1000 and a stamp of 5000 the wait would come out as 7200 + 4000 = 11200 seconds;
    // moving the stamp to now brings it back to 7200.
    if (const auto now = UnixTime::TimeSeconds(); save.StartTime > now) save.StartTime = now;
    if (PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack())
        playerTeleport = hero->GetObject().Get<PlayerTeleport>();
    timerPanel = engine::FindAny<TimerPanel>(true);
    ApplicationLoader::SaveEvent.Add({this, &FastDungeon::Save});
    ServerRefreshTimer::OnRefreshTime.Add({this, &FastDungeon::OnRefreshTime});
    if (puzzle) puzzle->Init(save.PuzzleFinish, {this, &FastDungeon::FinishPuzzle});
    if (enterFx) enterFx->SetActive(CanEnterDungeon());
    if (portal) portal->SetActive(save.PuzzleFinish);
    if (collider) collider->SetEnabled(save.PuzzleFinish);
    if (enterDungeon) enterDungeon->Hide({}, kPanelFade);
    if (actionProgressBarController)
        actionProgressBarController->Initialization({this, &FastDungeon::OnEnterButtonClick},
                                                    {this, &FastDungeon::CanEnter}, 0);
    if (activeZonePlayerTrigger)
        activeZonePlayerTrigger->Initialization({this, &FastDungeon::OnZoneEnter}, {this, &FastDungeon::OnZoneExit});
    // Needs the record loaded and the zone trigger initialized. A cooldown that ran out while the
    // game was closed is still in the record, so enterFx was set dark above; UpdateWindow clears
    // the stamp and lights it.
    ActivateDungeon();
}

void FastDungeon::WhenDestroyed() {
    // Both events are static and outlive this component, so each Add in WhenStarted needs its
    // Remove here.
    ApplicationLoader::SaveEvent.Remove({this, &FastDungeon::Save});
    ServerRefreshTimer::OnRefreshTime.Remove({this, &FastDungeon::OnRefreshTime});
    OisableTimer();
    // Unloaded with its station mid-visit (a teleport out, then the bed): the visit's routine dies with it, so the
    // HUD's timer, which outlives the station, is finished here or it would keep the quest card hidden.
    if (visiting) {
        visiting = false;
        if (TimerPanel* panel = timerPanel.Get()) panel->FinishTimer();
    }
}

void FastDungeon::Save() { SaveLoadDataManager::SaveValue(FastDungeonSave::SaveKey, save); }

void FastDungeon::ActivateDungeon() {
    // An unsolved portal leaves its zone inactive; FinishPuzzle activates it later.
    if (!save.PuzzleFinish) return;
    if (activeZonePlayerTrigger) activeZonePlayerTrigger->Activate();
    UpdateWindow();
}

void FastDungeon::FinishPuzzle() {
    if (activeZonePlayerTrigger) activeZonePlayerTrigger->Activate();
    // Changes only the record in memory; Save stores it at the next SaveEvent. It must be set
    // before UpdateWindow below, which reads it through CanEnterDungeon.
    save.PuzzleFinish = true;
    if (collider) collider->SetEnabled(true);
    if (enterFx) enterFx->SetActive(true);
    if (portal) portal->SetActive(true);
    if (SoundManager::GetAudioClip(kPortalSound))
        SoundManager::PlaySound(kPortalSound, false, false, 1, false, kPortalVolume);
    Analytics::CustomEvent("CompletePuzzle", {{"Id", "FastDungeon"}});
    UpdateWindow();
}

void FastDungeon::OnZoneEnter() {
    if (!save.PuzzleFinish) return;
    // Refreshed before the window shows, since the first tick would otherwise leave the old text
    // standing for a moment.
    UpdateWindow();
    if (window) window->Show();
    EnableTimer();
    if (actionProgressBarController) actionProgressBarController->StartAction();
    OnTriggerZoneDungeon.Raise(true);
}

void FastDungeon::OnZoneExit() {
    if (window) window->Hide();
    OisableTimer();
    if (actionProgressBarController) actionProgressBarController->StopAction();
    OnTriggerZoneDungeon.Raise(false);
}

void FastDungeon::EnableTimer() {
    // The flag keeps the subscription single. This method is also a scene action, so it can be
    // called while the zone has already turned the tick on.
    if (!save.PuzzleFinish || timerOn) return;
    timerOn = true;
    FrameUpdateEvent::OnSecondTick.Add({this, &FastDungeon::UpdateWindow});
}

void FastDungeon::OisableTimer() {
    if (!timerOn) return;
    timerOn = false;
    FrameUpdateEvent::OnSecondTick.Remove({this, &FastDungeon::UpdateWindow});
}

void FastDungeon::UpdateWindow() {
    if (enterDungeon) {
        if (CanEnterDungeon())
            enterDungeon->Hide({}, kPanelFade);
        else
            enterDungeon->Show(kPanelFade);
    }
    // The subtraction is done in double, because a float cannot hold present-day Unix seconds to
    // the second; only the small difference is narrowed. Stamped at 10000 and read at 12000, it
    // leaves 7200 - 2000 = 5200 seconds. At exactly 0 the portal is still shut.
    const float seconds = cooldown - static_cast<float>(UnixTime::TimeSeconds() - save.StartTime);
    // A stamp of 0 also gives a hugely negative remainder, so without the first test an open
    // portal would be refreshed again at each tick.
    if (save.StartTime != 0 && seconds < 0) OnRefreshTime();
    if (!enterText) return;
    // Asked again after the possible refresh above, so the text turns to "Enter" in the same call
    // that ends the cooldown.
    enterText->SetText(CanEnterDungeon() ? LocalesManager::Locale("Enter")
                                         : TextFormater::SecondsFormaterShort(seconds, true));
}

// Reached from UpdateWindow and from the server refresh, which ends a cooldown early. The refresh
// may come before the puzzle is solved, so the effect follows PuzzleFinish instead of simply being
// lit.
void FastDungeon::OnRefreshTime() {
    save.StartTime = 0;
    if (enterFx) enterFx->SetActive(save.PuzzleFinish);
}

void FastDungeon::OnEnterButtonClick() {
    // CanEnter already serves the progress action as its condition; the test is repeated here at
    // the moment of entry.
    if (CanEnterDungeon()) StartDungeon();
}

// Nothing is stamped yet: the cooldown starts in OnTeleportComplete, so a teleport that does not
// complete costs the hero no entry.
void FastDungeon::StartDungeon() {
    if (!playerTeleport || !enter) return;
    playerTeleport->TeleportTo(enter->GetTransform().Position(), 0, {this, &FastDungeon::OnTeleportComplete},
                               kTeleportDelay);
}

void FastDungeon::OnTeleportComplete() {
    // The cooldown counts from arrival and so includes the visit: after the 60 seconds inside,
    // about 7140 of the 7200 are left.
    save.StartTime = UnixTime::TimeSeconds();
    if (enterFx) enterFx->SetActive(false);
    // Ends an earlier Visit that may still be running, so that two countdowns never drive the same
    // panel.
    StopAllRoutines();
    StartRoutine(Visit());
    OnStartDungeon.Raise(0);
}

// The panel starts at 60 and drops to 59 at once, before the first wait. It shows 0 during the
// last of the 60 one-second waits, so the visit still lasts its full time. The visiting flag is
// true for as long as the panel's timer is running, which is what WhenDestroyed relies on to
// finish it.
engine::Routine FastDungeon::Visit() {
    visiting = true;
    int left = time;
    if (timerPanel) timerPanel->StartTimer(static_cast<float>(left));
    while (left > 0) {
        --left;
        if (timerPanel) timerPanel->UpdateTimer(static_cast<float>(left));
        co_await engine::Seconds(1);
    }
    if (timerPanel) timerPanel->FinishTimer();
    visiting = false;
    FinishDungeon();
}

void FastDungeon::FinishDungeon() {
    // No completion callback is passed, so the way back neither stamps a new cooldown nor starts
    // another visit.
    if (playerTeleport && activeZonePlayerTrigger)
        playerTeleport->TeleportTo(activeZonePlayerTrigger->GetTransform().Position(), 0);
    UpdateWindow();
    OnFinishDungeon.Raise();
}

} // namespace game
