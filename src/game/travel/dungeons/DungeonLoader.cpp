/*
 * A load runs as a routine, Build, because a reset has to wait for frames to pass. It unloads the
 * old level if asked, places an instance if none is left, wipes the land's records on a reset,
 * scales each tile's data and hands the tiles to the tiles manager, which reports back through
 * onReady. A level that is still standing skips the scaling and opening.
 */
#include "game/travel/dungeons/DungeonLoader.h"

#include "engine/scene/Object.h"
#include "game/base/tiles/Tile.h"
#include "game/base/tiles/TilesManager.h"
#include "game/combat/health/Health.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/travel/areas/DungeonArea.h"

namespace game {

ENGINE_REGISTER(DungeonLoader);

void DungeonLoader::Describe(engine::Type<DungeonLoader>& type) {
    type.Field("dungeonPrefab", &DungeonLoader::dungeonPrefab).Required();
    type.Field("EnterPoint", &DungeonLoader::enterPoint).Required();
    type.Field("ExitPoint", &DungeonLoader::exitPoint).Required();
}

engine::Object* DungeonLoader::Instance() const {
    PrefabComponent* instance = dungeonInstance.Get();
    return instance ? &instance->GetObject() : nullptr;
}

std::vector<Tile*> DungeonLoader::DungeonTiles() const {
    std::vector<Tile*> tiles;
    for (const engine::Ref<Tile>& tile : dungeonTiles)
        if (Tile* alive = tile.Get()) tiles.push_back(alive);
    return tiles;
}

void DungeonLoader::LoadDungeon(bool needReset, engine::Callback<> onReady, float dungeonDifficult,
                                float dungeonNetWorth, DungeonArea* dungeonArea) {
    // The area is held as a Ref because the routine may resume frames later, when a plain pointer
    // could be stale.
    StartRoutine(Build(needReset, onReady, dungeonDifficult, dungeonNetWorth, engine::Ref<DungeonArea>(dungeonArea)));
}

void DungeonLoader::LoadDungeon() {
    dungeonInstance = PrefabsManager::Instantiate(dungeonPrefab.name, &GetObject(), false);
}

engine::Routine DungeonLoader::Build(bool needReset, engine::Callback<> onReady, float dungeonDifficult,
                                     float dungeonNetWorth, engine::Ref<DungeonArea> dungeonArea) {
    if (needReset) {
        UnloadDungeon();
        // The old level's destruction takes effect at the end of the frame; the new one waits until it has gone.
        co_await engine::NextFrame();
        co_await engine::NextFrame();
    }
    // A surviving instance keeps the factors it was built with; those passed to this call are not
    // applied to it.
    const bool created = !Instance();
    if (created) LoadDungeon();
    engine::Object* instance = Instance();
    std::vector<Tile*> tiles;
    if (instance) instance->GetAllInChildren(tiles);
    // The save keys are derived from the tiles, so the wipe needs the new instance in place, and
    // it comes before OpenTiles.
    if (needReset) ResetTiles(tiles);
    if (!created) {
        onReady();
        co_return;
    }
    dungeonTiles.clear();
    hasTiles = true;
    for (Tile* tile : tiles) {
        // Works on a copy of the tile's data. With a difficulty factor of 2.5, a
        // UnitsPowerMultiplier of 1.2 becomes 3.
        TileDataComponent data = tile->GetTileData();
        data.UnitsPowerMultiplier *= dungeonDifficult;
        data.ZoneNetWorthMultiplier *= dungeonNetWorth;
        data.ResourceCapacityMultiplier *= dungeonNetWorth;
        tile->SetCustomTileData(data);
        tile->Dungeon = dungeonArea ? &dungeonArea->GetObject() : nullptr;
        dungeonTiles.emplace_back(tile);
    }
    TilesManager* manager = TilesManager::Instance();
    if (!manager) {
        onReady();
        co_return;
    }
    manager->OpenTiles(tiles, onReady);
    // The tiles manager calls back only for land it opens; a level with none is ready as it stands.
    if (tiles.empty()) onReady();
}

void DungeonLoader::UnloadDungeon() {
    // Nothing to end before the first build or after an earlier unload.
    if (!hasTiles || dungeonTiles.empty()) return;
    for (Tile* tile : DungeonTiles()) {
        for (ITileUnit* unit : tile->GetUnits())
            if (Health* health = unit->UnitObject().Get<Health>()) health->TechnicDeath();
    }
    dungeonTiles.clear();
    hasTiles = false;
    PrefabsManager::Destroy(dungeonInstance.Get());
    dungeonInstance = nullptr;
}

void DungeonLoader::ResetTiles(const std::vector<Tile*>& tiles) {
    for (Tile* tile : tiles) SaveLoadDataManager::RemoveKey(TileExtension::GetTileKey(tile));
}

} // namespace game
