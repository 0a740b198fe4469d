// Simpler save back-ends, not installed: one file without backup or groups, and two over the preference store.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/OrderedMap.h"
#include "game/core/save/ISaveLoadDataManager.h"

namespace game {

/// One JSON document of texts, read on first use. File errors reach the caller as std::runtime_error; groups and
/// Contains throw std::logic_error.
class FileSaveLoadDataManagerOneData final : public ISaveLoadDataManager {
public:
    FileSaveLoadDataManagerOneData();

    void Save(std::string_view key, std::string_view data) override;
    void Save(std::string_view mainKey, std::string_view key, std::string_view data) override;
    bool Contains(std::string_view key) override;
    std::string Load(std::string_view key) override;
    std::string Load(std::string_view mainKey, std::string_view key) override;
    void RemoveKey(std::string_view key) override;
    void RemoveKey(std::string_view mainKey, std::string_view key) override;
    void ClearAll() override;
    /// Writes a non-empty store; there is no quick form.
    void SaveAll(bool isQuitSave) override;

private:
    engine::OrderedMap<std::string, std::string>& All();

    std::optional<engine::OrderedMap<std::string, std::string>> allSaves;
    std::filesystem::path savePath;
};

/// Every key is a preference. ClearAll removes every preference of the game, not only the store's.
class PrefsSaveLoadDataManager final : public ISaveLoadDataManager {
public:
    void Save(std::string_view key, std::string_view data) override;
    void Save(std::string_view mainKey, std::string_view key, std::string_view data) override;
    bool Contains(std::string_view key) override;
    std::string Load(std::string_view key) override;
    std::string Load(std::string_view mainKey, std::string_view key) override;
    void RemoveKey(std::string_view key) override;
    void RemoveKey(std::string_view mainKey, std::string_view key) override;
    void ClearAll() override;
    /// Nothing to do: every Save is already in the preference store.
    void SaveAll(bool isQuitSave) override;
};

/// The whole store as one JSON text in the preference "AllSaves". ClearAll removes every preference of the game.
class PrefsSaveLoadDataManagerOneData final : public ISaveLoadDataManager {
public:
    static constexpr std::string_view ALL_SAVES_KEY = "AllSaves";

    void Save(std::string_view key, std::string_view data) override;
    void Save(std::string_view mainKey, std::string_view key, std::string_view data) override;
    bool Contains(std::string_view key) override;
    std::string Load(std::string_view key) override;
    std::string Load(std::string_view mainKey, std::string_view key) override;
    void RemoveKey(std::string_view key) override;
    void RemoveKey(std::string_view mainKey, std::string_view key) override;
    void ClearAll() override;
    void SaveAll(bool isQuitSave) override;

private:
    engine::OrderedMap<std::string, std::string>& All();

    std::optional<engine::OrderedMap<std::string, std::string>> allSaves;
};

} // namespace game
