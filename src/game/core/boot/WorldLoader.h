// Initialises the units of a set of tiles, kind by kind, so that resources exist before the buildings that use them.
#pragma once

#include <vector>

namespace game {

class Tile;

/// A static service with no state: each call initialises exactly the tiles it is given.
class WorldLoader {
public:
    /// Resources, then buildings, dungeons, player activities, enemies and animals, across all the given tiles.
    /// A unit that fails is skipped; tiles already initialised add nothing.
    static void InitializeTiles(const std::vector<Tile*>& tiles);
};

} // namespace game
