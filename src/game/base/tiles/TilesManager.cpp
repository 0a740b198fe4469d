#include "game/base/tiles/TilesManager.h"

#include "engine/scene/Scene.h"
#include "game/base/tiles/Tile.h"
#include "game/core/boot/GameManager.h"
#include "game/core/boot/WorldLoader.h"
#include "game/core/time/DelayCallManager.h"
#include "game/core/time/DelegateExtensions.h"

namespace game {

ENGINE_REGISTER(TilesManager);

void TilesManager::Describe(engine::Type<TilesManager>& type) { type.Field("worldId", &TilesManager::worldId); }

TilesManager* TilesManager::Instance() { return engine::FindAny<TilesManager>(); }

void TilesManager::WhenStarted() { Initialize(); }

std::vector<Tile*> TilesManager::AllTiles() const { return engine::FindAll<Tile>(true); }

void TilesManager::Initialize() {
    GameManager::WorldId = worldId;
    // A new player's land: what is open by default is open, the rest waits to be bought.
    for (Tile* tile : AllTiles())
        if (tile->State == TileState::Hidden && tile->IsDefaultOpen) tile->State = TileState::Open;
    DelayCallManager::DelayCall({this, &TilesManager::FinishInitialize}, kInitializeDelay);
}

void TilesManager::FinishInitialize() {
    std::vector<Tile*> open;
    for (Tile* tile : AllTiles())
        if (tile->State == TileState::Open && !tile->Initialized) open.push_back(tile);
    WorldLoader::InitializeTiles(open);
    initialized = true;
    DelegateExtensions::SafeInvoke(OnInitialize);
}

} // namespace game
