#include "game/core/save/FileSaveLoadDataManagerOneData.h"

#include <stdexcept>

#include "engine/platform/Platform.h"
#include "game/core/save/EasySerializer.h"
#include "game/core/save/FileSaveLoadDataManagerOneDataWithBackup.h"

namespace game {

namespace {

using Texts = engine::OrderedMap<std::string, std::string>;

[[noreturn]] void NoGroups() { throw std::logic_error("this save back-end keeps no groups"); }

Texts ParseOrEmpty(std::string_view text) {
    if (text.empty()) return {};
    return EasyDeserializer::Deserialize<Texts>(text);
}

} // namespace

FileSaveLoadDataManagerOneData::FileSaveLoadDataManagerOneData()
    : savePath(engine::Files::DataFolder() / FileSaveLoadDataManagerOneDataWithBackup::MainFileName) {}

Texts& FileSaveLoadDataManagerOneData::All() {
    if (allSaves) return *allSaves;
    Texts loaded;
    if (engine::Files::Exists(savePath)) {
        const std::optional<std::string> text = engine::Files::Read(savePath);
        if (!text) throw std::runtime_error("cannot read " + savePath.string());
        loaded = ParseOrEmpty(*text);
    }
    return allSaves.emplace(std::move(loaded));
}

void FileSaveLoadDataManagerOneData::Save(std::string_view key, std::string_view data) {
    All()[std::string(key)] = std::string(data);
}
void FileSaveLoadDataManagerOneData::Save(std::string_view, std::string_view, std::string_view) { NoGroups(); }
bool FileSaveLoadDataManagerOneData::Contains(std::string_view) { NoGroups(); }
std::string FileSaveLoadDataManagerOneData::Load(std::string_view key) {
    const std::string* text = All().Find(std::string(key));
    return text ? *text : std::string();
}
std::string FileSaveLoadDataManagerOneData::Load(std::string_view, std::string_view) { NoGroups(); }
void FileSaveLoadDataManagerOneData::RemoveKey(std::string_view key) { All().Erase(std::string(key)); }
void FileSaveLoadDataManagerOneData::RemoveKey(std::string_view, std::string_view) { NoGroups(); }

void FileSaveLoadDataManagerOneData::ClearAll() {
    if (allSaves) allSaves->Clear();
    if (engine::Files::Exists(savePath)) engine::Files::Remove(savePath);
}

void FileSaveLoadDataManagerOneData::SaveAll(bool) {
    if (!allSaves || allSaves->Empty()) return;
    if (!engine::Files::WriteAtomically(savePath, EasySerializer::Serialize(*allSaves)))
        throw std::runtime_error("cannot write " + savePath.string());
}

void PrefsSaveLoadDataManager::Save(std::string_view key, std::string_view data) {
    engine::Preferences::SetString(key, data);
}
void PrefsSaveLoadDataManager::Save(std::string_view, std::string_view, std::string_view) { NoGroups(); }
bool PrefsSaveLoadDataManager::Contains(std::string_view) { NoGroups(); }
std::string PrefsSaveLoadDataManager::Load(std::string_view key) { return engine::Preferences::GetString(key); }
std::string PrefsSaveLoadDataManager::Load(std::string_view, std::string_view) { NoGroups(); }
void PrefsSaveLoadDataManager::RemoveKey(std::string_view key) { engine::Preferences::Remove(key); }
void PrefsSaveLoadDataManager::RemoveKey(std::string_view, std::string_view) { NoGroups(); }
void PrefsSaveLoadDataManager::ClearAll() { engine::Preferences::Clear(); }
void PrefsSaveLoadDataManager::SaveAll(bool) {}

Texts& PrefsSaveLoadDataManagerOneData::All() {
    if (!allSaves) allSaves = ParseOrEmpty(engine::Preferences::GetString(ALL_SAVES_KEY));
    return *allSaves;
}

void PrefsSaveLoadDataManagerOneData::Save(std::string_view key, std::string_view data) {
    All()[std::string(key)] = std::string(data);
}
void PrefsSaveLoadDataManagerOneData::Save(std::string_view, std::string_view, std::string_view) { NoGroups(); }
bool PrefsSaveLoadDataManagerOneData::Contains(std::string_view) { NoGroups(); }
std::string PrefsSaveLoadDataManagerOneData::Load(std::string_view key) {
    const std::string* text = All().Find(std::string(key));
    return text ? *text : std::string();
}
std::string PrefsSaveLoadDataManagerOneData::Load(std::string_view, std::string_view) { NoGroups(); }
void PrefsSaveLoadDataManagerOneData::RemoveKey(std::string_view key) { All().Erase(std::string(key)); }
void PrefsSaveLoadDataManagerOneData::RemoveKey(std::string_view, std::string_view) { NoGroups(); }

void PrefsSaveLoadDataManagerOneData::ClearAll() {
    if (allSaves) allSaves->Clear();
    engine::Preferences::Clear();
}

void PrefsSaveLoadDataManagerOneData::SaveAll(bool) {
    if (!allSaves || allSaves->Empty()) return;
    engine::Preferences::SetString(ALL_SAVES_KEY, EasySerializer::Serialize(*allSaves));
}

} // namespace game
