// Which weapon a weapon case offers: the first of a short list the player has nothing of that family for.
#pragma once

#include <array>
#include <string_view>

#include "game/equipment/items/EquipmentData.h"

namespace engine {
class Transform;
}

namespace game {

class PrefabComponent;

/// Static and stateless: every answer is read afresh from the inventory and the definitions.
class DropWeaponManager {
public:
    /// Blueprints given instead once every listed weapon is owned.
    static constexpr int BluePrintCount = 25;
    /// The weapons a case offers, best first; 0 would stand for the blueprints.
    static constexpr std::array<int, 3> WeaponList{2039, 2048, 2044};

    struct DropWeapon {
        int id = 0;
        int count = 0;
        /// The highest level of the weapon's rarity; 0 for blueprints.
        int level = 0;
        bool operator==(const DropWeapon&) const = default;
    };

    /// Skips a listed weapon that is owned, or whose family is, and (with an error) an id that is no weapon. Never
    /// fails: with all skipped, the blueprints.
    static DropWeapon GetDropWeaponId();

    /// The case's model of that family, under parent and turned to face out of the case; null when the family
    /// has no model.
    static PrefabComponent* SpawnPrefabComponent(WeaponType type, engine::Transform& parent);
    /// The template, placed the same way; null for an unknown template.
    static PrefabComponent* SpawnPrefabComponent(std::string_view prefab, engine::Transform& parent);
};

} // namespace game
