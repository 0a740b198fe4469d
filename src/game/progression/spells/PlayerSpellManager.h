// The hero's own spells: learning them from rune combinations, putting them into the three HUD slots and raising
// their levels. The record is the save manager's; this class changes it only through its events.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "game/base/costs/Cost.h"
#include "game/progression/spells/PlayerSpellSaveManager.h"

namespace game {

class SpellCraftBuilding;
struct SpellRunesDataManager;
struct SpellUpgradeData;

/// One entry of the combination table: the recipe's spell and its runes, A to D, repeats kept.
struct CacheCombinationSpellData {
    int SpellId = 0;
    std::vector<int> RuneIds;
};

/// Static; sets itself up at first use. No operation fails towards its caller.
class PlayerSpellManager {
public:
    /// The seven runes in key order: fire, frost, life, lightning, buff, wind, dark.
    static constexpr int RuneOrder[] = {390, 391, 392, 2128, 2129, 2130, 2171};

    static inline engine::Event<int, int> OnSpellChange;
    static inline engine::Event<CombId, int> OnAddCombSpell;
    static inline engine::Event<const std::vector<int>&> OnStartCraftCombSpell;
    static inline engine::Event<int, int> OnAddScrollSpell;
    static inline engine::Event<int, int> OnUpgradeSpell;

    static void Initialization();

    /// Order-free; runes outside RuneOrder do not count and a fifth rune is dropped.
    static CombId ConvertToCombId(const std::vector<int>& runeIds);
    static bool IsCombinationCorrect(const std::vector<int>& runeIds);
    /// 0 for a combination the table does not hold.
    static int GetSpellIdByCombinationRunes(const std::vector<int>& runeIds);
    static const engine::OrderedMap<CombId, CacheCombinationSpellData, CombIdHash>& GetCacheCombinations();
    static const SpellRunesDataManager& Data();
    static const SpellUpgradeData& UpgradeData();

    /// Swaps when the spell sits in another slot. Callers test IsCanChangeSpell first.
    static void ChangeSpell(int slotId, int spellId);
    static bool IsCanChangeSpell(int slotId, int spellId);
    static bool IsCurrentSpellHasCooldown(int slotId);
    static bool CorrectSpellId(int spellId);
    static bool TryUpgradeSpell(int spellId);
    /// Percent.
    static int GetSpellUpgradedAdditionalPower(int spellId);
    static void StartCraftNewSpell(const std::vector<int>& runeIds);
    /// Learns the spell of a finished craft.
    static void CraftNewSpell(int spellId);
    static void LearNewSpell(int spellId, int scrollId);
    /// Scrolls for the next craft first, then one entry for every placed rune.
    static CostData GetCraftCostData(const std::vector<int>& runeIds);
    static Cost CurrentCraftCost();
    static bool IsEnoughCost();
    /// 0 for a key not learned.
    static int GetSpellIdByCombId(const CombId& combId);
    static bool IsCombinationCorrectAndNotLearned(const std::vector<int>& runeIds);
    /// Some recipe of a spell not yet learned holds the rune.
    static bool HasCombinationWithRune(int runeId);
    /// The rune may join those placed: together they can still grow into a whole recipe that fits the open slots
    /// and that the stock can pay in runes.
    static bool HasCombinationWithRune(const std::vector<int>& runeIds, int runeId);
    static bool HasCombinationWithRuneIds(const std::vector<int>& runeIds);
    static bool CanSomeCraft();
    /// The live building with the most open rune slots, or null when no station holds one.
    static SpellCraftBuilding* GetCraftBuilding();
    /// The open rune slots of GetCraftBuilding; 0 without one.
    static int OpenRuneSlots();
    static void OnAfterAllInitialization();

    /// The craft price resource.
    static int CostId();

    /// Forgets the table and subscriptions. For tests.
    static void ResetForTests();
};

} // namespace game
