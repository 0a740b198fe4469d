// The name of a group of tiles: the opening of one of them reports it, and the player sees it rise over the land.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class WorldText;
}

namespace game {

class Tile;

/// Sits on the parent object of the tiles it names; tiles deeper down are not its own.
class TileZoneName final : public engine::Component {
public:
    static void Describe(engine::Type<TileZoneName>& type);

    /// The key of the language table; analytics read it untranslated.
    std::string ZoneName;
    /// Shows the name over a tile that has just opened; may be absent, and is left switched off in the scene.
    engine::Ref<engine::WorldText> label;

    /// Whether the tile is one of this zone's (a direct child of its object).
    bool Names(const Tile& tile) const;
    /// Raises the translated name over the tile and lets it fade; a new opening restarts it over the new tile.
    void Announce(const Tile& tile);

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void TileOpened(const std::string& tileKey);
    engine::Routine Fade();
};

} // namespace game
