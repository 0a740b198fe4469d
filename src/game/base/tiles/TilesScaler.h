// A world's scaling of tile prices, unit power, zone worth and resource capacity.
#pragma once

#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

/// One per world scene at most; the tiles manager may overwrite it for the endless loop.
class TilesScaler final : public engine::Component {
public:
    static void Describe(engine::Type<TilesScaler>& type);

    float UnitsPowerMultiplier = 1;
    float ZoneNetWorthMultiplier = 1;
    float ResourceCapacityMultiplier = 1;
    float CostMultiplier = 1;
};

} // namespace game
