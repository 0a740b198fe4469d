// The player's resources: counts by resource id.
#pragma once

#include "engine/base/Event.h"

namespace game {

class Stock {
public:
    /// Raised after the stock changed, with the resource id and the count moved.
    static inline engine::Event<int, int> OnAddResource;
    static inline engine::Event<int, int> OnTakeResource;
    static inline engine::Event<> OnUpdateStock;

    /// From the boot: makes the stock ready before anything reads it.
    static void Initialization();
    static void Add(int resourceId, int count);
    /// True when the stock has an entry for the id, also at count 0.
    static bool Contains(int resourceId);
    /// 0 for a resource never held.
    static int GetCount(int resourceId);
    /// True for id 0, or when the stock holds at least `count`.
    static bool IsEnough(int resourceId, int count);
};

} // namespace game
