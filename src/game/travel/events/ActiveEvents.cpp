/*
 * Runs one timed event from its ring to its prize. The ring's trigger drives the progress bar, the
 * full bar calls StartEventCountdown, the HUD panel's countdown calls StartEvent, and then either
 * activeEvent reports a win or a failure or the one-second tick runs the time out. The flag
 * isStart covers the countdown and the fight, while running covers the fight alone, and both
 * FinishEvent and FailedEvent do nothing once isStart is off, so the first end counts. The static
 * events tell ActiveEventsDropManager when to gather loot, which OnTakeWeapon pays out after a
 * win. Initialize must run first, because it loads the record and wires these callbacks.
 */
#include "game/travel/events/ActiveEvents.h"

#include <cmath>
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/loot/DropObjectManager.h"
#include "game/base/tiles/TileUnitSaveKey.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/core/time/UnixTime.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/EquipmentData.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/player/zones/PlayerActionWithProgressBar.h"
#include "game/travel/events/ActiveEventKillThemAll.h"
#include "game/travel/events/ActiveEventReward.h"
#include "game/travel/events/ActiveEventsDropManager.h"
#include "game/travel/events/ActiveEventsPanel.h"
#include "game/ui/hud/HUDComponent.h"

namespace game {

ENGINE_REGISTER(ActiveEventSave);
ENGINE_REGISTER(ActiveEvents);

namespace {

constexpr float kLootLifeTime = 2;
constexpr float kLootTakeDelay = 1.5f;

} // namespace

void ActiveEventSave::Describe(engine::Type<ActiveEventSave>& type) {
    type.Field("Complete", &ActiveEventSave::Complete);
    type.Field("TakeDrop", &ActiveEventSave::TakeDrop);
    type.Field("CooldownStartTime", &ActiveEventSave::CooldownStartTime);
}

void ActiveEvents::Describe(engine::Type<ActiveEvents>& type) {
    type.Field("UnitId", &ActiveEvents::unitId);
    type.Field("IsUniqueIdByWorld", &ActiveEvents::isUniqueIdByWorld);
    type.Field("TileUnitType", &ActiveEvents::tileUnitType);
    type.Field("actionProgressBar", &ActiveEvents::actionProgressBar).Required();
    type.Field("activeZonePlayerTrigger", &ActiveEvents::activeZonePlayerTrigger).Required();
    type.Field("view", &ActiveEvents::view);
    type.Field("activeEvent", &ActiveEvents::activeEvent).Required();
    type.Field("reward", &ActiveEvents::reward);
    type.Field("cooldownPanel", &ActiveEvents::cooldownPanel);
    type.Field("cooldown", &ActiveEvents::cooldown);
    type.Field("eventTime", &ActiveEvents::eventTime);
    type.Action("StartEventCountdown", &ActiveEvents::StartEventCountdown);
}

// Looks the panel up on the HUD when first needed and keeps it; while none is found, each call
// tries again. The result can be null, so callers check it.
ActiveEventsPanel* ActiveEvents::Panel() {
    if (panel) return panel.Get();
    HUDComponent* hud = HUDComponent::Instance();
    engine::Object* holder = hud ? hud->activeEventsPanel.Get() : nullptr;
    if (ActiveEventsPanel* found = holder ? holder->Get<ActiveEventsPanel>() : nullptr) panel = *found;
    return panel.Get();
}

// A record that cannot be what the game wrote (or a start time that is no time) loads as absent: the event is
// ready again, and the rest of the save is kept.
void ActiveEvents::Initialize() {
    const SaveKeyPair key = TileUnitSaveKey::GetSaveKey(*this, ActiveEventSave::SaveKey);
    save = SaveLoadDataManager::LoadValue<ActiveEventSave>(key);
    if (!std::isfinite(save.CooldownStartTime) || save.CooldownStartTime < 0) save = {};
    loaded = true;
    // Removing first leaves a single subscription if Initialize runs again. It comes before the
    // early returns below, because an event already won still has to save TakeDrop when its prize
    // is taken.
    ApplicationLoader::SaveEvent.Remove({this, &ActiveEvents::Save});
    ApplicationLoader::SaveEvent.Add({this, &ActiveEvents::Save});
    // A won event wires neither ring nor fight. With its prize taken the whole object is switched
    // off; with the prize still waiting, only the look is hidden and the container opens again.
    if (save.Complete) {
        if (save.TakeDrop) {
            GetObject().SetActive(false);
            return;
        }
        if (view) view->SetActive(false);
        if (reward) {
            reward->Init({this, &ActiveEvents::OnTakeWeapon});
            reward->StartOpenContainer();
        }
        return;
    }
    if (actionProgressBar)
        actionProgressBar->Initialization({this, &ActiveEvents::StartEventCountdown}, {this, &ActiveEvents::CanStart},
                                          0);
    if (activeZonePlayerTrigger) {
        activeZonePlayerTrigger->Initialization({this, &ActiveEvents::OnZoneEnter}, {this, &ActiveEvents::OnZoneExit});
        activeZonePlayerTrigger->Activate();
    }
    if (activeEvent) activeEvent->Init({this, &ActiveEvents::FinishEvent}, {this, &ActiveEvents::FailedEvent});
    if (ActiveEventsPanel* hud = Panel()) hud->Init({this, &ActiveEvents::StartEvent});
    if (reward) reward->Init({this, &ActiveEvents::OnTakeWeapon});
    // Resumes a cooldown from the saved start. With a start of 1000, a cooldown of 600 and a clock
    // at 1300, the panel shows 300 seconds; at 2000 it shows 0, and its first tick calls
    // OnCooldownEnd. The ring is already active by now, so it is isCooldown, read by CanStart,
    // that holds the event back.
    if (cooldown != 0 && save.CooldownStartTime != 0) {
        isCooldown = true;
        if (cooldownPanel)
            cooldownPanel->StartCooldown(save.CooldownStartTime, cooldown, {this, &ActiveEvents::OnCooldownEnd});
    }
    OnInitialization.RaiseGuarded();
}

// Only ever narrows the answer: a false that comes in stays false.
void ActiveEvents::CanStart(bool& can) { can = can && !isStart && !isCooldown && !save.Complete; }

void ActiveEvents::OnZoneEnter() {
    if (actionProgressBar) actionProgressBar->StartAction();
}

void ActiveEvents::OnZoneExit() {
    if (actionProgressBar) actionProgressBar->StopAction();
}

void ActiveEvents::StartEventCountdown() {
    // Describe also offers this method as an action, so it checks the conditions of CanStart for
    // itself.
    if (isStart || isCooldown || save.Complete) return;
    isStart = true;
    // Loot of an earlier event must not pay a win that comes inside this countdown.
    ActiveEventsDropManager::ClearLoot();
    if (ActiveEventsPanel* hud = Panel()) {
        // The panel is shared and keeps one start action, so this event claims it again in case
        // another one has called Init since.
        hud->Init({this, &ActiveEvents::StartEvent});
        hud->StartEvent();
    }
    if (activeEvent) activeEvent->Prepare();
}

void ActiveEvents::StartEvent() {
    // Without isStart the event has ended during the countdown; with running the fight is already
    // on, and starting again would refill the time.
    if (!isStart || running) return;
    running = true;
    leftTime = eventTime;
    // Shows the full time at once instead of leaving the old text until the first tick.
    if (ActiveEventsPanel* hud = Panel()) hud->UpdateTimer(leftTime);
    if (activeEvent) activeEvent->StartWork();
    OnStartEvent.RaiseGuarded();
    SendAnalytics("Start");
    if (!ticking) FrameUpdateEvent::OnSecondTick.Add({this, &ActiveEvents::OnSecondTick});
    ticking = true;
}

// Counts ticks rather than reading a clock: with eventTime at 180 the first tick shows 179 and the
// 180th fails the event. The clamp matters for fractional times, where 2.5 would end on -0.5.
void ActiveEvents::OnSecondTick() {
    leftTime -= 1;
    if (ActiveEventsPanel* hud = Panel()) hud->UpdateTimer(std::max(leftTime, 0.0f));
    if (leftTime <= 0 && isStart) FailedEvent();
}

void ActiveEvents::FinishEvent() {
    if (!isStart) return;
    if (ticking) FrameUpdateEvent::OnSecondTick.Remove({this, &ActiveEvents::OnSecondTick});
    ticking = false;
    // The flags go down before StopWork and the other calls, so an end reported from inside one of
    // them returns at the guard above instead of ending the event twice.
    isStart = false;
    running = false;
    // Changes the record in memory only; it is written when SaveEvent next calls Save.
    save.Complete = true;
    if (activeEvent) activeEvent->StopWork();
    if (activeZonePlayerTrigger) activeZonePlayerTrigger->Deactivate();
    if (view) view->SetActive(false);
    if (ActiveEventsPanel* hud = Panel()) hud->FinishEvent();
    if (reward) reward->StartOpenContainer();
    OnFinishEvent.RaiseGuarded();
    SendAnalytics("Finish");
}

// Mirrors FinishEvent, but leaves Complete false and the world look visible, so the event can be
// tried again. After a cooldown, OnCooldownEnd switches the ring back on.
void ActiveEvents::FailedEvent() {
    if (!isStart) return;
    if (ticking) FrameUpdateEvent::OnSecondTick.Remove({this, &ActiveEvents::OnSecondTick});
    ticking = false;
    isStart = false;
    running = false;
    if (activeEvent) activeEvent->StopWork();
    if (activeZonePlayerTrigger) activeZonePlayerTrigger->Deactivate();
    if (ActiveEventsPanel* hud = Panel()) hud->FailedEvent();
    if (cooldown != 0) {
        isCooldown = true;
        // The panel gets the same start time that is saved, so the wait shown now and the one
        // resumed after a load agree.
        save.CooldownStartTime = UnixTime::TimeSecondsUtc();
        if (cooldownPanel)
            cooldownPanel->StartCooldown(save.CooldownStartTime, cooldown, {this, &ActiveEvents::OnCooldownEnd});
    }
    OnFailedEvent.RaiseGuarded();
    SendAnalytics("Failed");
}

void ActiveEvents::OnCooldownEnd() {
    isCooldown = false;
    // Zero means no cooldown runs, so the next Initialize does not resume this one.
    save.CooldownStartTime = 0;
    if (cooldownPanel) cooldownPanel->StopCooldown();
    if (activeZonePlayerTrigger) activeZonePlayerTrigger->Activate();
}

// Every copy the ordinary drops would have granted is granted: equipment goes to the bag by its count, and the
// pieces that show it then grant nothing more; resources are counted as the hero picks their pieces up.
void ActiveEvents::OnTakeWeapon() {
    // From the next save on, this makes Initialize switch the whole event off instead of opening
    // the container again.
    save.TakeDrop = true;
    const engine::Vec3 at = GetTransform().Position();
    DropObjectData data;
    data.DropAddOnlyWhenTake = true;
    data.DropPack = true;
    data.DropPackCountEqualsCount = true;
    data.LifeTime = kLootLifeTime;
    data.TakeDelay = kLootTakeDelay;
    data.AutoTake = true;
    for (const auto& [id, count] : ActiveEventsDropManager::GetFinishLoot()) {
        if (EntitiesDataManager::FindComponent<EquipmentTypeComponent>(id)) {
            InventoryManager::AddRange(id, count);
            DropObjectManager::SpawnDropObject(id, at, kLootLifeTime, true, count, false, true, 0, true, {},
                                               engine::Color(0, 0, 0, 0));
            continue;
        }
        DropObjectManager::SpawnDropObject(id, count, at, data, 0, nullptr);
    }
    // Emptied only after the loop, which walks the live map by reference. A second call would then
    // find nothing of this loot left to grant.
    ActiveEventsDropManager::ClearLoot();
}

void ActiveEvents::Save() {
    // While the tile is in any state but open, nothing is written and the stored record stays as
    // it was. An event without a tile does save.
    if (const Tile* tile = parentTile.Get(); tile && tile->State != TileState::Open) return;
    SaveLoadDataManager::SaveValue(TileUnitSaveKey::GetSaveKey(*this, ActiveEventSave::SaveKey), save);
}

void ActiveEvents::SendAnalytics(const char* action) {
    Tile* tile = parentTile.Get();
    const std::string tileId = tile ? std::to_string(tile->GetTileId()) : std::string();
    // Unit 3 on tile 12 is sent with the UId "12_3", and without a tile with "_3".
    Analytics::CustomEvent("ActiveEvent",
                           {{"Action", action}, {"Id", unitId}, {"UId", tileId + "_" + std::to_string(unitId)}});
}

// A station unloaded under a running event ends it as failed, without a cooldown: the HUD lets go of it and the
// enemies' drops are no longer held back.
void ActiveEvents::WhenDestroyed() {
    ApplicationLoader::SaveEvent.Remove({this, &ActiveEvents::Save});
    if (ticking) FrameUpdateEvent::OnSecondTick.Remove({this, &ActiveEvents::OnSecondTick});
    ticking = false;
    if (!isStart) return;
    isStart = false;
    running = false;
    if (activeEvent) activeEvent->StopWork();
    // Takes the panel already found instead of calling Panel(), so teardown does not search the
    // HUD. Abort hides everything at once, with no failure text.
    if (ActiveEventsPanel* hud = panel.Get()) hud->Abort();
    OnFailedEvent.RaiseGuarded();
}

} // namespace game
