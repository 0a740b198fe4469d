/*
 * Passes every static call on to one back-end held in a lazily made state. BackEnd creates the
 * file-based default whenever none is held, so calls work in any order, with or without Install
 * before them.
 */
#include "game/core/save/SaveLoadDataManager.h"

#include "game/core/save/FileSaveLoadDataManagerOneDataWithBackup.h"

namespace game {

namespace {

struct State {
    std::unique_ptr<ISaveLoadDataManager> dataSaver;
};

// Never deleted, so the store can still be reached while other statics are being destroyed.
State* state = nullptr;

State& GetState() {
    if (!state) state = new State();
    return *state;
}

} // namespace

ISaveLoadDataManager& SaveLoadDataManager::BackEnd() {
    State& s = GetState();
    if (!s.dataSaver) s.dataSaver = std::make_unique<FileSaveLoadDataManagerOneDataWithBackup>();
    return *s.dataSaver;
}

// The previous back-end is destroyed without a SaveAll from here. Installing null acts like Reset:
// the next use makes the default.
void SaveLoadDataManager::Install(std::unique_ptr<ISaveLoadDataManager> backEnd) {
    GetState().dataSaver = std::move(backEnd);
}

void SaveLoadDataManager::Reset() { GetState().dataSaver.reset(); }

void SaveLoadDataManager::Save(std::string_view key, std::string_view data) { BackEnd().Save(key, data); }

void SaveLoadDataManager::Save(std::string_view mainKey, std::string_view key, std::string_view data) {
    // An empty main key must not reach the back-end as a group name; the pair forms of Load and
    // RemoveKey make the same turn, so all three address the same plain entry.
    if (mainKey.empty()) return Save(key, data);
    BackEnd().Save(mainKey, key, data);
}

std::string SaveLoadDataManager::Load(std::string_view key) { return BackEnd().Load(key); }

std::string SaveLoadDataManager::Load(std::string_view mainKey, std::string_view key) {
    if (mainKey.empty()) return Load(key);
    return BackEnd().Load(mainKey, key);
}

bool SaveLoadDataManager::Contains(std::string_view key) { return BackEnd().Contains(key); }

void SaveLoadDataManager::RemoveKey(std::string_view key) { BackEnd().RemoveKey(key); }

void SaveLoadDataManager::RemoveKey(std::string_view mainKey, std::string_view key) {
    if (mainKey.empty()) return RemoveKey(key);
    BackEnd().RemoveKey(mainKey, key);
}

void SaveLoadDataManager::RemoveKeys(const std::vector<std::string>& keys) { BackEnd().RemoveKeys(keys); }

void SaveLoadDataManager::ClearAll() { BackEnd().ClearAll(); }

void SaveLoadDataManager::SaveAll(bool isQuitSave) { BackEnd().SaveAll(isQuitSave); }

} // namespace game
