/*
 * Takes the hero from the station's entrance zone into a dungeon level and out again. The zone
 * opens the window, whose choice reaches StartDungeon; that either starts at once or loads the
 * scene additively and starts when loading completes. The start depends on dungeonLoader, which
 * UpdateLoader links from the dungeon's scene. The boss's fall leads through CompleteDungeon to
 * FinishDungeon, and both ways out lead to OnExitDungeon. DungeonManager is told of each step, and
 * the map marker gives way to the cooldown panel while a cooldown runs.
 */
#include "game/travel/dungeons/DungeonBase.h"

#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/registry/IDComponent.h"
#include "game/player/checkpoints/CheckPoint.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/player/zones/PlayerActionWithProgressBar.h"
#include "game/quests/events/QuestTarget.h"
#include "game/travel/areas/DungeonArea.h"
#include "game/travel/areas/DungeonTeleport.h"
#include "game/travel/dungeons/DungeonChestReward.h"
#include "game/travel/dungeons/DungeonLoader.h"
#include "game/travel/dungeons/DungeonManager.h"
#include "game/travel/dungeons/DungeonWindow.h"
#include "game/ui/markers/TargetLocationDataManager.h"
#include "game/ui/markers/TargetLocationManager.h"
#include "game/ui/windows/LoadingWindow.h"

namespace game {

ENGINE_REGISTER(DungeonBase);
ENGINE_REGISTER(DungeonDefault);
ENGINE_REGISTER(DungeonExit);

void DungeonBase::Describe(engine::Type<DungeonBase>& type) {
    type.Field("UnitId", &DungeonBase::unitId);
    type.Field("IsUniqueIdByWorld", &DungeonBase::isUniqueIdByWorld);
    type.Field("TileUnitType", &DungeonBase::tileUnitType);
    type.Field("cooldownPanel", &DungeonBase::cooldownPanel);
    type.Field("Enter", &DungeonBase::enter).Required();
    type.Field("Exit", &DungeonBase::exit);
    type.Field("NearTheDungeon", &DungeonBase::nearTheDungeon).Required();
    type.Field("playerTrigger", &DungeonBase::playerTrigger).Required();
    type.Field("dungeonEnter", &DungeonBase::dungeonEnter).Required();
    type.Field("dungeonExit", &DungeonBase::dungeonExit).Required();
    type.Field("dungeonLoader", &DungeonBase::dungeonLoader);
    type.Field("DungeonArea", &DungeonBase::dungeonArea);
    type.Field("worldGate", &DungeonBase::worldGate);
    type.Field("SceneName", &DungeonBase::sceneName).Required();
    type.Field("questTarget", &DungeonBase::questTarget);
    type.Field("dungeonCheckPoints", &DungeonBase::dungeonCheckPoints);
}

void DungeonDefault::Describe(engine::Type<DungeonDefault>& type) { type.Base<DungeonBase>(); }

void DungeonExit::Describe(engine::Type<DungeonExit>& type) {
    type.Field("actionController", &DungeonExit::actionController);
}

// The cast only serves to hand GetID a mutable object pointer from a const method.
int DungeonBase::Id() const { return GetID(&const_cast<DungeonBase*>(this)->GetObject()); }

// Dungeon id 12 gives "Dungeon12"; creating and destroying the marker must use this same string.
std::string DungeonBase::MarkerId() const { return kMarkerPrefix + std::to_string(Id()); }

bool DungeonBase::IsCompleteSelectedLevel() const { return DungeonManager::IsDungeonCompleteSelectedLevel(Id()); }

// Both ways out share one handler. The inner zones are placed here only if a loader is already
// linked; otherwise UpdateLoader places them later. The cooldown check comes last and picks up a
// cooldown that is still running.
void DungeonBase::Initialize() {
    if (ActiveZonePlayerTrigger* zone = playerTrigger.Get()) {
        zone->Initialization({this, &DungeonBase::OnZoneEnter}, {this, &DungeonBase::OnZoneExit});
        zone->Activate();
    }
    if (DungeonExit* way = dungeonEnter.Get()) way->Init({this, &DungeonBase::OnExitDungeon});
    if (DungeonExit* way = dungeonExit.Get()) way->Init({this, &DungeonBase::OnExitDungeon});
    if (dungeonLoader) PlaceInnerZones();
    CheckDungeonCooldown();
}

// The marker was created with a pointer to this object, so it must not outlive it.
void DungeonBase::WhenDestroyed() { DestroyTargetLocation(); }

void DungeonBase::OnZoneEnter() { DungeonWindow::OpenWindowData(Id(), {this, &DungeonBase::StartDungeon}); }

void DungeonBase::OnZoneExit() {
    // Hides the display only; the panel keeps its tick subscription and goes on counting.
    if (DungeonCooldownPanel* panel = cooldownPanel.Get()) panel->Hide();
    // A window opened by a zone goes when the hero walks out of it.
    DungeonWindow::CloseIfOpen();
}

void DungeonBase::StartDungeon(int level) {
    // Permission is asked here only, not again when the scene has finished loading.
    if (!DungeonManager::CanEnterDungeon(Id(), level)) return;
    if (engine::Scenes::IsLoaded(sceneName)) {
        // A scene that was already loaded when this entrance came (a station rebuilt beside it) linked itself to
        // nobody; it is asked again.
        if (!dungeonLoader)
            for (DungeonSyncComponent* sync : engine::FindAll<DungeonSyncComponent>(true))
                if (sync->GetId() == Id()) UpdateLoader(sync->dungeonLoader.Get(), sync->dungeonArea.Get());
        OnStartDungeon(level);
        return;
    }
    // A second press while the scene is still on its way would load it twice.
    if (pendingLevel >= 0) return;
    // OnSceneLoaded receives just the operation, so the level waits here. Minus one means no load
    // is pending, which leaves 0 usable as a level.
    pendingLevel = level;
    engine::SceneOperation& load = engine::Scenes::Load(sceneName, engine::LoadMode::Additive);
    load.OnCompleted.Add({this, &DungeonBase::OnSceneLoaded});
    LoadingWindow::OpenWindowData(load, 1);
}

void DungeonBase::OnSceneLoaded(engine::SceneOperation&) {
    const int level = pendingLevel;
    // Cleared before the start so a later press isn't taken for a repeat. With level 3 pending,
    // the local keeps 3, the field returns to -1 and OnStartDungeon gets 3.
    pendingLevel = -1;
    if (level >= 0) OnStartDungeon(level);
}

void DungeonBase::OnStartDungeon(int level) {
    // Without a linked loader there is nowhere to send the hero, so the start is dropped and the
    // last run's level and result stay.
    if (!dungeonLoader) return;
    currLevel = level;
    result = false;
    // The exit is open from the start on a level already beaten; otherwise it stays off until
    // FinishDungeon.
    if (engine::Object* way = exit.Get()) way->SetActive(IsCompleteSelectedLevel());
    DungeonManager::StartDungeon(Id(), currLevel);
    DestroyTargetLocation();
}

// The exit opens whatever the result, so a lost run can be left too. The cooldown is checked after
// the manager has taken in the finish, so one begun by it is noticed.
void DungeonBase::FinishDungeon(bool won) {
    if (engine::Object* way = exit.Get()) way->SetActive(true);
    result = won;
    DungeonManager::FinishDungeon(Id(), currLevel, result);
    CheckDungeonCooldown();
}

void DungeonBase::CompleteDungeon(Health&) {}

void DungeonDefault::CompleteDungeon(Health&) {
    // Once the selected level counts as complete, a further boss death doesn't finish it again.
    if (!IsCompleteSelectedLevel()) FinishDungeon(true);
}

void DungeonBase::OnExitDungeon() {
    CheckDungeonCooldown();
    DungeonManager::ExitDungeon(Id());
}

// With no cooldown the marker is left as it is. Otherwise it goes, and the panel brings it back
// through the callback when the time is up. Repeated calls are fine, as StartCooldown replaces its
// own subscription.
void DungeonBase::CheckDungeonCooldown() {
    if (!DungeonManager::HasCooldown(Id())) return;
    DestroyTargetLocation();
    if (DungeonCooldownPanel* panel = cooldownPanel.Get())
        panel->StartCooldown(Id(), {this, &DungeonBase::CreateTargetLocation});
}

// In this class it runs only as the cooldown's end callback.
void DungeonBase::CreateTargetLocation() {
    TargetLocationManager::CreateItem(MarkerId(), TargetLocationType::Dungeon, &GetObject());
}

void DungeonBase::DestroyTargetLocation() { TargetLocationManager::DestroyItem(MarkerId()); }

// The members are set first because PlaceInnerZones reads the loader from them. Checkpoints take
// the dungeon's id here, which ties them to this dungeon.
void DungeonBase::UpdateLoader(DungeonLoader* loader, DungeonArea* area) {
    dungeonLoader = loader;
    dungeonArea = area;
    if (QuestTarget* target = questTarget.Get()) target->UpdateDungeonArea(area);
    for (const engine::Ref<CheckPoint>& point : dungeonCheckPoints)
        if (CheckPoint* inside = point.Get()) inside->DungeonArea = Id();
    PlaceInnerZones();
    // Units pass between the station and the dungeon by the gate at the mine's mouth and the way out inside.
    DungeonTeleport* gate = worldGate.Get();
    DungeonTeleport* inside = area ? area->exit.Get() : nullptr;
    // Linked only when both ends exist. Each end gets the other as its partner; the station's gate
    // also gets the dungeon area, the inner one a null area.
    if (gate && inside) {
        area->enter = gate;
        gate->Initialization(area, inside);
        inside->Initialization(nullptr, gate);
    }
}

// Each way is placed on its own, so a missing point leaves just that one where it was. Running it
// again merely sets the same positions.
void DungeonBase::PlaceInnerZones() {
    DungeonLoader* loader = dungeonLoader.Get();
    if (!loader) return;
    // The way back waits switched off by the mine's mouth until the dungeon is there to hold it.
    if (DungeonExit* way = dungeonEnter.Get(); way && loader->EnterPoint()) {
        way->GetTransform().SetPosition(loader->EnterPoint()->GetTransform().Position());
        // Switched on only after the move, so it is never active at its waiting place beside the
        // entrance.
        way->GetObject().SetActive(true);
    }
    if (DungeonExit* way = dungeonExit.Get(); way && loader->ExitPoint())
        way->GetTransform().SetPosition(loader->ExitPoint()->GetTransform().Position());
}

// A controller set in the scene data wins over the one found on this object. Only the last
// callback is given; with no controller at all the way out does nothing.
void DungeonExit::Init(engine::Callback<> action) {
    if (!actionController) actionController = Get<PlayerActionWithProgressBarController>();
    if (PlayerActionWithProgressBarController* controller = actionController.Get())
        controller->Initialization({}, {}, 0, action);
}

} // namespace game
