// The parts of the gear's content check that tests reach directly.
#pragma once

#include <utility>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/base/rewardchest/FastRewardChest.h"
#include "game/core/data/AuthoredDefinitions.h"

namespace game {

/// The pieces that a reward chest hands out while no Equipment definition has their id, as (chest id, piece id) in
/// chest and list order. An undefined piece reaches the bag as an item with no name, icon or stats.
std::vector<std::pair<int, int>> UndefinedChestPieces(const engine::OrderedMap<int, RewardChestData>& chests,
                                                      const std::vector<AuthoredEntity>& entries);

} // namespace game
