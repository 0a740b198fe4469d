// The hero's items: what is held, what is equipped, and at which level.
#pragma once

namespace game {

class InventoryManager {
public:
    /// From the boot, after the stock and the texts.
    static void Initialization();
    static bool IsInitialized();
    /// The item id of an inventory entry; 0 when there is none.
    static int GetInventoryItemId(int uniqueId);
    /// The level of an inventory entry; 0 when there is none.
    static int GetInventoryItemLevel(int uniqueId);
};

} // namespace game
