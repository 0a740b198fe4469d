#include "game/travel/train/TrainBaseManager.h"

#include <algorithm>

#include "game/core/boot/ApplicationLoader.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/travel/train/Carriage.h"

namespace game {

ENGINE_REGISTER(TrainBaseSave);

void TrainBaseSave::Describe(engine::Type<TrainBaseSave>& type) { type.Field("Level", &TrainBaseSave::Level); }

namespace {

struct State {
    TrainBaseSave save;
    bool isInitialized = false;
    std::vector<engine::Ref<Carriage>> carriages;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

} // namespace

// Nothing may read a level that was never loaded, so the first read loads it, whoever makes it.
int TrainBaseManager::CurrentLevel() {
    if (!S().isInitialized) Initialization();
    return S().save.Level;
}

void TrainBaseManager::Initialization() {
    State& s = S();
    if (s.isInitialized) return;
    s.isInitialized = true;
    s.save = SaveLoadDataManager::TryLoadValue<TrainBaseSave>(SAVE_KEY).value_or(TrainBaseSave{});
    s.save.Level = std::max(0, s.save.Level);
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
    State& s = S();
    std::erase_if(s.carriages, [](const engine::Ref<Carriage>& carriage) { return !carriage; });
    // By index: a carriage's opening actions may wake another carriage, or remove one.
    for (std::size_t i = 0; i < s.carriages.size(); ++i)
        if (s.carriages[i]) Refresh(*s.carriages[i]);
}

void TrainBaseManager::Refresh(Carriage& carriage) {
    carriage.UpdateView();
    if (S().save.Level >= carriage.openAtLevel) carriage.Open();
}

// Carriages join when they wake rather than by a search, so a train that comes after the first read of the
// level is still driven.
void TrainBaseManager::AddCarriage(Carriage& carriage) {
    CurrentLevel();
    S().carriages.emplace_back(&carriage);
    Refresh(carriage);
}

void TrainBaseManager::Reset() {
    ApplicationLoader::SaveEvent.Remove(&TrainBaseManager::Save);
    delete state;
    state = nullptr;
}

} // namespace game
