/*
 * Describes class upgrade variants, and the component that groups them into rows by class level,
 * to the reflection layer.
 */
#include "game/core/data/PersonageClassUpgradesDataComponent.h"

namespace game {

ENGINE_REGISTER(PersonageClassUpgradeData);
ENGINE_REGISTER(PersonageClassUpgradesDataComponent);

void PersonageClassUpgradeData::Describe(engine::Type<PersonageClassUpgradeData>& type) {
    type.Field("Type", &PersonageClassUpgradeData::Type);
    type.Field("Description", &PersonageClassUpgradeData::Description);
    type.Field("SpellId", &PersonageClassUpgradeData::SpellId);
    // ModificatorData and Characteristics are listed whatever Type says, so a variant may carry
    // values that its kind does not use.
    type.Field("ModificatorData", &PersonageClassUpgradeData::ModificatorData);
    type.Field("Characteristics", &PersonageClassUpgradeData::Characteristics);
}

void PersonageClassUpgradesDataComponent::Describe(engine::Type<PersonageClassUpgradesDataComponent>& type) {
    type.Base<IEntityComponent>();
    type.Field("Upgrades", &PersonageClassUpgradesDataComponent::Upgrades);
}

} // namespace game
