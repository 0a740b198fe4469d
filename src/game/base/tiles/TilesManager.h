// The world's tiles: which are open, which are offered for sale, and what happens when one is bought.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

class Tile;
class TilesScaler;

/// One open-tile entry of the record.
struct TileSaveData {
    bool IsOpen = false;
    static void Describe(engine::Type<TileSaveData>& type);
};

/// A world's open tiles by tile key; entries are only ever added or set open.
struct TilesSave {
    engine::OrderedMap<std::string, TileSaveData> Tiles;
    static void Describe(engine::Type<TilesSave>& type);
};

/// One per world scene. Rebuilt from the save at every Initialize; tile states only move forward.
class TilesManager final : public engine::Component {
public:
    static void Describe(engine::Type<TilesManager>& type);

    /// Seconds of game time from an initialisation or an opening to starting the tiles' units.
    static constexpr float kInitializeDelay = 1;
    /// What the endless loop sets on a world's scaler once the counter passes the last authored level.
    static constexpr float kLoopUnitsPower = 100;
    static constexpr float kLoopWorthAndCost = 30;

    /// Raised with the tile key when the player has bought a tile.
    static inline engine::Event<const std::string&> OnOpenNewTile;

    /// The tiles manager of the loaded scenes, or null.
    static TilesManager* Instance();
    /// The world's scaler found at the last initialisation, or null.
    static TilesScaler* Scaler();
    /// 1 without a scaler.
    static float CostMultiplier();
    static float UnitsPowerMultiplier();

    /// Restores the world from the save and, a second later, starts the open tiles' units and raises OnInitialize.
    void Initialize();
    /// The main road: opens one bought tile, reports it, and starts its units a second later. Nothing for a
    /// null or open tile.
    void OpenTile(Tile* tile);
    /// Marks tiles open without any report; `onInitializeUnits` runs after their units have started.
    void OpenTiles(const std::vector<Tile*>& tiles, engine::Callback<> onInitializeUnits = {});
    /// Open entries of the record, of any level, including tiles not in the scene.
    int GetOpenTilesCount() const;
    /// Tiles of the scene in the given area (null: the main world) whose record entry is open.
    int GetOpenTilesCount(engine::Object* dungeon) const;
    /// Every tile of the last initialisation still alive, by ascending opening condition.
    std::vector<Tile*> GetTiles() const;
    /// The tile whose rounded (x, z) position is the cell, or null.
    Tile* GetTile(std::pair<int, int> cell) const;
    /// Writes the record; the save event's handler while the component lives.
    void Save();

    bool Initialized() const { return initialized; }
    /// Raised, each listener on its own, at the end of every initialisation.
    engine::Event<> OnInitialize;

    int worldId = 0;

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void FinishInitialize();
    void ReevaluateClosedTiles();
    void ReportOpened(Tile& tile);
    std::string SaveKey() const;
    static std::int64_t CellKey(std::pair<int, int> cell);

    TilesSave tilesSave;
    std::vector<engine::Ref<Tile>> allTiles;
    std::vector<engine::Ref<Tile>> closedTiles;
    engine::OrderedMap<std::int64_t, engine::Ref<Tile>> positionToTile;
    bool initialized = false;
};

} // namespace game
