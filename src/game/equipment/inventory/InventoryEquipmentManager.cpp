/*
 * Tracks which owned item is worn in each slot, as a map from slot to unique item id with 0 for
 * empty. Init restores the saved map, hooks into item, merge and save events, then dresses the
 * hero from the collection. The equip and dequip overloads narrow an item to its kind, the kind to
 * a slot, and end in the slot versions that write the map and raise events. Plain reads trust the
 * stored id; the two map getters first check it against InventoryManager, which must therefore be
 * loaded before Init runs.
 */
#include "game/equipment/inventory/InventoryEquipmentManager.h"

#include <algorithm>

#include "game/core/boot/ApplicationLoader.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/merge/MergeManager.h"
#include "game/ui/sound/SoundManager.h"

namespace game {
namespace {

// None is included so that its entry exists and stays 0, which makes a lookup for a kind without a
// slot read as empty.
constexpr InventoryEquipmentSlotType kSlots[] = {InventoryEquipmentSlotType::None, InventoryEquipmentSlotType::Weapon,
                                                 InventoryEquipmentSlotType::Head, InventoryEquipmentSlotType::Chest,
                                                 InventoryEquipmentSlotType::Boots};

struct State {
    InventoryEquipmentManager::InventoryEquipmentSave save;
};

State* state = nullptr;

// Created on first use, so a call made before Init works on an empty save instead of a null
// pointer.
State& S() {
    if (!state) state = new State();
    return *state;
}

engine::OrderedMap<InventoryEquipmentSlotType, int>& Slots() {
    State& s = S();
    // A fresh save, or a record without this field, has no map yet, so one is built here with
    // every slot at 0.
    if (!s.save.InventoryEquipedItemsDva) {
        s.save.InventoryEquipedItemsDva.emplace();
        for (InventoryEquipmentSlotType slot : kSlots) (*s.save.InventoryEquipedItemsDva)[slot] = 0;
    }
    return *s.save.InventoryEquipedItemsDva;
}

// Listens to InventoryManager::OnAdd, so a new item is put on at once when nothing of its kind is
// worn. A stale id still counts as worn and keeps the new item off.
void AutoEquip(int uniqueId, int definitionId) {
    if (!InventoryEquipmentManager::HasEquipedItemType(EquipmentTypeOf(definitionId)))
        InventoryEquipmentManager::EquipItem(uniqueId);
}

void PlaySound(std::string_view name) {
    SoundManager::PlaySound(name, false, false, 1, false, InventoryEquipmentManager::kSoundVolume);
}

} // namespace

ENGINE_REGISTER(InventoryEquipmentManager::InventoryEquipmentSave);

void InventoryEquipmentManager::InventoryEquipmentSave::Describe(engine::Type<InventoryEquipmentSave>& type) {
    type.Field("InventoryEquipedItemsDva", &InventoryEquipmentSave::InventoryEquipedItemsDva);
}

void InventoryEquipmentManager::Init() {
    State& s = S();
    auto loaded = SaveLoadDataManager::TryLoadValue<InventoryEquipmentSave>(InventoryEquipmentSave::SaveKey);
    s.save = loaded ? std::move(*loaded) : InventoryEquipmentSave{};
    // Called for its side effect: it builds the map if the record brought none.
    Slots();
    InventoryManager::OnAdd.Add(&AutoEquip);
    MergeManager::OnMergedOneItemData.Add(&InventoryEquipmentManager::OnMergedOneItemData);
    ApplicationLoader::SaveEvent.Add(&InventoryEquipmentManager::Save);
    // The first item whose kind is already worn ends the walk, so a later item never displaces a choice.
    std::vector<int> owned;
    // The ids are copied first because EquipItem raises events, and a listener that sorts or
    // changes the collection would break a loop running over it. On a new game this walk is what
    // puts on the starting item, which was added before AutoEquip was subscribed.
    for (const auto& [uniqueId, item] : InventoryManager::GetInventoryItems()) owned.push_back(uniqueId);
    for (int uniqueId : owned) {
        EquipmentType kind = EquipmentTypeOf(InventoryManager::GetInventoryItemId(uniqueId));
        if (HasEquipedItemType(kind)) break;
        EquipItem(uniqueId, kind);
    }
}

// Kinds without a slot map to None, where reads give 0 and EquipItem refuses.
InventoryEquipmentSlotType InventoryEquipmentManager::GetEquipmentSlotTypeByType(EquipmentType type) {
    switch (type) {
    case EquipmentType::Weapon:
        return InventoryEquipmentSlotType::Weapon;
    case EquipmentType::Head:
        return InventoryEquipmentSlotType::Head;
    case EquipmentType::Chest:
        return InventoryEquipmentSlotType::Chest;
    case EquipmentType::Boots:
        return InventoryEquipmentSlotType::Boots;
    default:
        return InventoryEquipmentSlotType::None;
    }
}

EquipmentType InventoryEquipmentManager::GetEquipmentTypeBySlotType(InventoryEquipmentSlotType slot) {
    switch (slot) {
    case InventoryEquipmentSlotType::Weapon:
        return EquipmentType::Weapon;
    case InventoryEquipmentSlotType::Head:
        return EquipmentType::Head;
    case InventoryEquipmentSlotType::Chest:
        return EquipmentType::Chest;
    case InventoryEquipmentSlotType::Boots:
        return EquipmentType::Boots;
    default:
        return EquipmentType::None;
    }
}

bool InventoryEquipmentManager::HasEquipedItemType(EquipmentType type) {
    const int* held = Slots().Find(GetEquipmentSlotTypeByType(type));
    return held && *held != 0;
}

int InventoryEquipmentManager::GetEquipmentByType(EquipmentType type) {
    return GetEquipedItem(GetEquipmentSlotTypeByType(type));
}

int InventoryEquipmentManager::GetEquipedItem(InventoryEquipmentSlotType slot) {
    const int* held = Slots().Find(slot);
    return held ? *held : 0;
}

bool InventoryEquipmentManager::IsEquipedItem(int uniqueId) { return ContainsEquipedItem({uniqueId}); }

// Compares raw slot ids without asking the inventory, so an item already consumed by a merge is
// still recognised as worn. Empty slots are skipped, so an id of 0 in the list matches nothing.
bool InventoryEquipmentManager::ContainsEquipedItem(const std::vector<int>& uniqueIds) {
    for (const auto& [slot, held] : Slots())
        if (held != 0 && std::ranges::find(uniqueIds, held) != uniqueIds.end()) return true;
    return false;
}

bool InventoryEquipmentManager::CorrectInventoryItem(int uniqueId, EquipmentType type) {
    if (uniqueId == 0 || type == EquipmentType::None) return false;
    int definitionId = InventoryManager::GetInventoryItemId(uniqueId);
    return definitionId != 0 && EquipmentTypeOf(definitionId) == type;
}

engine::OrderedMap<InventoryEquipmentSlotType, int>& InventoryEquipmentManager::GetInventoryEquipedItemsDva() {
    auto& slots = Slots();
    // Writes through the reference, so the correction lands in the live map and reaches the next
    // save.
    for (auto& [slot, held] : slots)
        if (held != 0 && !CorrectInventoryItem(held, GetEquipmentTypeBySlotType(slot))) held = 0;
    return slots;
}

engine::OrderedMap<EquipmentType, int> InventoryEquipmentManager::GetInventoryEquipedItems() {
    engine::OrderedMap<EquipmentType, int> worn;
    for (auto& [slot, held] : Slots()) {
        if (held == 0) continue;
        EquipmentType kind = GetEquipmentTypeBySlotType(slot);
        // Also clears the live slot, so the 0 is reported once. If Head holds 7 and item 7 is
        // gone, this call lists Head as 0 and the next one leaves Head out.
        if (!CorrectInventoryItem(held, kind)) held = 0;
        worn[kind] = held;
    }
    return worn;
}

// The item's kind is not compared with the slot here; the other two overloads derive the slot from
// a kind, and a mismatch lasts until a corrected read clears it.
void InventoryEquipmentManager::EquipItem(int uniqueId, InventoryEquipmentSlotType slot) {
    int definitionId = InventoryManager::GetInventoryItemId(uniqueId);
    // A definition that lost its kind fits no slot; the None slot never holds anything.
    if (definitionId == 0 || slot == InventoryEquipmentSlotType::None) return;
    PlaySound(kEquipSound);
    // The old item leaves before the new one enters, so listeners can undo one before applying the
    // other. Swapping 3 for 7 raises OnDequipedItem for 3, OnEquipUpdate, OnEquipedItem for 7,
    // then OnEquipUpdate again, with the slot at 0 in between.
    DequipItem(GetEquipedItem(slot), slot);
    Slots()[slot] = uniqueId;
    OnEquipedItem.Raise(uniqueId, definitionId);
    OnEquipUpdate.Raise();
}

void InventoryEquipmentManager::EquipItem(int uniqueId, EquipmentType type) {
    EquipItem(uniqueId, GetEquipmentSlotTypeByType(type));
}

void InventoryEquipmentManager::EquipItem(int uniqueId) {
    if (uniqueId == 0) return;
    EquipItem(uniqueId, EquipmentTypeOf(InventoryManager::GetInventoryItemId(uniqueId)));
}

void InventoryEquipmentManager::DequipItem(int uniqueId, InventoryEquipmentSlotType slot) {
    PlaySound(kDequipSound);
    if (uniqueId == 0) return;
    Slots()[slot] = 0;
    OnDequipedItem.Raise(uniqueId, InventoryManager::GetInventoryItemId(uniqueId));
    OnEquipUpdate.Raise();
}

void InventoryEquipmentManager::DequipItem(int uniqueId, EquipmentType type) {
    DequipItem(uniqueId, GetEquipmentSlotTypeByType(type));
}

// The slot is found through the item's definition, so call this while the item is still in the
// inventory; afterwards the lookup yields definition 0.
void InventoryEquipmentManager::DequipItem(int uniqueId) {
    if (uniqueId == 0) return;
    DequipItem(uniqueId, EquipmentTypeOf(InventoryManager::GetInventoryItemId(uniqueId)));
}

void InventoryEquipmentManager::Save() { SaveLoadDataManager::SaveValue(InventoryEquipmentSave::SaveKey, S().save); }

// Handlers that Init added to other classes' events stay there until those events are cleared by
// their owners.
void InventoryEquipmentManager::ResetForTests() {
    delete state;
    state = nullptr;
    OnEquipedItem.Clear();
    OnDequipedItem.Clear();
    OnEquipUpdate.Clear();
    OnUpdateEquipedItem.Clear();
}

void InventoryEquipmentManager::OnMergedOneItemData(const MergedData& merged) {
    // The consumed id still fills the slot when the result is added, so AutoEquip passes it by and
    // the swap happens here. The result goes to the slot of its own kind, and nothing changes if
    // it is not in the inventory.
    if (ContainsEquipedItem(merged.MergedUniqueId)) EquipItem(merged.NewUniqueId);
}

void InventoryEquipmentManager::OnMergedAllItemsData(const std::vector<MergedData>& merged) {
    for (const MergedData& result : merged) OnMergedOneItemData(result);
}

} // namespace game
