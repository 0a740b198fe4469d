/*
 * Builds one boost list from the component's fields and the entity's default stats, then registers
 * it under a single source id. ApplyMultiplier can run again after a field changes: the list is
 * rebuilt from the defaults and replaces the earlier one, so factors do not pile up.
 */
#include "game/combat/characteristics/CharacteristicsPowerMultiplier.h"

#include "game/combat/characteristics/Characteristics.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/registry/IDComponent.h"

namespace game {

ENGINE_REGISTER(CharacteristicsPowerMultiplier);

namespace {

constexpr float kPercent = 100;

} // namespace

void CharacteristicsPowerMultiplier::Describe(engine::Type<CharacteristicsPowerMultiplier>& type) {
    type.Field("AdditionalHealthMultiplierPerTier", &CharacteristicsPowerMultiplier::AdditionalHealthMultiplierPerTier);
    type.Field("Multiplier", &CharacteristicsPowerMultiplier::Multiplier);
    type.Field("ZoneNetWorthMultiplier", &CharacteristicsPowerMultiplier::ZoneNetWorthMultiplier);
    type.Field("UnitZoneResourceCapacityMultiplier",
               &CharacteristicsPowerMultiplier::UnitZoneResourceCapacityMultiplier);
    type.Action("ApplyMultiplier", &CharacteristicsPowerMultiplier::ApplyMultiplier);
}

void CharacteristicsPowerMultiplier::WhenStarted() { ApplyMultiplier(); }

bool CharacteristicsPowerMultiplier::IsCanMultiplied(int characteristicId) {
    return characteristicId == CharacteristicIds::MaxHealth || characteristicId == CharacteristicIds::Power;
}

void CharacteristicsPowerMultiplier::ApplyMultiplier() {
    auto* characteristics = Get<Characteristics>();
    if (!characteristics) return;
    // Read from the entity's data, not from the live stats, which may already include this
    // source's own boost.
    const auto* defaults = EntitiesDataManager::FindComponent<CharacteristicBoostList>(GetID(&GetObject()));
    std::vector<CharacteristicBoostValue> boosts;
    const float m = Multiplier;
    if (defaults) {
        for (const CharacteristicBoostValue& boost : defaults->Boosts) {
            // With Multiplier 3, power gets (3 - 1) * 100 = 200. Health scales the default amount:
            // with a default of 100 and 0.5 extra per tier it gets (3 - 1) * (3 * 0.5 + 1) * 100 =
            // 500. Multiplier 1 makes both boosts 0.
            if (boost.CharacteristicID == CharacteristicIds::Power)
                boosts.push_back({CharacteristicIds::Power, (m - 1) * kPercent, 0});
            else if (boost.CharacteristicID == CharacteristicIds::MaxHealth)
                boosts.push_back({CharacteristicIds::MaxHealth,
                                  (m - 1) * (m * AdditionalHealthMultiplierPerTier + 1) * boost.Value, 0});
        }
    }
    // A field at 0 adds no entry, so on an update a stat boosted earlier loses that boost.
    if (ZoneNetWorthMultiplier != 0)
        boosts.push_back({CharacteristicIds::ZoneNetWorthMultiplier, ZoneNetWorthMultiplier, 0});
    if (UnitZoneResourceCapacityMultiplier != 0)
        boosts.push_back({CharacteristicIds::ResourceCoefficient, UnitZoneResourceCapacityMultiplier, 0});
    const std::string source(SOURCE_ID);
    // AddBoost ignores a source it already knows and UpdateBoost one it does not, so the call has
    // to match.
    if (characteristics->IsContainsBoost(source))
        characteristics->UpdateBoost(source, boosts);
    else
        characteristics->AddBoost(source, boosts);
}

} // namespace game
