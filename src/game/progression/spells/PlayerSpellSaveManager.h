// What the hero knows of spells: the combinations learned, the three HUD slots, every spell's level, the crafts
// counted and the runes of the last craft started; kept under one save record.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"

namespace game {

/// The order-free key of a rune combination: the runes in rune order, 0 where there are fewer than four.
struct CombId {
    int A = 0;
    int B = 0;
    int C = 0;
    int D = 0;

    bool operator==(const CombId&) const = default;

    static void Describe(engine::Type<CombId>& type);
};

struct CombIdHash {
    std::size_t operator()(const CombId& id) const {
        std::size_t h = std::hash<int>()(id.A);
        for (int part : {id.B, id.C, id.D}) h = h * 31 + std::hash<int>()(part);
        return h;
    }
};

/// The record under "PlayerSpellSave". Maps keep insertion order: learning order is the order of the cards.
struct PlayerSpellSave {
    engine::OrderedMap<CombId, int, CombIdHash> LearnedCombSpells;
    engine::OrderedMap<int, int> LearnedScrollSpells;
    /// Slot id to spell id, 0 = empty.
    engine::OrderedMap<int, int> SlotSpells;
    engine::OrderedMap<int, int> SpellUpgrades;
    int SpellCraftCount = 0;
    std::vector<int> CurrentCraftRuneIds;

    static void Describe(engine::Type<PlayerSpellSave>& type);
};

/// Static; starts at first use, before any spell event can be raised, and follows the spell manager's events.
class PlayerSpellSaveManager {
public:
    static constexpr std::string_view SaveKey = "PlayerSpellSave";
    static constexpr int kSlotCount = 3;

    static void Initialization();
    static void LoadSave();
    static void CreateDefaultSave();
    static void Save();

    static const engine::OrderedMap<CombId, int, CombIdHash>& GetLearnedCombSpells();
    static const engine::OrderedMap<int, int>& GetSlotSpells();
    static int GetSpellCraftCount();
    static const std::vector<int>& GetCurrentCraftRunesIdCount();
    /// 0 for an empty slot or a slot id outside the record.
    static int GetSpellInSlot(int slotId);
    static bool IsSpellContainsInSpellPanel(int spellId);
    static bool IsCorrectSlotId(int slotId);
    /// Adds an entry at level 0 for a spell that has none.
    static int GetSpellLevel(int spellId);
    static bool IsAlreadyLearnCombId(const CombId& combId);
    static bool IsAlreadyLearnSpellId(int spellId);
    static void CheckCorrectSpellIdToCombinationId() {}

    static void OnSpellChange(int slotId, int spellId);
    static void OnAddCombSpell(CombId combId, int spellId);
    static void OnStartCraftCombSpell(const std::vector<int>& runeIds);
    static void OnAddScrollSpell(int scrollId, int spellId);
    static void OnUpgradeSpell(int spellId, int level);

    /// Forgets the record and the subscriptions; the next use reads the store again. For tests.
    static void ResetForTests();
};

} // namespace game
