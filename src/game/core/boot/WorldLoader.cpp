#include "game/core/boot/WorldLoader.h"

#include <array>

#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "game/base/tiles/Tile.h"

namespace game {
namespace {

// Resources first: buildings read the nodes around them, and enemies guard what is already there.
constexpr std::array<TileUnitType, 6> kLoadOrder = {TileUnitType::Resource, TileUnitType::Building,
                                                    TileUnitType::Dungeon,  TileUnitType::PlayerActivity,
                                                    TileUnitType::Enemy,    TileUnitType::Animal};

} // namespace

void WorldLoader::InitializeTiles(const std::vector<Tile*>& tiles) {
    engine::OrderedMap<TileUnitType, std::vector<ITileUnit*>> groups;
    for (Tile* tile : tiles)
        if (!tile->Initialized)
            for (ITileUnit* unit : tile->GetUnits()) groups[unit->GetTileUnitType()].push_back(unit);
    for (Tile* tile : tiles)
        if (!tile->Initialized) tile->Initialization();
    for (TileUnitType type : kLoadOrder) {
        const std::vector<ITileUnit*>* group = groups.Find(type);
        if (!group) continue;
        for (ITileUnit* unit : *group) {
            // One broken unit must not keep the rest of the world from starting.
            try {
                unit->Initialize();
            } catch (const std::exception& failure) {
                engine::Log::Warning("a tile unit failed to initialise: {}", failure.what());
            }
        }
    }
}

} // namespace game
