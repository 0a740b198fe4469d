/*
 * Implements save stores that work on plain key and text pairs. The one-document kind loads all
 * its texts into memory on first use, edits them there, and reaches the file or preference again
 * only in SaveAll or ClearAll. The per-key preference kind holds no state and passes each call
 * straight on. Calls that name a group end in the same exception.
 */
#include "game/core/save/FileSaveLoadDataManagerOneData.h"

#include <stdexcept>

#include "engine/platform/Platform.h"
#include "game/core/save/EasySerializer.h"
#include "game/core/save/FileSaveLoadDataManagerOneDataWithBackup.h"

namespace game {

namespace {

using Texts = engine::OrderedMap<std::string, std::string>;

// Being noreturn lets the bool and string methods below call it without returning a value.
[[noreturn]] void NoGroups() { throw std::logic_error("this save back-end keeps no groups"); }

// Text that does not parse as a map of texts also gives an empty store, without an exception.
Texts ParseOrEmpty(std::string_view text) {
    if (text.empty()) return {};
    return EasyDeserializer::Deserialize<Texts>(text);
}

} // namespace

Texts& OneDocumentSaveLoadDataManager::All() {
    // If ReadDocument throws, allSaves stays unset, so the next operation tries the read again.
    if (!allSaves) allSaves = ParseOrEmpty(ReadDocument());
    return *allSaves;
}

void OneDocumentSaveLoadDataManager::Save(std::string_view key, std::string_view data) {
    All()[std::string(key)] = std::string(data);
}
void OneDocumentSaveLoadDataManager::Save(std::string_view, std::string_view, std::string_view) { NoGroups(); }
bool OneDocumentSaveLoadDataManager::Contains(std::string_view) { NoGroups(); }
std::string OneDocumentSaveLoadDataManager::Load(std::string_view key) {
    const std::string* text = All().Find(std::string(key));
    // A missing key and a stored empty text look the same to the caller.
    return text ? *text : std::string();
}
std::string OneDocumentSaveLoadDataManager::Load(std::string_view, std::string_view) { NoGroups(); }
void OneDocumentSaveLoadDataManager::RemoveKey(std::string_view key) { All().Erase(std::string(key)); }
void OneDocumentSaveLoadDataManager::RemoveKey(std::string_view, std::string_view) { NoGroups(); }

void OneDocumentSaveLoadDataManager::ClearAll() {
    // The emptied store stays loaded, so later calls do not read the document again; one never
    // loaded is removed unread.
    if (allSaves) allSaves->Clear();
    RemoveDocument();
}

void OneDocumentSaveLoadDataManager::SaveAll(bool) {
    // A store that was never loaded has no changes to write.
    if (!allSaves || allSaves->Empty()) return;
    WriteDocument(EasySerializer::Serialize(*allSaves));
}

FileSaveLoadDataManagerOneData::FileSaveLoadDataManagerOneData()
    : savePath(engine::Files::DataFolder() / FileSaveLoadDataManagerOneDataWithBackup::MainFileName) {}

std::string FileSaveLoadDataManagerOneData::ReadDocument() {
    if (!engine::Files::Exists(savePath)) return {};
    const std::optional<std::string> text = engine::Files::Read(savePath);
    // A missing file means a new store, but one that exists and cannot be read must throw: taken
    // as empty, it would be replaced by the next SaveAll.
    if (!text) throw std::runtime_error("cannot read " + savePath.string());
    return *text;
}

void FileSaveLoadDataManagerOneData::WriteDocument(const std::string& text) {
    if (!engine::Files::WriteAtomically(savePath, text)) throw std::runtime_error("cannot write " + savePath.string());
}

void FileSaveLoadDataManagerOneData::RemoveDocument() {
    if (engine::Files::Exists(savePath)) engine::Files::Remove(savePath);
}

std::string PrefsSaveLoadDataManagerOneData::ReadDocument() { return engine::Preferences::GetString(ALL_SAVES_KEY); }

void PrefsSaveLoadDataManagerOneData::WriteDocument(const std::string& text) {
    engine::Preferences::SetString(ALL_SAVES_KEY, text);
}

// The preference document is one preference among the game's; clearing the store clears them all, as it did.
void PrefsSaveLoadDataManagerOneData::RemoveDocument() { engine::Preferences::Clear(); }

// Takes effect in the preference store at once, unlike the one-document kind, where a change waits
// in memory for SaveAll.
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

} // namespace game
