#include "game/quests/QuestManager.h"

#include "game/core/boot/ApplicationLoader.h"
#include "game/core/save/SaveLoadDataManager.h"

namespace game {

ENGINE_REGISTER(QuestSaveData);
ENGINE_REGISTER(QuestsSave);

void QuestSaveData::Describe(engine::Type<QuestSaveData>& type) {
    type.Field("QuestId", &QuestSaveData::QuestId);
    type.Field("Count", &QuestSaveData::Count);
    type.Field("IsCompleted", &QuestSaveData::IsCompleted);
    type.Field("IsGetReward", &QuestSaveData::IsGetReward);
}

void QuestsSave::Describe(engine::Type<QuestsSave>& type) {
    type.Field("WorldId", &QuestsSave::WorldId);
    type.Field("CurrentQuestIndex", &QuestsSave::CurrentQuestIndex);
    type.Field("Quests", &QuestsSave::Quests);
}

namespace {

struct State {
    bool initialized = false;
    engine::OrderedMap<int, QuestsSave> save;
};

State* state = nullptr;

State& GetState() {
    if (!state) state = new State();
    return *state;
}

} // namespace

void QuestManager::Initialization() {
    State& s = GetState();
    if (s.initialized) return;
    s.initialized = true;
    s.save = SaveLoadDataManager::LoadValue<engine::OrderedMap<int, QuestsSave>>(SaveKey);
    ApplicationLoader::SaveEvent.Add(&QuestManager::Save);
}

void QuestManager::Save() {
    Initialization();
    SaveLoadDataManager::SaveValue(SaveKey, GetState().save);
}

engine::OrderedMap<int, QuestsSave>& QuestManager::SaveData() {
    Initialization();
    return GetState().save;
}

void QuestManager::Reset() {
    ApplicationLoader::SaveEvent.Remove(&QuestManager::Save);
    delete state;
    state = nullptr;
}

} // namespace game
