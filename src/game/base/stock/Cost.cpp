/*
 * Gives the engine's type descriptions the fields of a single resource amount and of a list of
 * them.
 */
#include "game/base/stock/Cost.h"

namespace game {

ENGINE_REGISTER(Cost);
ENGINE_REGISTER(CostData);

void Cost::Describe(engine::Type<Cost>& type) {
    type.Field("ResourceType", &Cost::ResourceType);
    type.Field("Count", &Cost::Count);
}

void CostData::Describe(engine::Type<CostData>& type) { type.Field("Cost", &CostData::Cost); }

} // namespace game
