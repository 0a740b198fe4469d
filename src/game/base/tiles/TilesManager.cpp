/*
 * Restores a world's tiles from its save record, moves closed ones from Hidden to WaitResources to
 * Open, and passes on the news of a purchase. Initialize loads the record, orders the tiles and
 * sets their states; FinishInitialize starts the units of the open ones after a delay. OpenTile
 * goes through OpenTiles, which updates the record and the state and then lets
 * ReevaluateClosedTiles offer whatever the new count allows. The counts are read from the record
 * and not from the tile states, so the record has to be loaded before any condition is compared
 * and updated before closed tiles are looked at again.
 */
#include "game/base/tiles/TilesManager.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/base/tiles/Tile.h"
#include "game/base/tiles/TileZoneName.h"
#include "game/base/tiles/TilesScaler.h"
#include "game/base/tiles/TilesTimerAnalytics.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/boot/GameManager.h"
#include "game/core/boot/LevelsManager.h"
#include "game/core/boot/StartUpTimer.h"
#include "game/core/boot/WorldLoader.h"
#include "game/core/device/AdsManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/DelayCallManager.h"
#include "game/core/time/DelegateExtensions.h"
#include "game/quests/QuestEvent.h"

namespace game {
namespace {

struct State {
    engine::Ref<TilesManager> instance;
    engine::Ref<TilesScaler> scaler;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

// Drops the tiles destroyed since their references were taken and keeps the order of the rest.
std::vector<Tile*> Alive(const std::vector<engine::Ref<Tile>>& tiles) {
    std::vector<Tile*> alive;
    for (const engine::Ref<Tile>& tile : tiles)
        if (Tile* found = tile.Get()) alive.push_back(found);
    return alive;
}

} // namespace

ENGINE_REGISTER(TileSaveData);
ENGINE_REGISTER(TilesSave);
ENGINE_REGISTER(TilesManager);

void TileSaveData::Describe(engine::Type<TileSaveData>& type) { type.Field("IsOpen", &TileSaveData::IsOpen); }
void TilesSave::Describe(engine::Type<TilesSave>& type) { type.Field("Tiles", &TilesSave::Tiles); }
void TilesManager::Describe(engine::Type<TilesManager>& type) { type.Field("worldId", &TilesManager::worldId); }

TilesManager* TilesManager::Instance() {
    State& s = S();
    // The reference is kept between calls; once its manager is gone, the next call searches the
    // loaded scenes again.
    if (!s.instance) s.instance = engine::FindAny<TilesManager>();
    return s.instance.Get();
}

TilesScaler* TilesManager::Scaler() { return S().scaler.Get(); }

float TilesManager::CostMultiplier() {
    const TilesScaler* scaler = Scaler();
    return scaler ? scaler->CostMultiplier : 1;
}

float TilesManager::UnitsPowerMultiplier() {
    const TilesScaler* scaler = Scaler();
    return scaler ? scaler->UnitsPowerMultiplier : 1;
}

void TilesManager::WhenStarted() {
    ApplicationLoader::SaveEvent.Add({this, &TilesManager::Save});
    Initialize();
}

void TilesManager::WhenDestroyed() { ApplicationLoader::SaveEvent.Remove({this, &TilesManager::Save}); }

// World 2 saves under "TilesSave2", so each world id has its own record.
std::string TilesManager::SaveKey() const { return "TilesSave" + std::to_string(worldId); }

std::int64_t TilesManager::CellKey(std::pair<int, int> cell) {
    // The unsigned cast stops a negative z from spreading its sign bits over x: cell (1, -1)
    // becomes 0x1FFFFFFFF, while a plain widening of -1 would turn the whole key into -1.
    return (static_cast<std::int64_t>(cell.first) << 32) | static_cast<std::uint32_t>(cell.second);
}

void TilesManager::Initialize() {
    GameManager::WorldId = worldId;
    S().scaler = engine::FindAny<TilesScaler>();
    TilesScaler* scaler = Scaler();
    if (scaler && LevelsManager::CurrentLevel() > LevelsManager::maxLevel) {
        scaler->UnitsPowerMultiplier = kLoopUnitsPower;
        scaler->ZoneNetWorthMultiplier = kLoopWorthAndCost;
        scaler->ResourceCapacityMultiplier = kLoopWorthAndCost;
        scaler->CostMultiplier = kLoopWorthAndCost;
    }
    tilesSave = SaveLoadDataManager::LoadValue<TilesSave>(SaveKey());

    // Reading the condition makes each tile fetch and scale its data, so the scaler is settled above.
    std::vector<Tile*> found = engine::FindAll<Tile>(true);
    // Tiles with equal conditions keep the order in which they were found. The order decides who
    // keeps a shared cell and who is offered first in the loop below.
    std::stable_sort(found.begin(), found.end(),
                     [](Tile* a, Tile* b) { return a->OpenTilesCondition() < b->OpenTilesCondition(); });
    allTiles.assign(found.begin(), found.end());
    closedTiles.clear();
    positionToTile = {};
    for (Tile* tile : found) {
        // Rounding absorbs small placement errors: x = 2.9998 belongs to cell 3, where a bare cast
        // would give 2.
        const engine::Vec3 position = tile->GetTransform().Position();
        const std::pair<int, int> cell{static_cast<int>(std::nearbyint(position.x)),
                                       static_cast<int>(std::nearbyint(position.z))};
        // One tile per cell: the first one in condition order keeps it.
        if (!positionToTile.Find(CellKey(cell))) positionToTile[CellKey(cell)] = tile;
    }

    for (Tile* tile : found) {
        tile->GetUnits();
        if (tile->IsDefaultOpen && tile->State != TileState::Open) tile->SetState(TileState::Open);
        // The saved state is applied after the default one, and the state checks keep a tile that
        // is both from being set open twice.
        const TileSaveData* saved = tilesSave.Tiles.Find(TileExtension::GetTileKey(tile));
        if (saved && saved->IsOpen && tile->State != TileState::Open) tile->SetState(TileState::Open);
        if (tile->State == TileState::Open) continue;
        // Listed before its state is set, because an opening inside SetState removes the tile from
        // this list through OpenTiles; added afterwards, it would stay listed as closed.
        closedTiles.push_back(tile);
        // Setting a tile WaitResources can open it at once (its deliveries were already paid), and that opening
        // counts for the tiles after it.
        tile->SetState(GetOpenTilesCount(tile->Dungeon.Get()) < tile->OpenTilesCondition() ? TileState::Hidden
                                                                                           : TileState::WaitResources);
    }
    // FinishInitialize ends this wait, so the two calls must stay paired.
    StartUpTimer::BeginWait();
    DelayCallManager::DelayCall({this, &TilesManager::FinishInitialize}, kInitializeDelay);
}

// Takes only tiles whose units have not started, since a tile opened during the delay has its own
// delayed start. The empty OpenTiles call opens nothing and just checks the closed tiles again.
// The flag is set before the event, so listeners already see Initialized() as true.
void TilesManager::FinishInitialize() {
    StartUpTimer::EndWait();
    std::vector<Tile*> open;
    for (Tile* tile : Alive(allTiles))
        if (tile->State == TileState::Open && !tile->Initialized) open.push_back(tile);
    WorldLoader::InitializeTiles(open);
    OpenTiles({});
    initialized = true;
    DelegateExtensions::SafeInvoke(OnInitialize);
}

void TilesManager::OpenTiles(const std::vector<Tile*>& tiles, engine::Callback<> onInitializeUnits) {
    std::vector<engine::Ref<Tile>> opened;
    for (Tile* tile : tiles) {
        // The record is updated before the state, so anything that asks for the count while the
        // state changes already finds this tile in it.
        tilesSave.Tiles[TileExtension::GetTileKey(tile)].IsOpen = true;
        tile->SetState(TileState::Open);
        std::erase_if(closedTiles, [tile](const engine::Ref<Tile>& closed) { return closed.SameAs(tile); });
        opened.emplace_back(tile);
    }
    // An empty list schedules nothing, so its callback never runs. The delayed call holds
    // references and skips tiles destroyed in the meantime.
    if (!tiles.empty())
        DelayCallManager::DelayCall({this,
                                     [opened, onInitializeUnits] {
                                         WorldLoader::InitializeTiles(Alive(opened));
                                         onInitializeUnits();
                                     }},
                                    kInitializeDelay);
    ReevaluateClosedTiles();
}

void TilesManager::ReevaluateClosedTiles() {
    // All are chosen before any changes, so one tile's opening cannot decide another's in the same pass.
    std::vector<Tile*> chosen;
    // Counts are taken per area: with two open tiles a neighbour with condition 3 stays Hidden,
    // and the third opening in the same area makes 3 >= 3 and offers it.
    for (Tile* tile : Alive(closedTiles))
        if (tile->State == TileState::Hidden && GetOpenTilesCount(tile->Dungeon.Get()) >= tile->OpenTilesCondition())
            chosen.push_back(tile);
    for (Tile* tile : chosen) tile->SetState(TileState::WaitResources);
}

void TilesManager::OpenTile(Tile* tile) {
    if (!tile || tile->State == TileState::Open) return;
    const std::string key = TileExtension::GetTileKey(tile);
    // The quest report waits for the units to start. If the tile is destroyed before that, the
    // reference is empty and the report still goes out with the copied key, but without an object.
    engine::Ref<Tile> bought = tile;
    OpenTiles({tile}, {this, [bought, key] {
                           QuestEvent::Report("Tile", key, "Open", 1, bought ? &bought->GetObject() : nullptr);
                       }});
    // Must come before the event: the report reads the tile timer, and the timer's own listener
    // sets it back to 0 when the event is raised.
    ReportOpened(*tile);
    OnOpenNewTile.Raise(key);
}

// A tile with blocked analytics skips the interstitial ad as well. The count sent already includes
// this tile, because OpenTiles has run. Without a zone on the direct parent, the tile object's own
// name stands in for the zone name.
void TilesManager::ReportOpened(Tile& tile) {
    if (tile.blockOpenAnalytics) return;
    const engine::Object* parent = tile.GetObject().Parent();
    const TileZoneName* zone = parent ? parent->Get<TileZoneName>() : nullptr;
    Analytics::OpenNewTile(TileExtension::GetTileKey(&tile), GetOpenTilesCount(),
                           zone ? zone->ZoneName : tile.GetObject().Name(), tile.OpenTilesCondition(),
                           TilesTimerAnalytics::Timer());
    AdsManager::TryShowInterstitialAd();
}

int TilesManager::GetOpenTilesCount() const {
    int count = 0;
    for (const auto& [key, entry] : tilesSave.Tiles)
        if (entry.IsOpen) ++count;
    return count;
}

int TilesManager::GetOpenTilesCount(engine::Object* dungeon) const {
    int count = 0;
    for (Tile* tile : Alive(allTiles)) {
        if (tile->Dungeon.Get() != dungeon) continue;
        const TileSaveData* entry = tilesSave.Tiles.Find(TileExtension::GetTileKey(tile));
        if (entry && entry->IsOpen) ++count;
    }
    return count;
}

std::vector<Tile*> TilesManager::GetTiles() const { return Alive(allTiles); }

Tile* TilesManager::GetTile(std::pair<int, int> cell) const {
    const engine::Ref<Tile>* tile = positionToTile.Find(CellKey(cell));
    // A cell whose tile has been destroyed gives null, just like a cell that never had one.
    return tile ? tile->Get() : nullptr;
}

// Openings live only in memory until this runs.
void TilesManager::Save() { SaveLoadDataManager::SaveValue(SaveKey(), tilesSave); }

} // namespace game
