// What falls from chests, enemies and resources.
#pragma once

namespace game {

class DropManager {
public:
    /// From the boot, after the inventory and the windows.
    static void Initialization();
    static bool IsInitialized();
};

} // namespace game
