// The loot of a running active event: the ordinary drops of the dead are held back and gathered here instead.
#pragma once

#include "engine/base/OrderedMap.h"

namespace game {

class Health;

/// A static service, started by the drop service at start-up. What it gathers lives in memory only.
class ActiveEventsDropManager {
public:
    static void Init();
    /// Entity id to count, in the order first dropped.
    static const engine::OrderedMap<int, int>& GetFinishLoot();
    static void ClearLoot();
    /// Forgets everything, as a new process would; for tests.
    static void Reset();

private:
    static void OnStartEvent();
    static void OnEndEvent();
    static void OnSomeDeath(Health& health, int id);
};

} // namespace game
