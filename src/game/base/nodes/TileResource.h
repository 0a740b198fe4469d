// A resource node placed on a land tile: scaled by its tile, saved with its tile, minable only while it is open.
#pragma once

#include "game/base/nodes/Resource.h"
#include "game/base/tiles/Tile.h"
#include "game/quests/IQuestTarget.h"

namespace game {

/// The node's record: the capacity left and the moment of the last hit.
struct ResourceSave {
    int Capacity = 0;
    /// Unix seconds (UnixTime::TimeSeconds) of the last hit; 0 means never hit, so the node starts full.
    double CollectTime = 0;

    static void Describe(engine::Type<ResourceSave>& type);
};

/// Started by the world loader before every other kind of unit on its tile. Time spent with the game closed
/// counts towards its refill.
class TileResource final : public Resource, public ITileUnit, public IQuestTarget {
public:
    static void Describe(engine::Type<TileResource>& type);

    static constexpr const char* SaveKey = "Resource";

    void Initialize() override { Resource::Initialize(); }
    bool IsCanCollect() const override;
    /// Stamps the hit time on every hit, also one that takes nothing.
    ResourceHit OnHit(int power, engine::Object* miner, const CorrectEquipLevelData* equip) override;

    Tile* ParentTile() const override { return parentTile.Get(); }
    void SetParentTile(Tile* tile) override { parentTile = tile; }
    engine::Object& UnitObject() override { return GetObject(); }
    int UnitId() const override { return unitId; }
    bool IsUniqueIdByWorld() const override { return isUniqueIdByWorld; }
    TileUnitType GetTileUnitType() const override { return tileUnitType; }

    /// 1 for "Collect" and "CollectByPlayer" while the node, started and on an open tile, is empty.
    int GetEventValue(std::string_view eventName) override;
    /// False only for a started empty node that never refills; a node not yet started can still be mined.
    bool CanComplete(std::string_view eventName) override;

    int unitId = 0;
    bool isUniqueIdByWorld = false;
    TileUnitType tileUnitType = TileUnitType::Resource;

private:
    void SetData() override;
    void LoadSave() override;
    void WhenDestroyed() override;
    /// The save event's handler; a name of its own, so that nothing reaching the node's Save can skip it.
    void SaveRecord();
    bool TileOpen() const;

    engine::Ref<Tile> parentTile;
    ResourceSave save;
};

} // namespace game
