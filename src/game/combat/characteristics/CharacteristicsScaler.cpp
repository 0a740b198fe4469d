/*
 * Scans the open, paid tiles for the highest value of each of three multipliers, writes them to
 * the sibling CharacteristicsPowerMultiplier and has it rebuild its boosts. The three maxima are
 * taken separately, so they may come from different tiles. Results stay in the multiplier's
 * fields, which makes each call start from the level reached by the last one.
 */
#include "game/combat/characteristics/CharacteristicsScaler.h"

#include <algorithm>

#include "game/base/costs/Cost.h"
#include "game/base/tiles/Tile.h"
#include "game/base/tiles/TilesManager.h"
#include "game/combat/characteristics/CharacteristicsPowerMultiplier.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/units/enemies/TileEnemy.h"

namespace game {

ENGINE_REGISTER(CharacteristicsScaler);

namespace {

// Tiles that were given rather than bought say nothing about how far the player has come.
bool IsPaidAndOpen(Tile& tile) {
    if (tile.IsDefaultOpen || tile.State != TileState::Open) return false;
    // A tile whose data has no cost list, or an empty one, counts as given.
    const auto* cost = EntitiesDataManager::FindComponent<CostList>(tile.GetTileId());
    return cost && !cost->Cost.Cost.empty();
}

// A current 2 against a highest 5 gives 5, against 1.5 it stays 2. The cap comes last, so it also
// bounds the current value.
float Raised(float current, float highest) {
    return std::min(std::max(current, highest), CharacteristicsScaler::kMaxMultiplier);
}

} // namespace

void CharacteristicsScaler::Describe(engine::Type<CharacteristicsScaler>& type) {
    type.Field("type", &CharacteristicsScaler::type);
    type.Field("tileEnemy", &CharacteristicsScaler::tileEnemy);
    type.Action("ApplyScale", &CharacteristicsScaler::ApplyScale);
}

void CharacteristicsScaler::ApplyScale() {
    if (!tileEnemy) tileEnemy = Get<TileEnemy>();
    if (!tileEnemy || !tileEnemy->IsKillOnce()) return;
    auto* multiplier = Get<CharacteristicsPowerMultiplier>();
    if (!multiplier || type != CharacteristicsScaleType::ByHigherZone) return;
    TilesManager* tiles = TilesManager::Instance();
    if (!tiles) return;
    const std::vector<Tile*> all = tiles->GetTiles();
    if (all.empty()) return;
    // Starting from 0 means that when no tile qualifies, Raised keeps the multipliers as they are.
    float power = 0;
    float worth = 0;
    float capacity = 0;
    for (Tile* tile : all) {
        if (!tile || !IsPaidAndOpen(*tile)) continue;
        const TileDataComponent& data = tile->GetTileData();
        power = std::max(power, data.UnitsPowerMultiplier);
        worth = std::max(worth, data.ZoneNetWorthMultiplier);
        capacity = std::max(capacity, data.ResourceCapacityMultiplier);
    }
    multiplier->Multiplier = Raised(multiplier->Multiplier, power);
    multiplier->ZoneNetWorthMultiplier = Raised(multiplier->ZoneNetWorthMultiplier, worth);
    multiplier->UnitZoneResourceCapacityMultiplier = Raised(multiplier->UnitZoneResourceCapacityMultiplier, capacity);
    multiplier->ApplyMultiplier();
}

} // namespace game
