// A piece of land that opens for a price, and the interface of everything that lives on one.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"
#include "game/core/analytics/ProgressTrackerEvent.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/time/DelayCallManager.h"
#include "game/quests/IQuestTarget.h"

namespace game {

class NeedResources;
class IPlayerZone;
class Tile;

ENGINE_ENUM(TileUnitType, int, None = 0, Resource = 1, Building = 2, Enemy = 3, PlayerActivity = 4, Animal = 5,
            Dungeon = 6);
ENGINE_ENUM(TileState, int, Hidden = 0, WaitResources = 1, Open = 2);

/// Everything that lives on a tile; WorldLoader initialises units kind by kind once their tile is open.
class ITileUnit {
public:
    virtual ~ITileUnit() = default;
    /// Set by the tile when it gathers its units; null before.
    virtual Tile* ParentTile() const = 0;
    virtual void SetParentTile(Tile* tile) = 0;
    virtual engine::Object& UnitObject() = 0;
    /// Unique within the tile; with IsUniqueIdByWorld, unique across the game.
    virtual int UnitId() const = 0;
    virtual bool IsUniqueIdByWorld() const = 0;
    virtual TileUnitType GetTileUnitType() const = 0;
    /// May throw: the world loader skips a unit that fails and goes on.
    virtual void Initialize() = 0;
};

/// One piece of land; its first child holds its content. Hidden until enough tiles of its area are open, then a
/// delivery site, then open for good.
class Tile final : public engine::Component, public IQuestTarget, public ProgressTrackerObject {
public:
    static void Describe(engine::Type<Tile>& type);

    /// The definition id: the object's IDComponent, else the authored TileId.
    int GetTileId();
    /// The definition's tile data scaled by the world's scaler, read once it holds anything.
    const TileDataComponent& GetTileData();
    int OpenTilesCondition() { return GetTileData().OpenTilesCondition; }
    /// Replaces the data for good; dungeon tiles bring their own multipliers.
    void SetCustomTileData(const TileDataComponent& data);
    /// The level counter that goes into this tile's key: the value at creation for a station's tile, so that a
    /// departure (which moves the counter on while the station is still loaded) cannot re-key its records; the
    /// live counter for tiles of the main scene and of dungeons.
    int KeyLevel() const;

    /// Shows the state: opens the content, sets up the delivery site, switches zone and obstacle.
    void SetState(TileState state);
    /// The tile's units among its active descendants, gathered once, each told its tile.
    const std::vector<ITileUnit*>& GetUnits();
    /// Marks the tile initialised and nothing else; the world loader calls it before the units start.
    void Initialization() { Initialized = true; }
    /// The delivery site: the authored one, else one on the tile's own object.
    NeedResources& Site();

    /// 1 for "Open" once a tile opened by the player is open.
    int GetEventValue(std::string_view eventName) override;
    bool CanComplete(std::string_view eventName) override;

    bool Initialized = false;
    /// Authored open, or authored with the state Open.
    bool IsDefaultOpen = false;
    TileState State = TileState::Hidden;
    int TileId = 0;
    bool needHideIfClosed = false;
    bool blockOpenAnalytics = false;
    float obstacleDisableDelay = 0;
    engine::Ref<NeedResources> needResources;
    /// Switched on to carve the closed tile out of the walkable ground.
    engine::Ref<engine::Object> obstacle;
    /// An object carrying the hero's zone (an IPlayerZone).
    engine::Ref<engine::Object> playerTrigger;
    /// The dungeon area's object; none for the main world.
    engine::Ref<engine::Object> Dungeon;
    engine::SceneEvent<> OnOpen;
    engine::SceneEvent<> onOpenFirstTime;

    /// Seconds of the grow when the content was hidden while closed.
    static constexpr float kGrowSeconds = 0.25f;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnEnoughResources();
    void PlayOpenAnimation();
    void LiftObstacle();
    IPlayerZone* Zone() const;
    engine::Object* Content() const;

    std::vector<ITileUnit*> units;
    bool unitsFound = false;
    TileDataComponent tileData;
    bool customData = false;
    int createdAtLevel = 0;
    DelayCallData disableObstacleDelay;
};

/// The tile key: "Tile_" + tile id + "_" + level, the name of a tile in saves, quests and analytics.
class TileExtension {
public:
    /// Empty for no tile.
    static std::string GetTileKey(Tile* tile);
};

} // namespace game
