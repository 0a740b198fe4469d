// The four worn slots: what the hero wears decides its attack and carries the items' boosts.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "game/equipment/items/EquipmentData.h"

namespace game {

struct MergedData;

/// A worn slot, numbered like the item kinds.
ENGINE_ENUM(InventoryEquipmentSlotType, int, None = 0, Weapon = 1, Head = 4, Chest = 5, Boots = 6);

/// Slots hold unique item ids; 0 is empty. A slot may hold the id of an item no longer owned until a corrected
/// read clears it.
class InventoryEquipmentManager {
public:
    struct InventoryEquipmentSave {
        static constexpr std::string_view SaveKey = "InventoryEqupment";
        std::optional<engine::OrderedMap<InventoryEquipmentSlotType, int>> InventoryEquipedItemsDva;

        static void Describe(engine::Type<InventoryEquipmentSave>& type);
    };

    static constexpr std::string_view kEquipSound = "Equip";
    static constexpr std::string_view kDequipSound = "Dequip";
    static constexpr float kSoundVolume = 0.6f;

    /// Unique id, definition id; after the item is in its slot.
    static inline engine::Event<int, int> OnEquipedItem;
    /// Unique id, definition id (0 when no longer owned); after the slot was emptied.
    static inline engine::Event<int, int> OnDequipedItem;
    /// After each of the two above.
    static inline engine::Event<> OnEquipUpdate;
    /// New unique id, old unique id; for a slot handed from one item to another.
    static inline engine::Event<int, int> OnUpdateEquipedItem;

    /// From the inventory's start, after its record is loaded: fills empty slots from the collection.
    static void Init();

    static InventoryEquipmentSlotType GetEquipmentSlotTypeByType(EquipmentType type);
    static EquipmentType GetEquipmentTypeBySlotType(InventoryEquipmentSlotType slot);
    /// A stale id counts as worn.
    static bool HasEquipedItemType(EquipmentType type);
    /// 0 when the kind's slot is empty.
    static int GetEquipmentByType(EquipmentType type);
    static int GetEquipedItem(InventoryEquipmentSlotType slot);
    static bool IsEquipedItem(int uniqueId);
    /// Clears slots whose item is gone or of another kind, silently, and returns the live map.
    static engine::OrderedMap<InventoryEquipmentSlotType, int>& GetInventoryEquipedItemsDva();
    /// Kind to unique id of every non-empty slot, after the same correction; a corrected slot lists as 0.
    static engine::OrderedMap<EquipmentType, int> GetInventoryEquipedItems();

    /// Nothing for an id not owned. Re-equipping the worn item dequips and equips it again.
    static void EquipItem(int uniqueId, InventoryEquipmentSlotType slot);
    static void EquipItem(int uniqueId, EquipmentType type);
    static void EquipItem(int uniqueId);
    /// Empties the slot whatever it holds; the sound plays even for id 0.
    static void DequipItem(int uniqueId, InventoryEquipmentSlotType slot);
    static void DequipItem(int uniqueId, EquipmentType type);
    static void DequipItem(int uniqueId);

    static void Save();
    static void ResetForTests();

    /// A merge that consumes a worn item leaves its result worn in that slot.
    static void OnMergedOneItemData(const MergedData& merged);
    /// The same for each result; subscribed to nothing.
    static void OnMergedAllItemsData(const std::vector<MergedData>& merged);

private:
    static bool ContainsEquipedItem(const std::vector<int>& uniqueIds);
    static bool CorrectInventoryItem(int uniqueId, EquipmentType type);
};

} // namespace game
