// The one key-value store of everything the game keeps across a restart.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/core/save/EasySerializer.h"
#include "game/core/save/ISaveLoadDataManager.h"

namespace game {

/// A (main key, key) pair, as the per-tile unit records are addressed.
using SaveKeyPair = std::pair<std::string, std::string>;

/// Static facade over the installed back-end (the document with a backup). Values are texts: a text is stored as
/// it is, anything else as its compact JSON. An empty main key means the plain key. No operation reports an error:
/// missing or unreadable values load as the type's default.
class SaveLoadDataManager {
public:
    static void Save(std::string_view key, std::string_view data);
    static void Save(std::string_view mainKey, std::string_view key, std::string_view data);
    static std::string Load(std::string_view key);
    static std::string Load(std::string_view mainKey, std::string_view key);
    static bool Contains(std::string_view key);
    static void RemoveKey(std::string_view key);
    static void RemoveKey(std::string_view mainKey, std::string_view key);
    static void RemoveKeys(const std::vector<std::string>& keys);
    static void ClearAll();
    static void SaveAll(bool isQuitSave);

    /// Stores a value's text: texts unchanged, everything else as compact JSON (the empty text when it cannot be
    /// written).
    template <class T>
    static void SaveValue(std::string_view key, const T& data) {
        Save(key, TextOf(data));
    }
    template <class T>
    static void SaveValue(std::string_view mainKey, std::string_view key, const T& data) {
        Save(mainKey, key, TextOf(data));
    }
    template <class T>
    static void SaveValue(const SaveKeyPair& keyData, const T& data) {
        Save(keyData.first, keyData.second, TextOf(data));
    }

    /// The stored value parsed as JSON; T's default when absent or unreadable. A plain word stored as text (say
    /// "En") is not JSON and loads as the default: such texts go through the untyped Load.
    template <class T>
    static T LoadValue(std::string_view key) {
        return EasyDeserializer::Deserialize<T>(Load(key));
    }
    template <class T>
    static T LoadValue(std::string_view mainKey, std::string_view key) {
        return EasyDeserializer::Deserialize<T>(Load(mainKey, key));
    }
    template <class T>
    static T LoadValue(const SaveKeyPair& keyData) {
        return LoadValue<T>(keyData.first, keyData.second);
    }
    /// Nothing when no value is stored or it cannot be read: the caller then builds its default record.
    template <class T>
    static std::optional<T> TryLoadValue(std::string_view key) {
        return EasyDeserializer::TryDeserialize<T>(Load(key));
    }

    /// Replaces the back-end; for tests of the alternatives. The default is made on first use.
    static void Install(std::unique_ptr<ISaveLoadDataManager> backEnd);
    /// Drops the back-end so that the next use reads the files again, as a restart does; for tests.
    static void Reset();

private:
    template <class T>
    static std::string TextOf(const T& data) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>)
            return std::string(std::string_view(data));
        else
            return EasySerializer::Serialize(data);
    }
    static ISaveLoadDataManager& BackEnd();
};

} // namespace game
