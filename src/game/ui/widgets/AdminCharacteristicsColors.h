// The colour of each characteristic in lists of stats, so that health, magic and speed read alike everywhere.
#pragma once

#include <utility>
#include <vector>

#include "engine/base/Math.h"

namespace game {

/// A fixed table; rows earlier in it win for an id listed twice.
class AdminCharacteristicsColors {
public:
    /// The row colour of a characteristic id; ids in no group get the movement teal.
    static engine::Color GetColor(int characteristicId);
    /// The groups in the order they are searched, each with its colour.
    static const std::vector<std::pair<std::vector<int>, engine::Color>>& BackColors();
};

} // namespace game
