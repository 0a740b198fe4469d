// A piece of land that opens for a price, and the interface of everything that lives on one.
#pragma once

#include <vector>

#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

class Tile;

enum class TileUnitType {
    None = 0,
    Resource = 1,
    Building = 2,
    Enemy = 3,
    PlayerActivity = 4,
    Animal = 5,
    Dungeon = 6
};
enum class TileState { Hidden = 0, WaitResources = 1, Open = 2 };

/// Everything that lives on a tile; WorldLoader initialises units kind by kind.
class ITileUnit {
public:
    virtual ~ITileUnit() = default;
    virtual Tile* ParentTile() const = 0;
    virtual void SetParentTile(Tile* tile) = 0;
    virtual engine::Object& UnitObject() = 0;
    virtual int UnitId() const = 0;
    virtual bool IsUniqueIdByWorld() const = 0;
    virtual TileUnitType GetTileUnitType() const = 0;
    /// May throw: the world loader skips a unit that fails and goes on.
    virtual void Initialize() = 0;
};

class Tile final : public engine::Component {
public:
    static void Describe(engine::Type<Tile>& type);

    /// The tile's units among its children, found once, each told its tile.
    const std::vector<ITileUnit*>& GetUnits();
    /// Marks the tile initialised and nothing else.
    void Initialization() { Initialized = true; }

    bool Initialized = false;
    bool IsDefaultOpen = false;
    TileState State = TileState::Hidden;
    int TileId = 0;

private:
    std::vector<ITileUnit*> units;
    bool unitsFound = false;
};

} // namespace game
