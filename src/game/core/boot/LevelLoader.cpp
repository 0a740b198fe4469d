#include "game/core/boot/LevelLoader.h"

#include "game/base/tiles/TilesManager.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/boot/LevelsManager.h"
#include "game/core/time/DelegateExtensions.h"
#include "game/units/spawn/SpawnZone.h"

namespace game {

void LevelLoader::LoadLevel() {
    ApplicationLoader::CallSaveEvent();
    const std::vector<engine::Scene*> loaded = engine::Scenes::Loaded();
    if (loaded.size() < 2) {
        LoadScene();
        return;
    }
    // The main scene is first; the level scene above it is the one that goes.
    engine::Scene& level = *loaded.at(1);
    DelegateExtensions::SafeInvoke(OnBeforeUnloadScene);
    SpawnZone::OnDestroyAllSpawns();
    engine::Scenes::Unload(level.Name());
    engine::Scenes::OnUnloaded.Remove(&LevelLoader::OnSceneUnloaded);
    engine::Scenes::OnUnloaded.Add(&LevelLoader::OnSceneUnloaded);
}

void LevelLoader::OnSceneUnloaded(std::string_view) {
    engine::Scenes::OnUnloaded.Remove(&LevelLoader::OnSceneUnloaded);
    LoadScene();
}

void LevelLoader::LoadScene() {
    engine::Scenes::OnLoaded.Remove(&LevelLoader::OnSceneLoaded);
    engine::Scenes::OnLoaded.Add(&LevelLoader::OnSceneLoaded);
    engine::Scenes::Load(LevelsManager::GetLevelSceneName(), engine::LoadMode::Additive);
}

void LevelLoader::OnSceneLoaded(engine::Scene&, engine::LoadMode) {
    engine::Scenes::OnLoaded.Remove(&LevelLoader::OnSceneLoaded);
    if (TilesManager* tiles = TilesManager::Instance()) tiles->Initialize();
}

} // namespace game
