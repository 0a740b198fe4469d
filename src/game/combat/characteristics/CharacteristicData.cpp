/*
 * Registers the stat records with the reflection system and ties each field name to its member.
 * The arithmetic on these values is in Characteristics.
 */
#include "game/combat/characteristics/CharacteristicData.h"

namespace game {

ENGINE_REGISTER(CharacteristicBoostValue);
ENGINE_REGISTER(CharacteristicBoostList);
ENGINE_REGISTER(CharacteristicInfo);

// Names no IEntityComponent base, unlike the two records below: it is an element of the Boosts
// list, not a component of an entity.
void CharacteristicBoostValue::Describe(engine::Type<CharacteristicBoostValue>& type) {
    type.Field("CharacteristicID", &CharacteristicBoostValue::CharacteristicID);
    type.Field("Value", &CharacteristicBoostValue::Value);
    type.Field("PercentValue", &CharacteristicBoostValue::PercentValue);
}

void CharacteristicBoostList::Describe(engine::Type<CharacteristicBoostList>& type) {
    type.Base<IEntityComponent>();
    type.Field("Boosts", &CharacteristicBoostList::Boosts);
}

void CharacteristicInfo::Describe(engine::Type<CharacteristicInfo>& type) {
    type.Base<IEntityComponent>();
    type.Field("IsPercent", &CharacteristicInfo::IsPercent);
    type.Field("RoundedOnly", &CharacteristicInfo::RoundedOnly);
    // Both limits apply before the resistance curve, so for the two resistances they bound the
    // rating, not the final percentage.
    type.Field("MinimumValue", &CharacteristicInfo::MinimumValue);
    type.Field("MaximumValue", &CharacteristicInfo::MaximumValue);
    type.Field("CharacteristicDebuffPercentBehaviour", &CharacteristicInfo::CharacteristicDebuffPercentBehaviour);
}

} // namespace game
