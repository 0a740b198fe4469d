// The authored records of equipment definitions, and the one record of an owned item.
#pragma once

#include <string_view>

#include "engine/reflect/Type.h"
#include "game/core/data/EntityData.h"

namespace game {

/// An item kind. The numbers are saved and compared; 2 and 3 are unused on purpose.
ENGINE_ENUM(EquipmentType, int, None = 0, Weapon = 1, Head = 4, Chest = 5, Boots = 6);

/// The numbers are saved, and sorting compares them: higher is shown first.
ENGINE_ENUM(RarityType, int, Common = 0, Uncommon = 1, Rare = 2, Mythic = 3, Legendary = 4, Epic = 5);

/// A weapon family: the hero owns at most one weapon of each.
ENGINE_ENUM(WeaponType, int, None = -1, Pistol = 0, Riffle = 1, Sniper = 2, Shotgun = 3);

/// What kind an equipment definition is; a definition without it is no equipment.
struct EquipmentTypeComponent final : IEntityComponent, IEComponentData {
    EquipmentType Type = EquipmentType::None;

    static void Describe(engine::Type<EquipmentTypeComponent>& type);
};

/// The definition's rarity; copied into each owned item when it is added.
struct RarityTypeComponent final : IEntityComponent, IEComponentData {
    game::RarityType RarityType = game::RarityType::Common;

    static void Describe(engine::Type<RarityTypeComponent>& type);
};

/// The family of a weapon definition.
struct WeaponTypeDataComponent final : IEntityComponent, IEComponentData {
    game::WeaponType WeaponType = game::WeaponType::None;

    static void Describe(engine::Type<WeaponTypeDataComponent>& type);
};

/// One owned item. Level is 0-based; RarityType is fixed when the item is added and only sorting reads it.
struct InventorySaveData {
    int Id = 0;
    int Level = 0;
    game::RarityType RarityType = game::RarityType::Common;

    static void Describe(engine::Type<InventorySaveData>& type);
};

/// The kind of a definition; None for a missing definition or one that is no equipment.
EquipmentType EquipmentTypeOf(int definitionId);

} // namespace game
