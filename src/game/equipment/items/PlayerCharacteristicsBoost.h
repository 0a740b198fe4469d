// Keeps one boost set on the hero for every worn item, rebuilt whenever a world starts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "game/combat/characteristics/CharacteristicData.h"

namespace game {

class Characteristics;

/// Boosts live only on the hero's Characteristics and are never saved: each world initialisation takes the
/// current hero and adds the worn items again.
class PlayerCharacteristicsBoost {
public:
    static constexpr std::string_view EquipmentKey = "Equipment";

    /// From the inventory's start; listens to the slots, item levels and world initialisation.
    static void Init();
    /// Takes the current hero and boosts it with every worn item, in slot order.
    static void InitEquipments();
    /// "Equipment" followed by the unique id.
    static std::string GetSourceId(int uniqueId);
    /// The definition's boosts, the first raised by the stat growth of the item's level.
    static std::vector<CharacteristicBoostValue> GetCharacteristicBoostValues(int uniqueId, int definitionId);
    /// The hero's current value; 0 without a hero.
    static float GetEquipmentCharacteristicValue(int characteristicId);

    static void OnEquipedItem(int uniqueId, int definitionId);
    static void OnDequipedItem(int uniqueId, int definitionId);
    static void OnUpdateItem(int uniqueId, int definitionId);
    static void OnUpdateEquipedItem(int newUniqueId, int oldUniqueId);

    static void ResetForTests();
};

} // namespace game
