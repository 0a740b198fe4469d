#include "game/equipment/inventory/InventoryManager.h"

namespace game {
namespace {

bool* initialized = nullptr;

} // namespace

void InventoryManager::Initialization() {
    if (!initialized) initialized = new bool(false);
    *initialized = true;
}

bool InventoryManager::IsInitialized() { return initialized && *initialized; }

// A new player holds nothing.
int InventoryManager::GetInventoryItemId(int) { return 0; }

int InventoryManager::GetInventoryItemLevel(int) { return 0; }

} // namespace game
