// The live drawables of one kind, in the order they were enabled, for the renderer to walk.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace engine {

/// Entries are added when a component is enabled and removed when it is disabled, so every one is alive.
template <class T>
class Registry {
public:
    static void Add(T& item) {
        if (!items) items = new std::vector<T*>();
        if (std::find(items->begin(), items->end(), &item) == items->end()) items->push_back(&item);
    }
    static void Remove(T& item) {
        if (items) std::erase(*items, &item);
    }
    static std::span<T* const> All() { return items ? std::span<T* const>(*items) : std::span<T* const>(); }

private:
    static inline std::vector<T*>* items = nullptr;
};

} // namespace engine
