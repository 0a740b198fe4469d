#include "game/quests/conditions/WorldSetUp.h"

#include "game/base/tiles/TilesManager.h"
#include "game/core/boot/WorldManager.h"

namespace game {

WorldSetUp::~WorldSetUp() { Disarm(); }

void WorldSetUp::Arm(engine::Callback<> todo) {
    Disarm();
    action = todo;
    armed = true;
    const WorldManager* world = WorldManager::Instance();
    TilesManager* manager = TilesManager::Instance();
    if (world && world->IsInitialization() && manager) {
        tiles = *manager;
        manager->OnInitialize.Add({this, &WorldSetUp::Fire});
        return;
    }
    onWorld = true;
    WorldManager::OnAfterAllInitialization.Add({this, &WorldSetUp::Fire});
}

void WorldSetUp::Disarm() {
    if (onWorld) WorldManager::OnAfterAllInitialization.Remove({this, &WorldSetUp::Fire});
    if (TilesManager* manager = tiles.Get()) manager->OnInitialize.Remove({this, &WorldSetUp::Fire});
    onWorld = false;
    tiles = {};
    armed = false;
}

void WorldSetUp::Fire() {
    const engine::Callback<> todo = action;
    Disarm();
    if (todo) todo();
}

} // namespace game
