// How a record of the save is damaged with ids the game does not know.
#pragma once

#include <string>

namespace playtest {

struct UnknownIds {
    /// The record with every id it holds replaced by one of no definition or unit, each a different one.
    std::string record;
    /// How many ids were replaced; none when the record holds no id and so is left as it was.
    int replaced = 0;
};

/// Ids are the integers and words under a member named `Key` or ending in Id or Ids, a resource's type, the plain
/// integers and words of a list, the number that opens a unit's member of a tile record or names a tile or an event
/// (`12_Resource_`, `Tile_13000_0`, `chop_0`), and a record that is a plain integer or word. Record texts nested
/// in a record (a tile's members) are damaged the same way.
UnknownIds WithUnknownIds(const std::string& record);

} // namespace playtest
