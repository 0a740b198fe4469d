#include "game/travel/train/TrainBaseManager.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/travel/train/Carriage.h"

namespace game {

ENGINE_REGISTER(TrainBaseSave);

void TrainBaseSave::Describe(engine::Type<TrainBaseSave>& type) { type.Field("Level", &TrainBaseSave::Level); }

namespace {

struct State {
    TrainBaseSave save;
    bool isInitialized = false;
    bool carriagesCollected = false;
    bool waiting = false;
    std::vector<engine::Ref<Carriage>> carriages;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

void InitializationListener() { TrainBaseManager::Initialization(); }

// The first use comes before the main scene exists; the record is read when its world is made.
void EnsureStarted() {
    State& state = S();
    if (state.isInitialized || state.waiting) return;
    WorldManager* world = WorldManager::Instance();
    if (world && world->IsInitialization()) {
        TrainBaseManager::Initialization();
        return;
    }
    state.waiting = true;
    WorldManager::OnBeforeInitialization.Add(&InitializationListener);
}

} // namespace

int TrainBaseManager::CurrentLevel() {
    EnsureStarted();
    // Nothing may read a level that was never loaded: a read before the world exists loads it now.
    if (!S().isInitialized) Initialization();
    return S().save.Level;
}

void TrainBaseManager::Initialization() {
    State& state = S();
    if (state.isInitialized) return;
    if (state.waiting) WorldManager::OnBeforeInitialization.Remove(&InitializationListener);
    state.waiting = false;
    state.isInitialized = true;
    state.save = SaveLoadDataManager::TryLoadValue<TrainBaseSave>(SAVE_KEY).value_or(TrainBaseSave{});
    state.save.Level = std::max(0, state.save.Level);
    ApplicationLoader::SaveEvent.Remove(&TrainBaseManager::Save);
    ApplicationLoader::SaveEvent.Add(&TrainBaseManager::Save);
    CheckCarriages();
}

void TrainBaseManager::Save() {
    if (S().isInitialized) SaveLoadDataManager::SaveValue(SAVE_KEY, S().save);
}

void TrainBaseManager::UpgradeLevel(int levelsCount) {
    CurrentLevel();
    S().save.Level += levelsCount;
    S().save.Level = std::max(0, S().save.Level);
    CheckCarriages();
    OnUpgradeLevel.Raise();
}

void TrainBaseManager::DownGradeLevel(int levelsCount) {
    CurrentLevel();
    S().save.Level = std::max(0, S().save.Level - levelsCount);
    CheckCarriages();
    OnUpgradeLevel.Raise();
}

void TrainBaseManager::CheckCarriages() {
    State& state = S();
    if (!state.carriagesCollected) {
        state.carriagesCollected = true;
        for (Carriage* carriage : engine::FindAll<Carriage>()) state.carriages.emplace_back(carriage);
    }
    for (auto& carriage : state.carriages) {
        if (!carriage) continue;
        carriage->UpdateView();
        if (state.save.Level >= carriage->openAtLevel) carriage->Open();
    }
}

void TrainBaseManager::Reset() {
    if (state && state->waiting) WorldManager::OnBeforeInitialization.Remove(&InitializationListener);
    ApplicationLoader::SaveEvent.Remove(&TrainBaseManager::Save);
    delete state;
    state = nullptr;
}

} // namespace game
