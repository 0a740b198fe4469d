/*
 * Registers the component with the engine, reflects it on top of its base and binds each of its
 * fields to a string name.
 */
#include "game/units/battle/AutoAttackDamageComponent.h"

namespace game {

ENGINE_REGISTER(AutoAttackDamageComponent);

void AutoAttackDamageComponent::Describe(engine::Type<AutoAttackDamageComponent>& type) {
    type.Base<IEntityComponent>();
    type.Field("Damage", &AutoAttackDamageComponent::Damage);
    type.Field("DamageType", &AutoAttackDamageComponent::DamageType);
    type.Field("AttackEffect", &AutoAttackDamageComponent::AttackEffect);
}

} // namespace game
