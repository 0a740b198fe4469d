/*
 * Appends one shared counter, raised before it is read, to the prefix: "Aura_" gives "Aura_2",
 * then "Aura_3".
 */
#include "game/combat/characteristics/SourceIdManager.h"

namespace game {

namespace {

constexpr int kFirstIndex = 1;
int lastIndex = kFirstIndex;

} // namespace

std::string SourceIdManager::RegisterNewSource(std::string_view prefix) {
    ++lastIndex;
    return std::string(prefix) + std::to_string(lastIndex);
}

void SourceIdManager::Reset() { lastIndex = kFirstIndex; }

} // namespace game
