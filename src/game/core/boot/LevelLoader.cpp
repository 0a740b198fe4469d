#include "game/core/boot/LevelLoader.h"

#include <string>
#include <vector>

#include "game/base/tiles/TilesManager.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/boot/LevelsManager.h"
#include "game/core/time/DelegateExtensions.h"
#include "game/travel/TravelManager.h"
#include "game/units/spawn/SpawnZone.h"

namespace game {

namespace {

// The additive scenes still going away before the next station may come.
std::vector<std::string>* unloading = nullptr;

std::vector<std::string>& Unloading() {
    if (!unloading) unloading = new std::vector<std::string>();
    return *unloading;
}

} // namespace

// Every additive scene goes, the station and any dungeon scene alike, each by its own name: a dungeon stays
// loaded after a visit, and taking "the scene above the main one" would unload it and leave two stations.
void LevelLoader::LoadLevel() {
    ApplicationLoader::CallSaveEvent();
    // A world without stations is whole in its main scene, whose tiles manager has started on its own.
    if (!TravelManager::HasStations(TravelManager::GetCurrentWorld())) return;
    const std::vector<engine::Scene*> loaded = engine::Scenes::Loaded();
    if (loaded.size() < 2) {
        LoadScene();
        return;
    }
    DelegateExtensions::SafeInvoke(OnBeforeUnloadScene);
    SpawnZone::OnDestroyAllSpawns();
    std::vector<std::string>& pending = Unloading();
    pending.clear();
    // The main scene is first; everything above it is additive.
    for (std::size_t i = 1; i < loaded.size(); ++i) pending.push_back(loaded.at(i)->Name());
    engine::Scenes::OnUnloaded.Remove(&LevelLoader::OnSceneUnloaded);
    engine::Scenes::OnUnloaded.Add(&LevelLoader::OnSceneUnloaded);
    for (const std::string& name : std::vector<std::string>(pending)) engine::Scenes::Unload(name);
}

void LevelLoader::OnSceneUnloaded(std::string_view scene) {
    std::vector<std::string>& pending = Unloading();
    std::erase(pending, std::string(scene));
    if (!pending.empty()) return;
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

void LevelLoader::ResetForTests() {
    engine::Scenes::OnUnloaded.Remove(&LevelLoader::OnSceneUnloaded);
    engine::Scenes::OnLoaded.Remove(&LevelLoader::OnSceneLoaded);
    Unloading().clear();
}

} // namespace game
