// Loot from every death in the game, as the dead unit's definition lists it.
#pragma once

#include <vector>

#include "game/base/loot/DropRecords.h"

namespace game {

class Health;

/// Static. Listens to every real death once initialised; a technical death drops nothing.
class DropSearcherManager {
public:
    /// While true, deaths drop nothing through the definitions; an event that collects its own kills sets it.
    static inline bool BlockDrop = false;

    /// Hooks the deaths, the equipment grants and the hero's pickup; from the drop manager's start, once.
    static void Init();
    /// Lets go of everything `Init` hooked and lets deaths drop again; with the drop manager's own reset.
    static void Reset();
    /// Drops every entry of the dead unit's definition `id`, with its health's net worths.
    static void OnSomeDeath(Health& health, int id);
    /// The drops a death of the unit defined by `id` rolls: one source for each entry of its definition, with the
    /// dead unit's place and its health's net worths; none when the definition lists no loot.
    static std::vector<DropLootSourceData> DeathSources(Health& health, int id);
};

} // namespace game
