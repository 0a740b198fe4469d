/*
 * Answers look-ups by two different ids: the kind picks the cooldown, the price and the mechanic,
 * while the mechanic's unit id picks the stock. A turret of kind 187 maps to unit 182, and 182 is
 * what GetMaxResources needs.
 */
#include "game/units/defence/DefensiveBuildingsManager.h"

#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"

namespace game {

float DefensiveBuildingsManager::GetCooldownTime(int typeId) {
    switch (typeId) {
    case TURRET_TYPE:
    case BLADES_TYPE:
    case BARRICADE_TYPE:
        return LONG_COOLDOWN;
    // The beacon gets its 10 seconds here, but so does an id outside the table; a cooldown
    // therefore does not prove that a kind is valid.
    default:
        return SHORT_COOLDOWN;
    }
}

int DefensiveBuildingsManager::GetUnitIdAtLevel(int typeId, int level) {
    (void)level;
    switch (typeId) {
    case TURRET_TYPE:
        return TURRET_UNIT;
    case BLADES_TYPE:
        return BLADES_UNIT;
    case BARRICADE_TYPE:
        return BARRICADE_UNIT;
    case BEACON_TYPE:
        return BEACON_UNIT;
    default:
        return 0;
    }
}

float DefensiveBuildingsManager::GetMaxResources(int unitId, int level) {
    // The definitions are loaded once and never change, so reading them each time costs a look-up only.
    if (level != 1) return 0;
    const auto* data = EntitiesDataManager::FindComponent<DefensiveBuildingDataComponent>(unitId);
    return data ? float(data->ResourceCount) : 0.0f;
}

CostData DefensiveBuildingsManager::GetCost(int typeId, int level) {
    (void)level;
    const auto* list = EntitiesDataManager::FindComponent<CostList>(typeId);
    return list ? list->Cost : CostData();
}

} // namespace game
