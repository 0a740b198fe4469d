#include "game/core/boot/WorldManager.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "game/base/tiles/TilesManager.h"
#include "game/core/boot/StartUpTimer.h"
#include "game/core/time/DelayCallManager.h"
#include "game/core/time/DelegateExtensions.h"
#include "game/core/world/OptimizationCellManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/ui/windows/WindowManager.h"

namespace game {

ENGINE_REGISTER(WorldManager);

void WorldManager::Describe(engine::Type<WorldManager>& type) {
    type.Field("AvailableWorldPanelResources", &WorldManager::AvailableWorldPanelResources);
    type.Field("worldId", &WorldManager::worldId);
    type.Field("worldName", &WorldManager::worldName);
}

// Not cached: each world scene brings its own, and a stale one must never answer.
WorldManager* WorldManager::Instance() { return engine::FindAny<WorldManager>(); }

bool WorldManager::IsAvailablePanelResource(int resourceType) const {
    return std::find(AvailableWorldPanelResources.begin(), AvailableWorldPanelResources.end(), resourceType) !=
           AvailableWorldPanelResources.end();
}

void WorldManager::WhenCreated() {
    OnBeforeInitialization.Raise();
    HookTilesManager();
    WindowManager::OnCloseWindow.Add({this, &WorldManager::OnCloseWindow});
}

// The scene wakes object by object and the tiles manager may wake after this one; it reports its first pass a second
// after it starts, so looking again at the start is still in time.
void WorldManager::WhenStarted() { HookTilesManager(); }

void WorldManager::HookTilesManager() {
    if (tilesManager || isInitialization) return;
    tilesManager = engine::FindAny<TilesManager>(true);
    if (tilesManager) tilesManager->OnInitialize.Add({this, &WorldManager::OnFirstTilesManagerInitialize});
}

void WorldManager::WhenDestroyed() {
    if (tilesManager) tilesManager->OnInitialize.Remove({this, &WorldManager::OnFirstTilesManagerInitialize});
    WindowManager::OnCloseWindow.Remove({this, &WorldManager::OnCloseWindow});
}

void WorldManager::OnFirstTilesManagerInitialize() {
    // Once per world: a level reload through the bed initialises the tiles again but is not a new world.
    if (tilesManager) tilesManager->OnInitialize.Remove({this, &WorldManager::OnFirstTilesManagerInitialize});
    isInitialization = true;
    DelegateExtensions::SafeInvoke(OnInitialization);
    DelegateExtensions::SafeInvoke(OnAfterAllInitialization);
    StartUpTimer::BeginWait();
    DelayCallManager::DelayCall({this, &WorldManager::FinishLoading}, kLoadingWindowDelay);
}

void WorldManager::FinishLoading() {
    StartUpTimer::EndWait();
    WindowManager::CloseWindow(WindowType::LoadingWindow);
    if (PlayerBackPack* player = PlayerBackPack::GetPlayerBackPack())
        OptimizationCellManager::StartWork(&player->GetTransform(), true);
}

void WorldManager::OnCloseWindow(WindowType windowType) {
    if (windowType != WindowType::LoadingWindow) return;
    StartUpTimer::Playable();
    OnAfterLoadingWindowInitialization.Raise();
    WindowManager::OnCloseWindow.Remove({this, &WorldManager::OnCloseWindow});
}

} // namespace game
