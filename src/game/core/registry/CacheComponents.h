// The component of a type on an object, found once and then answered from a cache: the hot paths (every hit,
// every target search) never repeat the object's component search.
#pragma once

#include <typeindex>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace game {

/// Static. Entries are keyed by the type asked for (a base and a derived type cache the same component twice);
/// a cached component that has since been destroyed is never handed out, and misses are not remembered.
class CacheComponents {
public:
    /// The T on `go` (also a derived type or an implementer of T), or null for no object or no such component.
    template <class T>
    static T* GetCachedComponent(engine::Object* go) {
        if (!go) return nullptr;
        if (void* cached = Find(*go, typeid(T))) return static_cast<T*>(cached);
        T* found = go->Get<T>();
        if (found) Store(*go, typeid(T), dynamic_cast<engine::Component*>(found), found);
        return found;
    }
    /// Destroys go's T and drops its entry.
    template <class T>
    static void RemoveCachedComponent(engine::Object* go) {
        T* found = GetCachedComponent<T>(go);
        if (!found) return;
        Forget(*go, typeid(T));
        if (auto* component = dynamic_cast<engine::Component*>(found)) engine::Component::Destroy(*component);
    }
    /// Entries held, live or not; for tests.
    static std::size_t EntryCount();

private:
    static void* Find(const engine::Object& go, std::type_index type);
    static void Store(const engine::Object& go, std::type_index type, engine::Component* component, void* typed);
    static void Forget(const engine::Object& go, std::type_index type);
};

} // namespace game
