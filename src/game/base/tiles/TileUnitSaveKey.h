// The one place that turns a tile unit and a record kind into the keys its records are stored under.
#pragma once

#include <string>

#include "game/core/save/SaveLoadDataManager.h"

namespace game {

class ITileUnit;

class TileUnitSaveKey {
public:
    /// ("Unique" or the tile key, "<unit id>_<kind>_"); the main key is empty for a unit without a tile.
    static SaveKeyPair GetSaveKey(const ITileUnit& unit, const std::string& typeSaveKey);
    /// The flat form: main key + "_" + unit id + "_" + `additionalKey` + "_".
    static std::string GetUniqueId(const ITileUnit& unit, const std::string& additionalKey);

private:
    static std::string MainKey(const ITileUnit& unit);
};

} // namespace game
