#include "game/base/tiles/Tile.h"

#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER(Tile);

void Tile::Describe(engine::Type<Tile>& type) {
    type.Field("TileId", &Tile::TileId);
    type.Field("IsDefaultOpen", &Tile::IsDefaultOpen);
}

const std::vector<ITileUnit*>& Tile::GetUnits() {
    if (unitsFound) return units;
    unitsFound = true;
    for (engine::Object* child : GetObject().Children()) child->GetAllInChildren(units, true);
    for (ITileUnit* unit : units) unit->SetParentTile(this);
    return units;
}

} // namespace game
