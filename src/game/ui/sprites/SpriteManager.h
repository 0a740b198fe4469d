// The game's icons and panels by name, and the icon of any definition by its id.
#pragma once

#include <string_view>

namespace engine {
struct Sprite;
}

namespace game {

/// Static; the sprites are painted once from their recipes and kept for the run.
class SpriteManager {
public:
    /// From the boot, before anything shows an icon; later calls do nothing.
    static void Initialization();
    static bool IsInitialized();
    /// Null for an empty name or one with no sprite.
    static const engine::Sprite* GetSprite(std::string_view spriteName);
    /// The icon of the definition with that id; null when there is no such definition or it names no sprite.
    static const engine::Sprite* GetEntitySprite(int id);
};

} // namespace game
