#include "game/base/loot/DropManager.h"

namespace game {
namespace {

bool* initialized = nullptr;

} // namespace

void DropManager::Initialization() {
    if (!initialized) initialized = new bool(false);
    *initialized = true;
}

bool DropManager::IsInitialized() { return initialized && *initialized; }

} // namespace game
