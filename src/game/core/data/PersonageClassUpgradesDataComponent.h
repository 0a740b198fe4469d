// The upgrade rows of a hero class: what each variant gives once bought.
#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "game/combat/characteristics/CharacteristicData.h"
#include "game/combat/spells/Modificators.h"
#include "game/core/data/EntityData.h"

namespace game {

/// What a class upgrade variant does.
ENGINE_ENUM(UpgradeType, int, Modificator = 0, Spell = 1, PersonageCharacteristic = 2, FormCharacteristic = 3);

/// One variant of a row.
struct PersonageClassUpgradeData {
    UpgradeType Type = UpgradeType::Modificator;
    std::string Description;
    /// For Spell the spell it gives; otherwise, when not 0, the spell whose icon the variant shows.
    int SpellId = 0;
    ModificatorMainData ModificatorData;
    CharacteristicBoostList Characteristics;

    static void Describe(engine::Type<PersonageClassUpgradeData>& type);
};

/// On a class definition: the class level (from 0) from which a row can be bought, to the row's variants; a
/// variant's place in its list is its upgrade index, and the rows keep their authored order.
struct PersonageClassUpgradesDataComponent final : IEntityComponent, IEComponentData {
    engine::OrderedMap<int, std::vector<PersonageClassUpgradeData>> Upgrades;

    static void Describe(engine::Type<PersonageClassUpgradesDataComponent>& type);
};

} // namespace game
