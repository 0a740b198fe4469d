/*
 * Answers questions about rune recipes and turns spell actions into events. The first use copies
 * the rune data, builds a table from order-free rune key to recipe, and starts the save manager,
 * whose handlers write the events into the record. Methods that act on spells therefore check and
 * pay first, then raise an event, and read any old value they still need before raising it. The
 * craft checks combine three sources: the table, the learned spells in the record, and the stock
 * together with the open slots of the best live building.
 */
#include "game/progression/spells/PlayerSpellManager.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/base/crafting/SpellCraftBuilding.h"
#include "game/base/stock/Stock.h"
#include "game/combat/casting/SpellCaster.h"
#include "game/combat/spells/SpellData.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/analytics/ResourceAnalytic.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/SpellRunesDataManager.h"
#include "game/core/data/StaticIds.h"
#include "game/devtools/DevKeys.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/quests/QuestManager.h"

namespace game {

namespace {

// Built on first use and dropped as a whole by ResetForTests. The table is derived from data, so
// the two must be filled together.
struct State {
    bool initialized = false;
    SpellRunesDataManager data;
    engine::OrderedMap<CombId, CacheCombinationSpellData, CombIdHash> table;
    std::vector<engine::Ref<SpellCraftBuilding>> craftBuildings;
};

State* state = nullptr;

// The way to the table and the data for every method but Initialization and ResetForTests: it
// guarantees that the recipes are loaded and the save manager listens before anything is read or
// raised.
State& S() {
    if (!state) state = new State();
    PlayerSpellManager::Initialization();
    return *state;
}

int Occurrences(const std::vector<int>& list, int value) {
    return static_cast<int>(std::count(list.begin(), list.end(), value));
}

// Null while there is no hero or the hero has no caster; IsCurrentSpellHasCooldown then reports no
// cooldown.
SpellCaster* HeroCaster() {
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    return hero ? hero->GetObject().GetInChildren<SpellCaster>(true) : nullptr;
}

std::string CombText(const CombId& id) {
    return std::to_string(id.A) + "_" + std::to_string(id.B) + "_" + std::to_string(id.C) + "_" + std::to_string(id.D);
}

} // namespace

// Works on the state pointer directly because S() itself calls this method.
void PlayerSpellManager::Initialization() {
    if (!state) state = new State();
    State& s = *state;
    if (s.initialized) return;
    // Set before the work starts, so a nested call through S() returns at once instead of building
    // the table again.
    s.initialized = true;
    if (const auto* data = EntitiesDataManager::GetManagerData<SpellRunesDataManager>()) s.data = *data;
    for (const SpellRuneCombination& recipe : s.data.Combinations) {
        std::vector<int> runes = recipe.RuneIds();
        const CombId key = ConvertToCombId(runes);
        // When two recipes use the same runes, the first in the data keeps the key and the later
        // one is ignored. The key is computed before the runes are moved into the entry.
        if (!s.table.Find(key)) s.table[key] = CacheCombinationSpellData{recipe.ResultSpell.Value, std::move(runes)};
    }
    // Removing before adding keeps a single subscription.
    WorldManager::OnAfterAllInitialization.Remove(&PlayerSpellManager::OnAfterAllInitialization);
    WorldManager::OnAfterAllInitialization.Add(&PlayerSpellManager::OnAfterAllInitialization);
    PlayerSpellSaveManager::Initialization();
}

int PlayerSpellManager::CostId() { return StaticIds::CraftScroll; }

// Counts each known rune and writes it out in RuneOrder, so placing order does not matter. For
// {392, 390, 390} the sequence becomes 390, 390, 392 and is padded to the key (390, 390, 392, 0).
CombId PlayerSpellManager::ConvertToCombId(const std::vector<int>& runeIds) {
    std::vector<int> sequence;
    for (int rune : RuneOrder)
        for (int k = Occurrences(runeIds, rune); k > 0; --k) sequence.push_back(rune);
    sequence.resize(4, 0);
    return CombId{sequence[0], sequence[1], sequence[2], sequence[3]};
}

bool PlayerSpellManager::IsCombinationCorrect(const std::vector<int>& runeIds) {
    return S().table.Find(ConvertToCombId(runeIds)) != nullptr;
}

int PlayerSpellManager::GetSpellIdByCombinationRunes(const std::vector<int>& runeIds) {
    const CacheCombinationSpellData* entry = S().table.Find(ConvertToCombId(runeIds));
    return entry ? entry->SpellId : 0;
}

const engine::OrderedMap<CombId, CacheCombinationSpellData, CombIdHash>& PlayerSpellManager::GetCacheCombinations() {
    return S().table;
}

const SpellRunesDataManager& PlayerSpellManager::Data() { return S().data; }

const SpellUpgradeData& PlayerSpellManager::UpgradeData() { return S().data.SpellUpgradeData; }

// Each raise writes one slot of the record. With 11 in slot 0 and 22 in slot 1, ChangeSpell(1, 11)
// first raises (0, 22) and then (1, 11), so the two trade places and 11 is not left in both slots.
void PlayerSpellManager::ChangeSpell(int slotId, int spellId) {
    S();
    if (PlayerSpellSaveManager::IsSpellContainsInSpellPanel(spellId)) {
        for (const auto& [slot, spell] : PlayerSpellSaveManager::GetSlotSpells()) {
            if (spell != spellId) continue;
            // Read before the second raise overwrites it; this is the spell that moves to the
            // other slot.
            const int target = PlayerSpellSaveManager::GetSpellInSlot(slotId);
            OnSpellChange.Raise(slot, target);
            // The raise has just written to the map this loop walks, so the walk ends here.
            break;
        }
    }
    OnSpellChange.Raise(slotId, spellId);
    QuestManager::Event("SpellSystem", "AssignAnySpell", "Complete", 1, "");
    Analytics::CustomEvent("player_spell_change", {{"slotId", slotId}, {"spellId", spellId}}, 1,
                           AnalyticsCacheMergeType::Sum);
}

// The cooldown tested is that of the spell now in the slot, not of the one coming in. The slot
// test only asks whether the record has such a slot; whether it is unlocked is checked by the
// panel item when it is clicked.
bool PlayerSpellManager::IsCanChangeSpell(int slotId, int spellId) {
    if (IsCurrentSpellHasCooldown(slotId)) return false;
    if (!PlayerSpellSaveManager::IsCorrectSlotId(slotId)) return false;
    return CorrectSpellId(spellId);
}

bool PlayerSpellManager::IsCurrentSpellHasCooldown(int slotId) {
    const int spell = PlayerSpellSaveManager::GetSpellInSlot(slotId);
    if (spell == 0) return false;
    const SpellCaster* caster = HeroCaster();
    return caster && caster->GetLeftCoolDownTime(spell) > 0;
}

bool PlayerSpellManager::CorrectSpellId(int spellId) { return EntitiesDataManager::HasComponent<SpellData>(spellId); }

// Returns false with nothing spent at the top level, without a price for this level, or when the
// stock is too small. The developer key lifts only the stock test. The event carries the new level
// itself, so a spell at level 2 raises 3.
bool PlayerSpellManager::TryUpgradeSpell(int spellId) {
    const int level = PlayerSpellSaveManager::GetSpellLevel(spellId);
    const SpellUpgradeData& rules = UpgradeData();
    if (rules.IsMaxLevel(level)) return false;
    const std::optional<Cost> cost = rules.GetCost(level);
    if (!cost || (!Stock::IsEnough(*cost) && !DevKeys::ForceUpgrade())) return false;
    Stock::Take(*cost, GameAnalResType::PlayerUpgrade, {}, true);
    OnUpgradeSpell.Raise(spellId, level + 1);
    return true;
}

int PlayerSpellManager::GetSpellUpgradedAdditionalPower(int spellId) {
    return UpgradeData().GetPower(PlayerSpellSaveManager::GetSpellLevel(spellId));
}

void PlayerSpellManager::StartCraftNewSpell(const std::vector<int>& runeIds) {
    S();
    // Listeners get a copy, so one that changes the caller's list does not alter what the later
    // ones see.
    const std::vector<int> copy = runeIds;
    OnStartCraftCombSpell.Raise(copy);
}

void PlayerSpellManager::CraftNewSpell(int spellId) {
    // Taken before the event, because the save manager's handler raises the stored count; the
    // analytics entry adds the one for this craft itself.
    const int count = PlayerSpellSaveManager::GetSpellCraftCount();
    CombId key = ConvertToCombId(PlayerSpellSaveManager::GetCurrentCraftRunesIdCount());
    // The saved runes belong to the craft started last, which need not be this one when two buildings craft at
    // once: the spell itself then says which recipe it came from.
    const CacheCombinationSpellData* entry = S().table.Find(key);
    if (!entry || entry->SpellId != spellId)
        for (const auto& [candidate, recipe] : S().table)
            if (recipe.SpellId == spellId) {
                // If several recipes make the spell, the first in table order is used.
                key = candidate;
                break;
            }
    // A combination already learned raises nothing, so the craft count and with it the next scroll
    // price stay as they are.
    if (PlayerSpellSaveManager::IsAlreadyLearnCombId(key)) return;
    OnAddCombSpell.Raise(key, spellId);
    Analytics::CustomEvent("player_craft_spell",
                           {{"combId", CombText(key)}, {"spellId", spellId}, {"craftCount", count + 1}}, 1,
                           AnalyticsCacheMergeType::Sum);
}

// Does nothing without a scroll in stock. Otherwise one scroll is taken before the spell is
// recorded under the scroll's id.
void PlayerSpellManager::LearNewSpell(int spellId, int scrollId) {
    S();
    if (Stock::GetCount(scrollId) <= 0) return;
    Stock::Take(scrollId, 1, GameAnalResType::PlayerActivity, {}, true);
    OnAddScrollSpell.Raise(scrollId, spellId);
    Analytics::CustomEvent("player_lear_spell", {{"scrollId", scrollId}, {"spellId", spellId}}, 1,
                           AnalyticsCacheMergeType::Sum);
}

CostData PlayerSpellManager::GetCraftCostData(const std::vector<int>& runeIds) {
    CostData price;
    price.Cost.push_back(CurrentCraftCost());
    for (int rune : runeIds) price.Cost.emplace_back(rune, 1);
    return price;
}

// The price grows by one scroll with each craft recorded: 1 for the first, 3 after two crafts.
Cost PlayerSpellManager::CurrentCraftCost() { return Cost(CostId(), PlayerSpellSaveManager::GetSpellCraftCount() + 1); }

bool PlayerSpellManager::IsEnoughCost() { return Stock::IsEnough(CurrentCraftCost()); }

int PlayerSpellManager::GetSpellIdByCombId(const CombId& combId) {
    const int* spell = PlayerSpellSaveManager::GetLearnedCombSpells().Find(combId);
    return spell ? *spell : 0;
}

bool PlayerSpellManager::IsCombinationCorrectAndNotLearned(const std::vector<int>& runeIds) {
    const CombId key = ConvertToCombId(runeIds);
    return !PlayerSpellSaveManager::IsAlreadyLearnCombId(key) && S().table.Find(key);
}

// Looks only at the recipes and the learned spells; stock and open slots play no part here.
bool PlayerSpellManager::HasCombinationWithRune(int runeId) {
    for (const auto& [key, recipe] : S().table) {
        if (PlayerSpellSaveManager::IsAlreadyLearnSpellId(recipe.SpellId)) continue;
        if (Occurrences(recipe.RuneIds, runeId) > 0) return true;
    }
    return false;
}

bool PlayerSpellManager::HasCombinationWithRune(const std::vector<int>& runeIds, int runeId) {
    std::vector<int> placed = runeIds;
    placed.push_back(runeId);
    // A negative slot count would turn into a huge unsigned number and let every recipe pass. With
    // 0 open slots no recipe passes.
    const std::size_t open = static_cast<std::size_t>(std::max(OpenRuneSlots(), 0));
    for (const auto& [key, recipe] : S().table) {
        const std::vector<int>& runes = recipe.RuneIds;
        if (PlayerSpellSaveManager::IsAlreadyLearnSpellId(recipe.SpellId)) continue;
        if (runes.size() > open || runes.size() < placed.size()) continue;
        // A single placed rune that the recipe lacks rules it out; the loop below only compares
        // the amounts of the runes the recipe has.
        if (std::any_of(placed.begin(), placed.end(), [&](int r) { return Occurrences(runes, r) == 0; })) continue;
        bool fits = true;
        // For a recipe {390, 390, 392}, placed runes {390, 392} pass, since neither exceeds its
        // need, while {392, 392} fail with 2 against 1. Once as many runes are placed as the
        // recipe has, the amounts must match exactly, so {390, 392, 392} fail. Stock must cover
        // the recipe's whole need, not just the runes still to be placed.
        for (int rune : runes) {
            const int need = Occurrences(runes, rune);
            const int have = Occurrences(placed, rune);
            if (Stock::GetCount(rune) < need || (have != need && placed.size() == runes.size()) ||
                (have > need && placed.size() < runes.size())) {
                fits = false;
                break;
            }
        }
        if (fits && !runes.empty()) return true;
    }
    return false;
}

bool PlayerSpellManager::HasCombinationWithRuneIds(const std::vector<int>& runeIds) {
    for (int rune : Data().Runes)
        if (Stock::GetCount(rune) != 0 && HasCombinationWithRune(runeIds, rune)) return true;
    return false;
}

// Scrolls are tested first; after that one rune in stock that can start a payable recipe is
// enough.
bool PlayerSpellManager::CanSomeCraft() {
    if (!IsEnoughCost()) return false;
    for (int rune : Data().Runes)
        if (Stock::GetCount(rune) != 0 && HasCombinationWithRune({}, rune)) return true;
    return false;
}

SpellCraftBuilding* PlayerSpellManager::GetCraftBuilding() {
    // Asked among the live buildings: the bed may have unloaded the station whose buildings the last world
    // initialisation found, and brought one with others.
    SpellCraftBuilding* best = nullptr;
    int bestSlots = 0;
    for (SpellCraftBuilding* building : engine::FindAll<SpellCraftBuilding>()) {
        const int slots = building->OpenRuneSlots();
        // The first building is taken even with no open slot, and on a tie the earlier one stays:
        // with 2, 3 and 3 slots the second is returned.
        if (!best || slots > bestSlots) {
            best = building;
            bestSlots = slots;
        }
    }
    return best;
}

int PlayerSpellManager::OpenRuneSlots() {
    const SpellCraftBuilding* building = GetCraftBuilding();
    return building ? building->OpenRuneSlots() : 0;
}

void PlayerSpellManager::OnAfterAllInitialization() {
    State& s = S();
    s.craftBuildings.clear();
    for (SpellCraftBuilding* building : engine::FindAll<SpellCraftBuilding>()) s.craftBuildings.emplace_back(building);
}

// The world callback is removed before the state goes, and the save manager is reset as well, so
// the next use sets both up from the start.
void PlayerSpellManager::ResetForTests() {
    WorldManager::OnAfterAllInitialization.Remove(&PlayerSpellManager::OnAfterAllInitialization);
    delete state;
    state = nullptr;
    PlayerSpellSaveManager::ResetForTests();
}

} // namespace game
