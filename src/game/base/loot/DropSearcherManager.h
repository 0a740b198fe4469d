// Loot from every death in the game, as the dead unit's definition lists it.
#pragma once

namespace game {

class Health;

/// Static. Listens to every real death once initialised; a technical death drops nothing.
class DropSearcherManager {
public:
    /// While true, deaths drop nothing through the definitions; an event that collects its own kills sets it.
    static inline bool BlockDrop = false;

    /// Hooks the deaths, the equipment grants and the hero's pickup; from the drop manager's start, once.
    static void Init();
    /// Drops every entry of the dead unit's definition `id`, with its health's net worths.
    static void OnSomeDeath(Health& health, int id);
};

} // namespace game
