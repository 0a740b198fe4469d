// What the item windows tell of a family of items: the look and promise of each rarity step, and a weapon's
// characteristics as its info window lists them.
#pragma once

#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "game/combat/characteristics/CharacteristicData.h"
#include "game/core/data/EntityData.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/equipment/items/EquipmentData.h"

namespace game {

/// The rarity steps of an item family, shown in the item and weapon windows.
struct EquipmentInfoDataComponent final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 1014;
    engine::OrderedMap<RarityType, RarityUnlockData> RarityUnlocks;

    static void Describe(engine::Type<EquipmentInfoDataComponent>& type);
};

/// A weapon's characteristics as its info window shows them, with bars against each characteristic's maximum.
struct WeaponInfoDataComponent final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 1013;
    /// Spelled as the authored data spells it.
    CharacteristicBoostList Characteristcs;
    engine::OrderedMap<RarityType, RarityUnlockData> RarityUnlocks;

    static void Describe(engine::Type<WeaponInfoDataComponent>& type);
};

/// The definition whose rarity steps and weapon characteristics `definitionId` shows: the one its
/// EquipmentInfoMainDataComponent names, or itself.
int EquipmentInfoSourceOf(int definitionId);
/// The member's name, as analytics report it.
const char* RarityName(RarityType rarity);
/// Common for a missing definition.
RarityType RarityOf(int definitionId);
/// The definition's icon name; empty for a missing definition.
std::string SpriteOf(int definitionId);
/// The definition's short internal name, which names the views that show it; empty for a missing definition.
std::string ShortNameOf(int definitionId);
/// The definition's name in the player's language; empty for a missing definition.
std::string NameOf(int definitionId);

} // namespace game
