// A map that content stores as two parallel lists, keyData and valueData.
#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"

namespace game {

/// Read from {keyData: [...], valueData: [...]}: the pairs both lists cover, a repeated key keeping the later
/// value; written back as the map's pairs in order.
template <class K, class V>
struct SerializedDictionary {
    engine::OrderedMap<K, V> map;

    /// The stored form of `map`.
    void ToLists(std::vector<K>& keyData, std::vector<V>& valueData) const {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : map) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }
    /// Rebuilds `map` from the stored form; the surplus of the longer list is dropped.
    void FromLists(const std::vector<K>& keyData, const std::vector<V>& valueData) {
        map.Clear();
        const std::size_t count = std::min(keyData.size(), valueData.size());
        for (std::size_t i = 0; i < count; ++i) map[keyData[i]] = valueData[i];
    }
};

using IntStringSerializableDictionary = SerializedDictionary<int, std::string>;
/// Scene objects by number, for components that switch one of several objects.
using IntGameObjectSerializableDictionary = SerializedDictionary<int, engine::Ref<engine::Object>>;

} // namespace game

namespace engine {

template <class K, class V>
struct Codec<game::SerializedDictionary<K, V>> {
    static std::string Name() { return "{keyData: [...], valueData: [...]}"; }
    // Values are read straight into the map, after every key is in, so that one read later (a reference to an
    // object of the scene) lands where it stays; a repeated key reads both values, the later last.
    static void Read(const Value& v, game::SerializedDictionary<K, V>& out, ReadContext& context) {
        out.map.Clear();
        std::vector<K> keys;
        if (!v.IsNull() && !v.IsMap()) return context.Fail(v, Name());
        if (const Value* stored = v.Find("keyData")) Codec<std::vector<K>>::Read(*stored, keys, context);
        const Value* values = v.Find("valueData");
        if (!values || values->IsNull()) return;
        if (!values->IsList()) return context.Fail(*values, Name());
        const std::size_t count = std::min(keys.size(), values->AsList().size());
        for (std::size_t i = 0; i < count; ++i) out.map[keys[i]];
        for (std::size_t i = 0; i < count; ++i) Codec<V>::Read(values->AsList()[i], *out.map.Find(keys[i]), context);
    }
    static Value Write(const game::SerializedDictionary<K, V>& in, WriteContext& context) {
        std::vector<K> keys;
        std::vector<V> values;
        in.ToLists(keys, values);
        Value result = Value::MakeMap();
        result["keyData"] = Codec<std::vector<K>>::Write(keys, context);
        result["valueData"] = Codec<std::vector<V>>::Write(values, context);
        return result;
    }
};

} // namespace engine
