#include "game/core/save/FileSaveLoadDataManagerOneDataWithBackup.h"

#include <charconv>
#include <exception>

#include "engine/platform/Platform.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/save/JsonText.h"

namespace game {

namespace {

constexpr std::string_view kErrorEvent = "SaveError";

void Report(std::string_view what) {
    Analytics::CustomEvent(std::string(kErrorEvent), {{"event", std::string(what)}}, 0, AnalyticsCacheMergeType::None);
}

std::string TimeText(double seconds) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed);
    std::string text(buffer, result.ptr - buffer);
    if (text.find('.') == std::string::npos) text += ".0";
    return text;
}

// A document maps keys to texts; members that are not texts (hand-edited files) are kept as their JSON text
// rather than dropping the whole document.
std::optional<engine::OrderedMap<std::string, std::string>> ParseTexts(std::string_view text) {
    std::optional<engine::Value> parsed = JsonText::Parse(text);
    if (!parsed || !parsed->IsMap()) return std::nullopt;
    engine::OrderedMap<std::string, std::string> texts;
    for (const engine::Value::Entry& entry : parsed->AsMap()) {
        const engine::Value& value = entry.value;
        texts[entry.key] = value.IsNull() ? std::string() : value.IsScalar() ? value.AsText() : JsonText::Print(value);
    }
    return texts;
}

std::string PrintTexts(const engine::OrderedMap<std::string, std::string>& texts) {
    engine::Value::Map members;
    members.reserve(texts.Size());
    for (const auto& [key, text] : texts) members.push_back({key, engine::Value(text)});
    return JsonText::Print(engine::Value(std::move(members)));
}

} // namespace

FileSaveLoadDataManagerOneDataWithBackup::FileSaveLoadDataManagerOneDataWithBackup()
    : savePath(engine::Files::DataFolder() / MainFileName),
      saveBackupPath(engine::Files::DataFolder() / BackupFileName) {}

std::filesystem::path FileSaveLoadDataManagerOneDataWithBackup::AsidePath(const std::filesystem::path& path,
                                                                          double unixSeconds) {
    std::filesystem::path aside = path;
    aside.replace_filename(path.stem().string() + ".unreadable-" + std::to_string(static_cast<long long>(unixSeconds)) +
                           path.extension().string());
    return aside;
}

FileSaveLoadDataManagerOneDataWithBackup::Texts& FileSaveLoadDataManagerOneDataWithBackup::All() {
    if (!allSaves) LoadAllSaves();
    return *allSaves;
}

void FileSaveLoadDataManagerOneDataWithBackup::Save(std::string_view key, std::string_view data) {
    All()[std::string(key)] = std::string(data);
}

void FileSaveLoadDataManagerOneDataWithBackup::Save(std::string_view mainKey, std::string_view key,
                                                    std::string_view data) {
    CheckMainKey(mainKey)[std::string(key)] = std::string(data);
}

bool FileSaveLoadDataManagerOneDataWithBackup::Contains(std::string_view key) {
    return All().Contains(std::string(key));
}

std::string FileSaveLoadDataManagerOneDataWithBackup::Load(std::string_view key) {
    const std::string* text = All().Find(std::string(key));
    return text ? *text : std::string();
}

std::string FileSaveLoadDataManagerOneDataWithBackup::Load(std::string_view mainKey, std::string_view key) {
    const std::string* text = CheckMainKey(mainKey).Find(std::string(key));
    return text ? *text : std::string();
}

void FileSaveLoadDataManagerOneDataWithBackup::RemoveKey(std::string_view key) {
    All().Erase(std::string(key));
    mainKeySaves.Erase(std::string(key));
}

void FileSaveLoadDataManagerOneDataWithBackup::RemoveKey(std::string_view mainKey, std::string_view key) {
    CheckMainKey(mainKey).Erase(std::string(key));
}

void FileSaveLoadDataManagerOneDataWithBackup::ClearAll() {
    if (allSaves) allSaves->Clear();
    mainKeySaves.Clear();
    if (engine::Files::Exists(savePath)) engine::Files::Remove(savePath);
    if (engine::Files::Exists(saveBackupPath)) engine::Files::Remove(saveBackupPath);
}

void FileSaveLoadDataManagerOneDataWithBackup::SaveAll(bool isQuitSave) {
    if (!allSaves || allSaves->Empty()) return;
    const std::string stamp = TimeText(engine::Clock::LocalSeconds());
    (*allSaves)[std::string(SAVE_TIME_KEY)] = stamp;
    if (!SaveToPath(savePath)) return;
    engine::Preferences::SetString(SAVE_TIME_KEY, stamp);
    // The quick form skips the backup, which so lags the main file by up to one periodic save.
    if (!isQuitSave) SaveToPath(saveBackupPath);
}

FileSaveLoadDataManagerOneDataWithBackup::ReadOutcome
FileSaveLoadDataManagerOneDataWithBackup::ReadDocument(const std::filesystem::path& path, std::optional<Texts>& into,
                                                       std::string_view emptyEvent, std::string_view failureEvent) {
    if (!engine::Files::Exists(path)) return ReadOutcome::Missing;
    std::optional<std::string> text = engine::Files::Read(path);
    if (!text) {
        Report(failureEvent);
        return ReadOutcome::Unreadable;
    }
    if (text->empty()) return ReadOutcome::Empty;
    into = ParseTexts(*text);
    if (!into || into->Empty()) Report(emptyEvent);
    return into ? ReadOutcome::Read : ReadOutcome::Garbled;
}

void FileSaveLoadDataManagerOneDataWithBackup::LoadAllSaves() {
    std::optional<Texts> main;
    const ReadOutcome mainOutcome = ReadDocument(savePath, main, "LoadSaveErrorEmpty", "LoadSaveError");
    allSaves = main ? std::move(*main) : Texts();
    if (ValidateSave(*allSaves)) return;

    if (mainOutcome != ReadOutcome::Missing) Report("LoadBackupSave");
    std::optional<Texts> backup;
    const ReadOutcome backupOutcome =
        ReadDocument(saveBackupPath, backup, "LoadSaveErrorBackupEmpty", "LoadSaveErrorBackup");
    // The backup is only as new as the last periodic save, so it replaces the main content when it is valid, or
    // when the main file gave nothing to keep. Between two invalid documents the newer one stays: taking the
    // backup would drop every record written since it, and leave the quest record missing all the same. A backup
    // that is missing, empty or could not be opened leaves the main content too.
    const bool backupRead = backupOutcome == ReadOutcome::Read || backupOutcome == ReadOutcome::Garbled;
    if (backupRead && (allSaves->Empty() || (backup && ValidateSave(*backup))))
        allSaves = backup ? std::move(*backup) : Texts();

    // An empty store here would let the version check delete both files. Move every file with content aside
    // instead, so that one bad read or a torn write never takes the whole save with it.
    if (!allSaves->Empty()) return;
    const double now = engine::Clock::UtcSeconds();
    const auto setAside = [now](ReadOutcome outcome, const std::filesystem::path& path) {
        if (outcome != ReadOutcome::Missing && outcome != ReadOutcome::Empty)
            engine::Files::Rename(path, AsidePath(path, now));
    };
    setAside(mainOutcome, savePath);
    setAside(backupOutcome, saveBackupPath);
}

FileSaveLoadDataManagerOneDataWithBackup::Texts&
FileSaveLoadDataManagerOneDataWithBackup::CheckMainKey(std::string_view mainKey) {
    const std::string name(mainKey);
    if (Texts* open = mainKeySaves.Find(name)) return *open;
    std::optional<Texts> group = ParseTexts(Load(mainKey));
    return mainKeySaves[name] = group ? std::move(*group) : Texts();
}

bool FileSaveLoadDataManagerOneDataWithBackup::ValidateSave(const Texts& save) {
    return save.Contains(std::string(ValidityKey));
}

void FileSaveLoadDataManagerOneDataWithBackup::MergeMainKeysToAllSave() {
    for (const auto& [mainKey, group] : mainKeySaves) {
        try {
            (*allSaves)[mainKey] = PrintTexts(group);
        } catch (const std::exception&) {
            Report("MergeMainKeysToAllSaveError");
        }
    }
}

bool FileSaveLoadDataManagerOneDataWithBackup::SaveToPath(const std::filesystem::path& path) {
    try {
        MergeMainKeysToAllSave();
        const std::string text = PrintTexts(*allSaves);
        if (text.empty()) {
            Report("SaveErrorEmpty");
            return false;
        }
        if (engine::Files::WriteAtomically(path, text)) return true;
    } catch (const std::exception&) {}
    Report("SaveToPathError");
    return false;
}

} // namespace game
