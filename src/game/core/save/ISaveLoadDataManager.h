// The store behind SaveLoadDataManager: texts under keys, and groups of texts under a main key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// A save back-end. Every change stays in memory until SaveAll.
class ISaveLoadDataManager {
public:
    virtual ~ISaveLoadDataManager() = default;

    virtual void Save(std::string_view key, std::string_view data) = 0;
    /// Stores `data` under `key` inside the group `mainKey`.
    virtual void Save(std::string_view mainKey, std::string_view key, std::string_view data) = 0;
    /// Whether the top level holds `key`; a group counts only once a write has put it there.
    virtual bool Contains(std::string_view key) = 0;
    /// The stored text, or the empty text.
    virtual std::string Load(std::string_view key) = 0;
    virtual std::string Load(std::string_view mainKey, std::string_view key) = 0;
    /// Forgets the entry, or the whole group when `key` is a main key.
    virtual void RemoveKey(std::string_view key) = 0;
    virtual void RemoveKey(std::string_view mainKey, std::string_view key) = 0;
    /// Forgets everything and deletes what the back-end keeps on disk.
    virtual void ClearAll() = 0;
    virtual void RemoveKeys(const std::vector<std::string>& keys) {
        for (const std::string& key : keys) RemoveKey(key);
    }
    /// Persists the whole store; `isQuitSave` asks for the quick form.
    virtual void SaveAll(bool isQuitSave) = 0;
};

} // namespace game
