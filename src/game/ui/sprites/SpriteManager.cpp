/*
 * Finds sprites by name or entity id. Both lookups pass through GetSprite, which loads the sprites
 * on first use, so no earlier call to Initialization is needed.
 */
#include "game/ui/sprites/SpriteManager.h"

#include "engine/ui/Sprites.h"
#include "game/core/data/EntitiesDataManager.h"

namespace game {
namespace {

bool* initialized = nullptr;

} // namespace

void SpriteManager::Initialization() {
    if (IsInitialized()) return;
    if (!initialized) initialized = new bool(false);
    *initialized = true;
    // The flag is already up, so a lookup made during loading would not start it again.
    engine::Sprites::Load();
}

bool SpriteManager::IsInitialized() { return initialized && *initialized; }

const engine::Sprite* SpriteManager::GetSprite(std::string_view spriteName) {
    Initialization();
    if (spriteName.empty()) return nullptr;
    return engine::Sprites::Find(spriteName);
}

const engine::Sprite* SpriteManager::GetEntitySprite(int id) {
    const EntityData* entity = EntitiesDataManager::GetEntity(id);
    return entity ? GetSprite(entity->Sprite) : nullptr;
}

} // namespace game
