/*
 * Holds the parts of a dungeon that react to its run: the reward chest, the boss's death, the
 * cooldown display and the link from the loaded scene to the manager. They meet through
 * DungeonManager's events and ids and hold no references to each other. A start event readies the
 * chest and the boss; the boss's death goes to the current entrance, and a won finish comes back
 * as the event that reveals the chest. Handlers are removed on destruction because the events are
 * static and outlive the components.
 */
#include "game/travel/dungeons/DungeonChestReward.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/combat/health/Health.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/player/zones/PlayerActionWithProgressBar.h"
#include "game/travel/areas/DungeonArea.h"
#include "game/travel/dungeons/DungeonBase.h"
#include "game/travel/dungeons/DungeonLoader.h"
#include "game/travel/dungeons/DungeonManager.h"
#include "game/ui/presentation/ShowWorldElements.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/text/TextFormater.h"

namespace game {

ENGINE_REGISTER(DungeonChestReward);
ENGINE_REGISTER(DungeonBossComponent);
ENGINE_REGISTER(DungeonCooldownPanel);
ENGINE_REGISTER(DungeonSyncComponent);

void DungeonChestReward::Describe(engine::Type<DungeonChestReward>& type) {
    type.Field("actionProgressBar", &DungeonChestReward::actionProgressBar).Required();
    type.Field("activeZonePlayerTrigger", &DungeonChestReward::activeZonePlayerTrigger).Required();
    type.Field("view", &DungeonChestReward::view).Required();
    type.Field("onCollect", &DungeonChestReward::onCollect);
    type.Field("takeFx", &DungeonChestReward::takeFx);
    type.Field("showFx", &DungeonChestReward::showFx);
    type.Field("obstacle", &DungeonChestReward::obstacle);
}

// The start handler is added even when the chest wakes inside a run: a level built afresh after a dungeon was
// left unfinished still has the old id set, and only the next start tells the chest whose run it is.
void DungeonChestReward::WhenStarted() {
    if (DungeonManager::CurrentDungeonId() != 0) Init();
    DungeonManager::OnStartDungeon.Add({this, &DungeonChestReward::OnStartDungeon});
    DungeonManager::OnFinishDungeon.Add({this, &DungeonChestReward::OnFinishDungeon});
}

void DungeonChestReward::WhenDestroyed() {
    DungeonManager::OnStartDungeon.Remove({this, &DungeonChestReward::OnStartDungeon});
    DungeonManager::OnFinishDungeon.Remove({this, &DungeonChestReward::OnFinishDungeon});
}

// Runs again at each dungeon start, so the chest begins hidden and its callbacks are set anew. The
// zone starts and stops the bar, and the bar is what calls OnOpenChest.
void DungeonChestReward::Init() {
    Hide();
    if (PlayerActionWithProgressBar* bar = actionProgressBar.Get())
        bar->Initialization({this, &DungeonChestReward::OnOpenChest}, {this, &DungeonChestReward::CanOpen}, 0);
    if (ActiveZonePlayerTrigger* zone = activeZonePlayerTrigger.Get()) {
        zone->Initialization({this, &DungeonChestReward::OnZoneEnter}, {this, &DungeonChestReward::OnZoneExit});
        zone->Activate();
    }
}

void DungeonChestReward::OnZoneEnter() {
    if (PlayerActionWithProgressBar* bar = actionProgressBar.Get()) bar->StartAction();
}

void DungeonChestReward::OnZoneExit() {
    if (PlayerActionWithProgressBar* bar = actionProgressBar.Get()) bar->StopAction();
}

void DungeonChestReward::OnStartDungeon(int id, int level) {
    // Must precede the Show below, since Init hides the chest.
    Init();
    currLvl = level;
    currId = id;
    takeReward = DungeonManager::IsRewardTaken(id);
    completeLevel = DungeonManager::IsDungeonCompleteSelectedLevel(id);
    // A level beaten earlier whose reward was left behind shows its chest right away; an unbeaten
    // one waits for OnFinishDungeon.
    if (!takeReward && completeLevel) Show();
}

void DungeonChestReward::OnFinishDungeon(int id, int, bool result) {
    // Lost runs and other dungeons' finishes are ignored.
    if (!result || id != currId) return;
    Show();
    // The clip is looked up first, so the chest rises silently when there is none.
    if (SoundManager::GetAudioClip(kRiseSound)) SoundManager::PlaySound(kRiseSound);
}

void DungeonChestReward::Show() {
    if (view) view->SetActive(true);
    if (obstacle) obstacle->SetActive(true);
    if (showFx) {
        // Stopping first lets the effect play from the beginning even if it is still running.
        showFx->Stop();
        showFx->Play();
    }
}

void DungeonChestReward::Hide() {
    if (view) view->SetActive(false);
    if (obstacle) obstacle->SetActive(false);
    if (showFx) showFx->Stop();
}

void DungeonChestReward::OnOpenChest() {
    // Refuses a reward already taken, and an id of 0, which means no start has reached this chest
    // yet.
    if (takeReward || currId == 0) return;
    if (takeFx) {
        takeFx->Stop();
        takeFx->Play();
    }
    // Marked before the manager is called, so a nested call can't take the reward twice.
    takeReward = true;
    DungeonManager::TakeReward(currId, currLvl, GetTransform().Position());
    Hide();
    // Listeners run last, when the reward is handed over and the chest is hidden.
    onCollect.Raise();
}

// The boss.

void DungeonBossComponent::Describe(engine::Type<DungeonBossComponent>&) {}

// With a run already on, the boss sets himself up at once; otherwise he waits for the next start
// event.
void DungeonBossComponent::WhenStarted() {
    if (DungeonManager::CurrentDungeonId() != 0) {
        Initialization();
        return;
    }
    DungeonManager::OnStartDungeon.Add({this, &DungeonBossComponent::OnStartDungeon});
}

void DungeonBossComponent::WhenDestroyed() {
    DungeonManager::OnStartDungeon.Remove({this, &DungeonBossComponent::OnStartDungeon});
    if (Health* boss = health.Get()) boss->OnDeath.Remove({this, &DungeonBossComponent::OnDeath});
}

void DungeonBossComponent::OnStartDungeon(int, int) {
    // One start is enough, so the handler takes itself off.
    DungeonManager::OnStartDungeon.Remove({this, &DungeonBossComponent::OnStartDungeon});
    Initialization();
}

void DungeonBossComponent::Initialization() {
    if (isInitialized) return;
    // Set before the health lookup, so a boss without Health is not tried again.
    isInitialized = true;
    health = Get<Health>();
    Health* boss = health.Get();
    if (!boss) return;
    // For a boss who is already dead the death event has passed, so the handler is called
    // directly.
    if (boss->IsDeath()) {
        OnDeath(*boss);
        return;
    }
    boss->OnDeath.Add({this, &DungeonBossComponent::OnDeath});
}

// Unsubscribes first so that one fall is counted once. A technic death doesn't complete the level,
// and without a current dungeon nothing is told.
void DungeonBossComponent::OnDeath(Health& dead) {
    dead.OnDeath.Remove({this, &DungeonBossComponent::OnDeath});
    if (dead.IsTechnicDeath()) return;
    if (DungeonBase* entrance = DungeonManager::GetCurrentDungeon()) entrance->CompleteDungeon(dead);
}

// The cooldown panel.

void DungeonCooldownPanel::Describe(engine::Type<DungeonCooldownPanel>& type) {
    type.Field("showWorldElements", &DungeonCooldownPanel::showWorldElements);
    type.Field("timeText", &DungeonCooldownPanel::timeText).Required();
    type.Field("container", &DungeonCooldownPanel::container).Required();
}

bool DungeonCooldownPanel::IsActive() const { return GetObject().ActiveInHierarchy(); }

// Calling it again replaces the id and the callback but keeps a single tick subscription. The tick
// is run once by hand so the text is right at once; if a second or less remains, the cooldown ends
// and onEnd runs before this method returns.
void DungeonCooldownPanel::StartCooldown(int id, engine::Callback<> onEnd) {
    currId = id;
    onCooldownEndAction = onEnd;
    FrameUpdateEvent::OnSecondTick.Remove({this, &DungeonCooldownPanel::OnSecondTick});
    FrameUpdateEvent::OnSecondTick.Add({this, &DungeonCooldownPanel::OnSecondTick});
    running = true;
    Show();
    if (container) container->SetActive(true);
    OnSecondTick();
}

void DungeonCooldownPanel::OnSecondTick() {
    const float seconds = DungeonManager::GetCooldown(currId);
    if (timeText) timeText->SetText(TextFormater::SecondsFormaterSmart(seconds, true));
    // Ends at one second or less, not at zero: 1.4 seconds keeps counting, 1.0 ends now.
    if (seconds > 1) return;
    // Stopped before the callback, so a cooldown started from within it isn't switched off again.
    StopCooldown();
    onCooldownEndAction();
}

// Ends the display without running the end callback; only OnSecondTick does that.
void DungeonCooldownPanel::StopCooldown() {
    running = false;
    if (container) container->SetActive(false);
    FrameUpdateEvent::OnSecondTick.Remove({this, &DungeonCooldownPanel::OnSecondTick});
    Hide();
}

void DungeonCooldownPanel::Show() {
    // The animation is skipped while the panel or a parent is inactive; the countdown itself
    // doesn't depend on it.
    if (IsActive() && showWorldElements) showWorldElements->Show();
}

void DungeonCooldownPanel::Hide() {
    if (IsActive() && showWorldElements) showWorldElements->Hide();
}

void DungeonCooldownPanel::WhenDestroyed() {
    // A countdown may still be running, and its tick would otherwise call into a destroyed panel.
    FrameUpdateEvent::OnSecondTick.Remove({this, &DungeonCooldownPanel::OnSecondTick});
}

// The link.

void DungeonSyncComponent::Describe(engine::Type<DungeonSyncComponent>& type) {
    type.Field("Id", &DungeonSyncComponent::Id).Required();
    type.Field("dungeonLoader", &DungeonSyncComponent::dungeonLoader).Required();
    type.Field("dungeonArea", &DungeonSyncComponent::dungeonArea).Required();
}

// The link has to exist before the entrance's load handler runs, because OnStartDungeon there
// drops a start without a loader. If no entrance was present at this moment, StartDungeon finds
// this component later by its id.
void DungeonSyncComponent::WhenCreated() {
    DungeonManager::UpdateDungeonLoader(Id, dungeonLoader.Get(), dungeonArea.Get());
}

} // namespace game
