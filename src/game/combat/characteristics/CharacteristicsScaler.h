// Keeps a tile guard that has been beaten once from falling behind the land the player has bought since: it
// comes back as strong as the strongest paid tile.
#pragma once

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

class TileEnemy;

ENGINE_ENUM(CharacteristicsScaleType, int, ByHigherZone = 0);

/// Beside a TileEnemy and its CharacteristicsPowerMultiplier; scales only when asked.
class CharacteristicsScaler final : public engine::Component {
public:
    static void Describe(engine::Type<CharacteristicsScaler>& type);

    /// Multipliers are capped here, so a runaway tile cannot overflow the stats built from them.
    static constexpr float kMaxMultiplier = 2147483648.0f;

    CharacteristicsScaleType type = CharacteristicsScaleType::ByHigherZone;
    /// The object's own when not set.
    engine::Ref<TileEnemy> tileEnemy;

    /// Raises the multipliers to the largest of the open, paid tiles, never lowering one, and re-applies them;
    /// nothing for a guard not yet killed, without a multiplier, or in a world without tiles.
    void ApplyScale();
};

} // namespace game
