/*
 * Registers the four multipliers as fields under their own names, so content can give a world
 * values other than the default of 1.
 */
#include "game/base/tiles/TilesScaler.h"

namespace game {

ENGINE_REGISTER(TilesScaler);

void TilesScaler::Describe(engine::Type<TilesScaler>& type) {
    type.Field("UnitsPowerMultiplier", &TilesScaler::UnitsPowerMultiplier);
    type.Field("ZoneNetWorthMultiplier", &TilesScaler::ZoneNetWorthMultiplier);
    type.Field("ResourceCapacityMultiplier", &TilesScaler::ResourceCapacityMultiplier);
    type.Field("CostMultiplier", &TilesScaler::CostMultiplier);
}

} // namespace game
