/*
 * Builds a unit's storage keys from its tile key, or the shared "Unique" prefix, then its id and a
 * kind, so unit 7 with kind "A" gets "7_A_" as its second key.
 */
#include "game/base/tiles/TileUnitSaveKey.h"

#include "game/base/tiles/Tile.h"

namespace game {

std::string TileUnitSaveKey::MainKey(const ITileUnit& unit) {
    if (unit.IsUniqueIdByWorld()) return "Unique";
    return TileExtension::GetTileKey(unit.ParentTile());
}

SaveKeyPair TileUnitSaveKey::GetSaveKey(const ITileUnit& unit, const std::string& typeSaveKey) {
    return {MainKey(unit), std::to_string(unit.UnitId()) + "_" + typeSaveKey + "_"};
}

std::string TileUnitSaveKey::GetUniqueId(const ITileUnit& unit, const std::string& additionalKey) {
    return MainKey(unit) + "_" + std::to_string(unit.UnitId()) + "_" + additionalKey + "_";
}

} // namespace game
