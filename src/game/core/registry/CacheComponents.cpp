/*
 * Keeps one table from an object's tracking id and the requested type to the component found for
 * it. A lookup tries Find first, and on a miss the header's template searches the object and
 * passes the result to Store. Dead entries leave when Find meets them or when Store sets off a
 * sweep.
 */
#include "game/core/registry/CacheComponents.h"

#include "engine/base/OrderedMap.h"

namespace game {

namespace {

struct Entry {
    engine::Ref<engine::Component> owner;
    // The pointer as the requested type, which may differ in address from owner, so it must be
    // cast back to exactly that type.
    void* typed = nullptr;
};

using Key = std::pair<engine::TrackedId, std::type_index>;

struct KeyHash {
    std::size_t operator()(const Key& key) const noexcept {
        const std::uint64_t id = (std::uint64_t(key.first.index) << 32) | key.first.generation;
        return std::hash<std::uint64_t>()(id) * 31 + key.second.hash_code();
    }
};

struct State {
    engine::OrderedMap<Key, Entry, KeyHash> components;
    std::size_t sweepAt = 1024;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

// Objects die without telling the cache; once it has doubled since the last sweep, the dead entries go.
void SweepIfGrown(State& s) {
    if (s.components.Size() < s.sweepAt) return;
    engine::OrderedMap<Key, Entry, KeyHash> live;
    for (const auto& [key, entry] : s.components)
        if (entry.owner) live[key] = entry;
    s.components = std::move(live);
    // With 1500 live entries the next sweep comes at 3000; with 300 it comes at 1024.
    s.sweepAt = std::max<std::size_t>(1024, s.components.Size() * 2);
}

} // namespace

void* CacheComponents::Find(const engine::Object& go, std::type_index type) {
    State& s = S();
    const Key key{go.TrackingId(), type};
    Entry* entry = s.components.Find(key);
    if (!entry) return nullptr;
    if (entry->owner && !entry->owner->IsDestroying()) return entry->typed;
    s.components.Erase(key);
    return nullptr;
}

void CacheComponents::Store(const engine::Object& go, std::type_index type, engine::Component* component, void* typed) {
    // A found T that is no engine::Component arrives here as null and stays uncached.
    if (!component) return;
    State& s = S();
    s.components[Key{go.TrackingId(), type}] = Entry{engine::Ref<engine::Component>(component), typed};
    SweepIfGrown(s);
}

void CacheComponents::Forget(const engine::Object& go, std::type_index type) {
    S().components.Erase(Key{go.TrackingId(), type});
}

std::size_t CacheComponents::EntryCount() { return S().components.Size(); }

} // namespace game
