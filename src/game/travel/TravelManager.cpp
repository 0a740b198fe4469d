#include "game/travel/TravelManager.h"

#include <array>

#include "engine/reflect/Type.h"
#include "engine/scene/Scene.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/boot/GameManager.h"
#include "game/core/boot/LevelsManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/DelayCallManager.h"
#include "game/ui/windows/WindowManager.h"

namespace game {
namespace {

/// One travellable world: the scene that holds it, and whether stations are loaded over it.
struct WorldScene {
    WorldName world;
    std::string_view mainScene;
    bool stations;
};

// The rail country is played station by station over the main scene; the Far Island is whole in its own.
constexpr std::string_view kFarIslandScene = "FarIsland";
constexpr std::array<WorldScene, 2> kWorldScenes = {{
    {WorldName::Level0, {}, true},
    {WorldName::Level1, kFarIslandScene, false},
}};

std::vector<WorldName> ListedWorlds() {
    std::vector<WorldName> names;
    for (const WorldScene& entry : kWorldScenes) names.push_back(entry.world);
    return names;
}

struct State {
    TravelSave save;
    WorldName currentWorldName = WorldName::Level0;
    std::vector<WorldName> worldNames = ListedWorlds();
};

State* state = nullptr;

void Start();

State& S() {
    if (!state) {
        // Flag first, then load: loading reaches back into this service.
        state = new State();
        Start();
    }
    return *state;
}

void Start() {
    ApplicationLoader::SaveEvent.Add(&TravelManager::Save);
    TravelManager::LoadSave();
    for (WorldName world : TravelManager::WorldNames())
        engine::Scenes::RouteSingle(TravelManager::GetSceneName(world), TravelManager::GetMainSceneName(world));
}

const WorldScene* Find(WorldName world) {
    for (const WorldScene& entry : kWorldScenes)
        if (entry.world == world) return &entry;
    return nullptr;
}

} // namespace

ENGINE_REGISTER(TravelSave);

void TravelSave::Describe(engine::Type<TravelSave>& type) { type.Field("worldName", &TravelSave::worldName); }

void TravelManager::Initialization() { static_cast<void>(S()); }

void TravelManager::LoadSave() {
    State& s = S();
    const std::optional<TravelSave> stored = SaveLoadDataManager::TryLoadValue<TravelSave>(TravelSave::SaveKey);
    // A record naming no world the hero can be in is as good as none: he wakes in the first world.
    const bool usable =
        stored && ContainsWorld(WorldName(stored->worldName)) && IsOpenWorld(WorldName(stored->worldName));
    s.save = usable ? *stored : TravelSave{};
    s.currentWorldName = WorldName(s.save.worldName);
    if (!usable) Save();
}

void TravelManager::Save() { SaveLoadDataManager::SaveValue(TravelSave::SaveKey, S().save); }

void TravelManager::ResetForTests() {
    ApplicationLoader::SaveEvent.Remove(&TravelManager::Save);
    delete state;
    state = nullptr;
}

const std::vector<WorldName>& TravelManager::WorldNames() { return S().worldNames; }

int TravelManager::GetCurrentSceneId() { return GetSceneId(S().currentWorldName); }

WorldName TravelManager::GetCurrentWorld() { return S().currentWorldName; }

std::string TravelManager::GetSceneName(WorldName world) {
    return ContainsWorld(world) ? "Level" + std::to_string(int(world)) : std::string();
}

// Read from the table, not the state, so that asking about a scene never starts the service.
int TravelManager::GetSceneId(WorldName world) {
    for (std::size_t i = 0; i < kWorldScenes.size(); ++i)
        if (kWorldScenes[i].world == world) return int(i);
    return -1;
}

bool TravelManager::ContainsWorld(WorldName world) { return GetSceneId(world) >= 0; }

bool TravelManager::IsOpenWorld(WorldName world) {
    return world != WorldName::Level2 && world != WorldName::Level3 && world != WorldName::Level4;
}

std::string TravelManager::GetMainSceneName(WorldName world) {
    const WorldScene* entry = Find(world);
    if (!entry) return {};
    return entry->mainScene.empty() ? LevelsManager::GetMainSceneName() : std::string(entry->mainScene);
}

bool TravelManager::HasStations(WorldName world) {
    const WorldScene* entry = Find(world);
    return entry && entry->stations;
}

std::optional<WorldName> TravelManager::WorldOfMainScene(std::string_view sceneName) {
    for (const WorldScene& entry : kWorldScenes)
        if (GetMainSceneName(entry.world) == sceneName) return entry.world;
    return std::nullopt;
}

void TravelManager::TravelStart(WorldName world) {
    if (world == GetCurrentWorld() || !ContainsWorld(world) || !IsOpenWorld(world)) return;
    WindowManager::OpenWindow(WindowType::LoadingWindow);
    OnTravelStart.RaiseGuarded();
    // Belongs to no one: the delayed-call service that runs it is destroyed on the way, and the load must still go.
    DelayCallManager::DelayCall(engine::Unowned([world] { Travel(world); }), DelayForLoadingWindow);
}

void TravelManager::Travel(WorldName world) {
    // Whatever else was waiting belongs to the world being left.
    DelayCallManager::StopAll();
    const int sceneId = GetSceneId(world);
    GameManager::LoadScene(sceneId);
    Analytics::Travel(sceneId);
    State& s = S();
    s.save.worldName = int(world);
    s.currentWorldName = world;
}

void TravelManager::TravelEnd() { OnTravelEnd.Raise(); }

} // namespace game
