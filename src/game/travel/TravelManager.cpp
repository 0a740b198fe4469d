#include "game/travel/TravelManager.h"

#include <array>

#include "engine/scene/Scene.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 2> kWorlds = {"Level0", "Level1"};

} // namespace

int TravelManager::GetCurrentSceneId() {
    const std::string& current = engine::Scenes::Active().Name();
    for (std::size_t i = 0; i < kWorlds.size(); ++i)
        if (current == kWorlds[i]) return int(i);
    return -1;
}

void TravelManager::TravelEnd() { OnTravelEnd.Raise(); }

} // namespace game
