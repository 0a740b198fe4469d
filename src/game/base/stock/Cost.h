// Amounts of resources: prices, rewards and deliveries.
#pragma once

#include <vector>

#include "engine/reflect/Type.h"

namespace game {

/// One resource id and how many of it.
struct Cost {
    int ResourceType = 0;
    int Count = 0;

    static void Describe(engine::Type<Cost>& type);
};

/// A list of amounts, in authored order; a new one is empty.
struct CostData {
    std::vector<game::Cost> Cost;

    static void Describe(engine::Type<CostData>& type);
};

} // namespace game
