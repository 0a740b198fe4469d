// The installed save back-end: one JSON document and a backup copy of it in the data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/OrderedMap.h"
#include "game/core/save/ISaveLoadDataManager.h"

namespace game {

/// Reads "QVDSave.json" once, on the first operation, falling back to "QVDSaveBackup.json" when the main file is
/// missing, unreadable or lacks the quest manager's record; a backup without that record either replaces only a
/// main file that gave nothing, since it is the older of the two. Every failure is sent as the analytics event
/// "SaveError" and swallowed. Files are replaced through a temporary file and a rename, and a file that could
/// not be read is renamed aside rather than left for ClearAll to delete.
class FileSaveLoadDataManagerOneDataWithBackup final : public ISaveLoadDataManager {
public:
    static constexpr std::string_view SAVE_TIME_KEY = "SaveTime";
    static constexpr std::string_view MainFileName = "QVDSave.json";
    static constexpr std::string_view BackupFileName = "QVDSaveBackup.json";
    /// The record whose presence makes a document valid.
    static constexpr std::string_view ValidityKey = "QuestManagerSave";

    FileSaveLoadDataManagerOneDataWithBackup();

    void Save(std::string_view key, std::string_view data) override;
    void Save(std::string_view mainKey, std::string_view key, std::string_view data) override;
    bool Contains(std::string_view key) override;
    std::string Load(std::string_view key) override;
    std::string Load(std::string_view mainKey, std::string_view key) override;
    void RemoveKey(std::string_view key) override;
    void RemoveKey(std::string_view mainKey, std::string_view key) override;
    void ClearAll() override;
    void SaveAll(bool isQuitSave) override;

    /// Where a file that could not be read is moved: beside it, stamped with the time.
    static std::filesystem::path AsidePath(const std::filesystem::path& path, double unixSeconds);

private:
    using Texts = engine::OrderedMap<std::string, std::string>;

    enum class ReadOutcome { Missing, Empty, Unreadable, Garbled, Read };

    void LoadAllSaves();
    ReadOutcome ReadDocument(const std::filesystem::path& path, std::optional<Texts>& into, std::string_view emptyEvent,
                             std::string_view failureEvent);
    Texts& CheckMainKey(std::string_view mainKey);
    static bool ValidateSave(const Texts& save);
    void MergeMainKeysToAllSave();
    bool SaveToPath(const std::filesystem::path& path);
    Texts& All();

    std::optional<Texts> allSaves;
    engine::OrderedMap<std::string, Texts> mainKeySaves;
    std::filesystem::path savePath;
    std::filesystem::path saveBackupPath;
};

} // namespace game
