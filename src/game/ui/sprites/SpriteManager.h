// The game's icons and panels by name.
#pragma once

namespace game {

class SpriteManager {
public:
    /// From the boot, before anything shows an icon.
    static void Initialization();
    static bool IsInitialized();
};

} // namespace game
