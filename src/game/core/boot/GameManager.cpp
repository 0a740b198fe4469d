#include "game/core/boot/GameManager.h"

#include <string>

#include "engine/platform/Platform.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/boot/LevelLoader.h"
#include "game/core/boot/LevelsManager.h"
#include "game/core/boot/StartUpTimer.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/DelayCallManager.h"
#include "game/core/time/PauseManager.h"
#include "game/core/time/UnixTime.h"
#include "game/travel/TravelManager.h"
#include "game/ui/windows/LoadingWindow.h"

namespace game {
namespace {

// The loading window stays up at least this many of its 3 s bar refills on the first load.
constexpr int kFirstLoadMinimumCycles = 4;
// Real seconds from a single scene load to the level flow: world travel pauses game time before loading.
constexpr float kAfterLoadDelay = 0.1f;

struct State {
    std::optional<LevelResult> levelResult;
    double levelStartTime = 0;
    bool isGameStarted = false;
    bool isLoaded = false;
    // The single scene being loaded: the boot scene's own load completes after its loader asked for the next.
    std::string awaitedScene;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

void LoadSingle(const std::string& name, engine::Callback<engine::Scene&, engine::LoadMode> handler) {
    // A world's single load opens its main scene, which is named apart from the load.
    S().awaitedScene = engine::Scenes::Resolve(name, engine::LoadMode::Single);
    engine::Scenes::OnLoaded.Remove(handler);
    engine::Scenes::OnLoaded.Add(handler);
}

} // namespace

ENGINE_REGISTER(LevelResult);

void LevelResult::Describe(engine::Type<LevelResult>& type) {
    type.Field("Version", &LevelResult::Version);
    type.Field("Level", &LevelResult::Level);
    type.Field("LevelTime", &LevelResult::LevelTime);
    type.Field("ReceiveDollars", &LevelResult::ReceiveDollars);
    type.Field("LevelName", &LevelResult::LevelName);
    type.Field("LevelNameIndex", &LevelResult::LevelNameIndex);
    type.Field("IsComplete", &LevelResult::IsComplete);
    type.Field("NextLevelBonus", &LevelResult::NextLevelBonus);
    type.Field("FPS_avg", &LevelResult::FPS_avg);
    type.Field("FPS_perc1", &LevelResult::FPS_perc1);
    type.Field("FPS_perc5", &LevelResult::FPS_perc5);
}

bool GameManager::IsGameStarted() { return S().isGameStarted; }

void GameManager::PrepareLevel(bool needLoadScene) {
    if (!S().isLoaded) LoadSave();
    OnBeforeSceneLoad.Raise(LevelsManager::CurrentLevel());
    if (!needLoadScene) {
        Initialize();
        return;
    }
    // The saved world's main scene: a restart wakes the hero where he last travelled to.
    const std::string world = "Level" + std::to_string(TravelManager::GetCurrentSceneId());
    LoadSingle(world, &GameManager::OnSceneLoaded);
    engine::SceneOperation& operation = engine::Scenes::Load(world, engine::LoadMode::Single);
    LoadingWindow::OpenWindowData(operation, kFirstLoadMinimumCycles);
}

void GameManager::OnSceneLoaded(engine::Scene& scene, engine::LoadMode mode) {
    if (mode != engine::LoadMode::Single || scene.Name() != S().awaitedScene) return;
    S().awaitedScene.clear();
    StartUpTimer::BeginWait();
    DelayCallManager::DelayCall(&GameManager::Initialize, kAfterLoadDelay, false);
}

void GameManager::Initialize() {
    StartUpTimer::EndWait();
    LevelLoader::LoadLevel();
    WorldId = TravelManager::GetCurrentSceneId();
    PauseManager::Unpause();
    engine::Scenes::OnLoaded.Remove(&GameManager::OnSceneLoaded);
    TravelManager::TravelEnd();
}

void GameManager::LoadScene(int worldId) {
    // The travel service routes each world's load to that world's main scene.
    TravelManager::Initialization();
    // Every travel saves first, the first one included: the old world's components leave the save event when
    // they are destroyed, and what was bought there since the last save would be lost.
    ApplicationLoader::CallSaveEvent();
    PauseManager::Pause();
    const std::string world = "Level" + std::to_string(worldId);
    LoadSingle(world, &GameManager::OnSceneLoaded);
    engine::Scenes::Load(world, engine::LoadMode::Single);
}

void GameManager::OnEndLoadingGame() { OnEndLoadingGameAction.Raise(); }

void GameManager::OnTap() {
    State& s = S();
    s.levelStartTime = UnixTime::TimeSeconds();
    OnStartLevel.Raise(LevelsManager::CurrentLevel());
    s.isGameStarted = true;
}

void GameManager::FinishLevel() {
    State& s = S();
    s.isGameStarted = false;
    OnFinishLevel.Raise(LevelsManager::CurrentLevel());
    LevelResult result;
    result.Version = engine::Device::ApplicationVersion();
    result.Level = LevelsManager::CurrentLevel();
    result.LevelName = LevelsManager::GetMainSceneName();
    result.IsComplete = true;
    result.LevelNameIndex = LevelsManager::GetLevelNameIndex();
    result.LevelTime = int(UnixTime::TimeSeconds() - s.levelStartTime);
    s.levelResult = result;
    OnLevelResultReady.Raise(*s.levelResult);
}

const std::optional<LevelResult>& GameManager::GetLevelResult() { return S().levelResult; }

void GameManager::Save() { SaveLoadDataManager::SaveValue(LevelResult::SaveKey, S().levelResult); }

void GameManager::LoadSave() {
    State& s = S();
    s.isLoaded = true;
    ApplicationLoader::SaveEvent.Add(&GameManager::Save);
    s.levelResult.reset();
    const std::optional<LevelResult> stored = SaveLoadDataManager::TryLoadValue<LevelResult>(LevelResult::SaveKey);
    if (!stored || stored->Version != engine::Device::ApplicationVersion()) return;
    // A result belongs to the level just played; any other is stale.
    if (LevelsManager::CurrentLevel() == stored->Level + 1) s.levelResult = stored;
}

void GameManager::ResetForTests() {
    engine::Scenes::OnLoaded.Remove(&GameManager::OnSceneLoaded);
    ApplicationLoader::SaveEvent.Remove(&GameManager::Save);
    delete state;
    state = nullptr;
    WorldId = 0;
    BonusLevelType = BonusLevelType::None;
}

} // namespace game
