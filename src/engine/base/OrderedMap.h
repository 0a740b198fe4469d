// A map that iterates in insertion order, so that nothing the game does depends on hashing or addresses.
#pragma once

#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

/// Insertion-ordered map; erasing keeps the order of the rest. Lookups are hashed.
template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) InsertOrAssign(entry.first, entry.second);
    }

    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    bool Contains(const K& key) const { return index_.contains(key); }

    /// The value under `key`, or null.
    V* Find(const K& key) {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    /// The value under `key`; throws std::out_of_range when there is none.
    V& At(const K& key) {
        if (V* value = Find(key)) return *value;
        throw std::out_of_range("no such key in the map");
    }
    const V& At(const K& key) const { return const_cast<OrderedMap*>(this)->At(key); }

    /// The value under `key`, appended default-made when missing.
    V& operator[](const K& key) {
        if (V* value = Find(key)) return *value;
        index_.emplace(key, entries_.size());
        return entries_.emplace_back(key, V{}).second;
    }

    V& InsertOrAssign(const K& key, V value) { return (*this)[key] = std::move(value); }

    /// Removes `key`; says whether it was there.
    bool Erase(const K& key) {
        auto found = index_.find(key);
        if (found == index_.end()) return false;
        const std::size_t position = found->second;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
        index_.erase(found);
        for (auto& [k, i] : index_)
            if (i > position) --i;
        return true;
    }

    void Clear() {
        entries_.clear();
        index_.clear();
    }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

private:
    std::vector<Entry> entries_;
    std::unordered_map<K, std::size_t, Hash> index_;
};

} // namespace engine
