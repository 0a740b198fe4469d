/*
 * Owns the spell record in memory and is where spell events are written into it. Readers and
 * handlers reach it through Record(), which loads the stored record on first use and subscribes to
 * the spell manager's events. Changes stay in memory until the application's save event calls
 * Save. Loading checks the record and makes sure that each of the three slots has an entry,
 * because the slot checks rely on those entries being there.
 */
#include "game/progression/spells/PlayerSpellSaveManager.h"

#include <algorithm>

#include "game/core/boot/ApplicationLoader.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/progression/spells/PlayerSpellManager.h"

namespace game {

ENGINE_REGISTER(CombId);
ENGINE_REGISTER(PlayerSpellSave);

void CombId::Describe(engine::Type<CombId>& type) {
    type.Field("A", &CombId::A);
    type.Field("B", &CombId::B);
    type.Field("C", &CombId::C);
    type.Field("D", &CombId::D);
}

void PlayerSpellSave::Describe(engine::Type<PlayerSpellSave>& type) {
    type.Field("LearnedCombSpells", &PlayerSpellSave::LearnedCombSpells);
    type.Field("LearnedScrollSpells", &PlayerSpellSave::LearnedScrollSpells);
    type.Field("SlotSpells", &PlayerSpellSave::SlotSpells);
    type.Field("SpellUpgrades", &PlayerSpellSave::SpellUpgrades);
    type.Field("SpellCraftCount", &PlayerSpellSave::SpellCraftCount);
    type.Field("CurrentCraftRuneIds", &PlayerSpellSave::CurrentCraftRuneIds);
}

namespace {

struct State {
    bool initialized = false;
    PlayerSpellSave save;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

// Goes through Initialization, so no caller can read or write the record before it has been
// loaded.
PlayerSpellSave& Record() {
    PlayerSpellSaveManager::Initialization();
    return S().save;
}

// A record that cannot be what the game wrote loads as absent: nothing learned, every slot empty.
bool IsSound(const PlayerSpellSave& save) {
    if (save.SpellCraftCount < 0) return false;
    // One bad entry rejects the whole record: with three slots, an entry for slot 3 is enough. A
    // missing slot passes, since LoadSave adds it.
    for (const auto& [slot, spell] : save.SlotSpells)
        if (slot < 0 || slot >= PlayerSpellSaveManager::kSlotCount || spell < 0) return false;
    for (const auto& [spell, level] : save.SpellUpgrades)
        if (level < 0) return false;
    return true;
}

} // namespace

void PlayerSpellSaveManager::Initialization() {
    State& s = S();
    if (s.initialized) return;
    // Set before loading, so that a call to Record() from further down does not start a second
    // load.
    s.initialized = true;
    LoadSave();
    ApplicationLoader::SaveEvent.Remove(&PlayerSpellSaveManager::Save);
    ApplicationLoader::SaveEvent.Add(&PlayerSpellSaveManager::Save);
    // These are added without a prior removal; the flag above is what keeps each handler from
    // being added twice.
    PlayerSpellManager::OnSpellChange.Add(&PlayerSpellSaveManager::OnSpellChange);
    PlayerSpellManager::OnAddCombSpell.Add(&PlayerSpellSaveManager::OnAddCombSpell);
    PlayerSpellManager::OnStartCraftCombSpell.Add(&PlayerSpellSaveManager::OnStartCraftCombSpell);
    PlayerSpellManager::OnAddScrollSpell.Add(&PlayerSpellSaveManager::OnAddScrollSpell);
    PlayerSpellManager::OnUpgradeSpell.Add(&PlayerSpellSaveManager::OnUpgradeSpell);
}

void PlayerSpellSaveManager::LoadSave() {
    auto loaded = SaveLoadDataManager::TryLoadValue<PlayerSpellSave>(SaveKey);
    if (loaded && IsSound(*loaded)) {
        S().save = std::move(*loaded);
        // A stored record may lack a slot. It is added as empty, and the spells in the other slots
        // are kept.
        for (int slot = 0; slot < kSlotCount; ++slot)
            if (!S().save.SlotSpells.Find(slot)) S().save.SlotSpells[slot] = 0;
        return;
    }
    CreateDefaultSave();
}

void PlayerSpellSaveManager::CreateDefaultSave() {
    S().save = PlayerSpellSave{};
    // The entries are needed even when empty: IsCorrectSlotId looks for the entry, so a slot
    // without one would be refused.
    for (int slot = 0; slot < kSlotCount; ++slot) S().save.SlotSpells[slot] = 0;
}

void PlayerSpellSaveManager::Save() {
    // Without this test, a save before the first load would write a blank record over the stored
    // one.
    if (S().initialized) SaveLoadDataManager::SaveValue(SaveKey, S().save);
}

const engine::OrderedMap<CombId, int, CombIdHash>& PlayerSpellSaveManager::GetLearnedCombSpells() {
    return Record().LearnedCombSpells;
}

const engine::OrderedMap<int, int>& PlayerSpellSaveManager::GetSlotSpells() { return Record().SlotSpells; }

int PlayerSpellSaveManager::GetSpellCraftCount() { return Record().SpellCraftCount; }

const std::vector<int>& PlayerSpellSaveManager::GetCurrentCraftRunesIdCount() { return Record().CurrentCraftRuneIds; }

int PlayerSpellSaveManager::GetSpellInSlot(int slotId) {
    const int* spell = Record().SlotSpells.Find(slotId);
    return spell ? *spell : 0;
}

// Compares plain ids, so 0 is reported as present while any slot is empty.
bool PlayerSpellSaveManager::IsSpellContainsInSpellPanel(int spellId) {
    for (const auto& [slot, spell] : Record().SlotSpells)
        if (spell == spellId) return true;
    return false;
}

bool PlayerSpellSaveManager::IsCorrectSlotId(int slotId) { return Record().SlotSpells.Find(slotId) != nullptr; }

// The lookup itself can add an entry, so this reader may change SpellUpgrades; the other maps are
// left alone and can be walked while it is called.
int PlayerSpellSaveManager::GetSpellLevel(int spellId) { return Record().SpellUpgrades[spellId]; }

bool PlayerSpellSaveManager::IsAlreadyLearnCombId(const CombId& combId) {
    return Record().LearnedCombSpells.Find(combId) != nullptr;
}

// Looks only at spells learned from combinations. One learned from a scroll is not found here, so
// its recipe still counts as open to craft.
bool PlayerSpellSaveManager::IsAlreadyLearnSpellId(int spellId) {
    for (const auto& [key, spell] : Record().LearnedCombSpells)
        if (spell == spellId) return true;
    return false;
}

// Writes without a check, so the slot id must be 0 to 2. An entry outside that range would make
// IsSound reject the whole record at the next load.
void PlayerSpellSaveManager::OnSpellChange(int slotId, int spellId) { Record().SlotSpells[slotId] = spellId; }

// A new spell starts at level 0 in the record at once, so that the first reading of its level, whenever a window
// or button makes it, changes nothing that a save holds.
void PlayerSpellSaveManager::OnAddCombSpell(CombId combId, int spellId) {
    PlayerSpellSave& save = Record();
    save.LearnedCombSpells[combId] = spellId;
    // This count sets the scroll price of the next craft.
    save.SpellCraftCount += 1;
    // A spell that already has a level, for example from another recipe, keeps it.
    if (!save.SpellUpgrades.Find(spellId)) save.SpellUpgrades[spellId] = 0;
}

void PlayerSpellSaveManager::OnStartCraftCombSpell(const std::vector<int>& runeIds) {
    // Each start replaces the list, so it describes only the craft started last.
    Record().CurrentCraftRuneIds = runeIds;
}

void PlayerSpellSaveManager::OnAddScrollSpell(int scrollId, int spellId) {
    Record().LearnedScrollSpells[scrollId] = spellId;
}

// The level is the new value, not a step to add.
void PlayerSpellSaveManager::OnUpgradeSpell(int spellId, int level) { Record().SpellUpgrades[spellId] = level; }

// Must undo every subscription made in Initialization. A handler left behind would be added a
// second time at the next use, and one learned spell would then raise the craft count by 2.
void PlayerSpellSaveManager::ResetForTests() {
    ApplicationLoader::SaveEvent.Remove(&PlayerSpellSaveManager::Save);
    PlayerSpellManager::OnSpellChange.Remove(&PlayerSpellSaveManager::OnSpellChange);
    PlayerSpellManager::OnAddCombSpell.Remove(&PlayerSpellSaveManager::OnAddCombSpell);
    PlayerSpellManager::OnStartCraftCombSpell.Remove(&PlayerSpellSaveManager::OnStartCraftCombSpell);
    PlayerSpellManager::OnAddScrollSpell.Remove(&PlayerSpellSaveManager::OnAddScrollSpell);
    PlayerSpellManager::OnUpgradeSpell.Remove(&PlayerSpellSaveManager::OnUpgradeSpell);
    delete state;
    state = nullptr;
}

} // namespace game
