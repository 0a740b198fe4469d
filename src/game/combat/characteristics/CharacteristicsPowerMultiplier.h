// Makes a unit as strong as the zone or summoner it belongs to, as one boost source on its stats.
#pragma once

#include <string_view>

#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

/// Owners set the fields and call ApplyMultiplier; the component applies once more when it starts.
class CharacteristicsPowerMultiplier final : public engine::Component {
public:
    static void Describe(engine::Type<CharacteristicsPowerMultiplier>& type);

    static constexpr std::string_view SOURCE_ID = "PowerMultiplier";

    /// Extra health growth for each unit of multiplier.
    float AdditionalHealthMultiplierPerTier = 0;
    float Multiplier = 1;
    /// Written as the zone net-worth stat when not 0.
    float ZoneNetWorthMultiplier = 0;
    /// Written as the resource coefficient of loot when not 0.
    float UnitZoneResourceCapacityMultiplier = 0;

    /// Registers or replaces the source; does nothing on an object without Characteristics.
    void ApplyMultiplier();
    /// True for the two stats the multiplier scales: maximum health and power.
    static bool IsCanMultiplied(int characteristicId);

private:
    void WhenStarted() override;
};

} // namespace game
