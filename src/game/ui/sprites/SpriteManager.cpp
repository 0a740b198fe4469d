#include "game/ui/sprites/SpriteManager.h"

namespace game {
namespace {

bool* initialized = nullptr;

} // namespace

void SpriteManager::Initialization() {
    if (!initialized) initialized = new bool(false);
    *initialized = true;
}

bool SpriteManager::IsInitialized() { return initialized && *initialized; }

} // namespace game
