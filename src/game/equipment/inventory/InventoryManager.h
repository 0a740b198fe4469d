// The hero's items: every owned instance under a unique id, its definition and its level.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "game/base/costs/Cost.h"
#include "game/equipment/items/EquipmentData.h"

namespace game {

/// The only copy of the collection; written at save events only.
class InventoryManager {
public:
    /// The saved collection, keyed by unique item id in stored (display) order.
    struct InventorySave {
        static constexpr std::string_view SaveKey = "Inventory";
        engine::OrderedMap<int, InventorySaveData> InventoryItems;

        static void Describe(engine::Type<InventorySave>& type);
    };

    /// The definition a new game starts with.
    static constexpr int kStartItemId = 189;
    static constexpr std::string_view kLevelUpEvent = "LevelUpItem";
    static constexpr std::string_view kMaxLevelEvent = "MaxLevelItem";
    static constexpr std::string_view kLevelDownEvent = "LevelDownItem";

    /// Unique id, definition id; after the item is stored.
    static inline engine::Event<int, int> OnAdd;
    /// Unique id, definition id; after the item is gone.
    static inline engine::Event<int, int> OnTake;
    /// Unique id, definition id; after the level changed.
    static inline engine::Event<int, int> OnUpdateItem;
    /// After OnUpdateItem, for views that redraw everything.
    static inline engine::Event<> OnUpdateItemLevel;

    /// From the boot, after the stock and before the window manager; starts the slots and their boosts.
    static void Initialization();
    static bool IsInitialized();

    /// The smallest id above the last one handed out this run that no owned item uses. Not saved.
    static int GenerateUniqueItemId();
    /// Refused silently for a non-equipment definition, a weapon of an owned definition or family, or a unique
    /// id already in use; the unique id is then spent.
    static void Add(int uniqueId, int definitionId, int level);
    static void Add(int definitionId, int level);
    /// Each of the `count` items takes a fresh id, refused or not.
    static void AddRange(int definitionId, int count);
    /// Nothing for an id not owned; slots and new-item marks are left to their owners.
    static void Take(int uniqueId);
    static void Take(const std::vector<int>& uniqueIds);

    static bool ContainsInventoryItemId(int definitionId);
    static bool ContainsInventoryItemId(WeaponType weaponType);
    /// The live map; a sort replaces it, so do not hold it across one.
    static engine::OrderedMap<int, InventorySaveData>& GetInventoryItems();
    /// Sorts by rarity (highest first), kind, definition id, then level (highest first); ties keep their order.
    static engine::OrderedMap<int, InventorySaveData>& GetSortedInventoryItems();
    static std::optional<InventorySaveData> GetInventoryItem(int uniqueId);
    /// The item id of an inventory entry; 0 when there is none.
    static int GetInventoryItemId(int uniqueId);
    /// The level of an inventory entry; 0 when there is none.
    static int GetInventoryItemLevel(int uniqueId);

    /// Unique ids added since the bag was last closed; a copy.
    static std::vector<int> GetNewInventoryItems();
    static void ResetNewStatus(int uniqueId);

    /// Pays `cost` and raises the level by one; nothing when the stock falls short or the id is not owned.
    /// The cap is the caller's to check.
    static void LevelUpItem(int uniqueId, const CostData& cost);
    /// Pays `cost` and sets the level; nothing when the stock falls short or the id is not owned.
    static void MaxLevelItem(int uniqueId, const CostData& cost, int level);
    /// Returns `refund` to the stock unchecked and sets level 0; nothing for an id not owned.
    static void LevelDownItem(int uniqueId, const CostData& refund);

    static void Save();
    /// Forgets the collection and every listener of the four events.
    static void ResetForTests();

private:
    static bool ChangeLevel(int uniqueId, int level, std::string_view analyticsEvent, bool withLevel);
};

} // namespace game
