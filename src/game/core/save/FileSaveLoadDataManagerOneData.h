// Simpler save back-ends, not installed: one file without backup or groups, and two over the preference store.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/OrderedMap.h"
#include "game/core/save/ISaveLoadDataManager.h"

namespace game {

/// The store as one JSON document of texts, read on first use and written whole by SaveAll; no groups (they and
/// Contains throw std::logic_error). Subclasses only say where the document is kept.
class OneDocumentSaveLoadDataManager : public ISaveLoadDataManager {
public:
    void Save(std::string_view key, std::string_view data) final;
    void Save(std::string_view mainKey, std::string_view key, std::string_view data) final;
    bool Contains(std::string_view key) final;
    std::string Load(std::string_view key) final;
    std::string Load(std::string_view mainKey, std::string_view key) final;
    void RemoveKey(std::string_view key) final;
    void RemoveKey(std::string_view mainKey, std::string_view key) final;
    void ClearAll() final;
    /// Writes a non-empty store; there is no quick form.
    void SaveAll(bool isQuitSave) final;

protected:
    /// The document's text; empty when there is none yet.
    virtual std::string ReadDocument() = 0;
    virtual void WriteDocument(const std::string& text) = 0;
    virtual void RemoveDocument() = 0;

private:
    engine::OrderedMap<std::string, std::string>& All();

    std::optional<engine::OrderedMap<std::string, std::string>> allSaves;
};

/// The document in the main save file, without its backup. File errors reach the caller as std::runtime_error.
class FileSaveLoadDataManagerOneData final : public OneDocumentSaveLoadDataManager {
public:
    FileSaveLoadDataManagerOneData();

protected:
    std::string ReadDocument() override;
    void WriteDocument(const std::string& text) override;
    void RemoveDocument() override;

private:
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
class PrefsSaveLoadDataManagerOneData final : public OneDocumentSaveLoadDataManager {
public:
    static constexpr std::string_view ALL_SAVES_KEY = "AllSaves";

protected:
    std::string ReadDocument() override;
    void WriteDocument(const std::string& text) override;
    void RemoveDocument() override;
};

} // namespace game
