/*
 * Owns the collection of items, keyed by unique id, and announces each change through events so
 * that slots and views can follow. Initialization loads the record or grants the starting item,
 * then starts the worn slots, which read the collection. Items enter through the three-argument
 * Add and leave through the single-id Take, while the level methods settle the cost or refund and
 * then share ChangeLevel. Changes live in memory until the save event calls Save.
 */
#include "game/equipment/inventory/InventoryManager.h"

#include <algorithm>

#include "game/base/stock/Stock.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/equipment/inventory/InventoryEquipmentManager.h"
#include "game/equipment/items/PlayerCharacteristicsBoost.h"
#include "game/ui/windows/WindowManager.h"

namespace game {
namespace {

struct State {
    InventoryManager::InventorySave save;
    // Neither this list nor the id counter is saved; both start afresh with each Initialization.
    std::vector<int> newInventoryItems;
    int nextNewUniqueId = 0;
    bool initialized = false;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

// Runs for every window that closes, so it must filter for the inventory window or the marks would
// vanish too early.
void ClearNewItems(WindowType window) {
    if (window == WindowType::InventoryWindow) S().newInventoryItems.clear();
}

} // namespace

ENGINE_REGISTER(InventoryManager::InventorySave);

void InventoryManager::InventorySave::Describe(engine::Type<InventorySave>& type) {
    type.Field("InventoryItems", &InventorySave::InventoryItems);
}

void InventoryManager::Initialization() {
    State& s = S();
    s.newInventoryItems.clear();
    s.nextNewUniqueId = 0;
    if (auto loaded = SaveLoadDataManager::TryLoadValue<InventorySave>(InventorySave::SaveKey)) {
        s.save = std::move(*loaded);
    } else {
        s.save = InventorySave{};
        // The two-argument Add: definition 189 at level 0. With an empty map and the counter at 0,
        // the item gets unique id 1.
        Add(kStartItemId, 0);
    }
    // Must follow the load above, because it walks the collection to fill empty slots.
    InventoryEquipmentManager::Init();
    PlayerCharacteristicsBoost::Init();
    ApplicationLoader::SaveEvent.Add(&InventoryManager::Save);
    WindowManager::OnCloseWindow.Add(&ClearNewItems);
    s.initialized = true;
}

// Looks at the pointer directly, so asking does not create the state.
bool InventoryManager::IsInitialized() { return state && state->initialized; }

int InventoryManager::GenerateUniqueItemId() {
    State& s = S();
    // Skips ids that loaded items already use: with 1, 2 and 4 owned and the counter at 0, the
    // first call gives 3 and the next 5. Within a run an id freed by Take is not handed out again,
    // but after a restart it can be.
    do {
        ++s.nextNewUniqueId;
    } while (s.save.InventoryItems.Contains(s.nextNewUniqueId));
    return s.nextNewUniqueId;
}

void InventoryManager::Add(int uniqueId, int definitionId, int level) {
    State& s = S();
    EquipmentType kind = EquipmentTypeOf(definitionId);
    if (kind == EquipmentType::None) return;
    // Every caller passes a fresh id; one already in use would silently replace an owned item.
    if (s.save.InventoryItems.Contains(uniqueId)) return;
    // Weapons are unique by definition and by family, so a second weapon of an owned family is
    // refused even under another definition. Other kinds may be owned several times.
    if (kind == EquipmentType::Weapon) {
        if (ContainsInventoryItemId(definitionId)) return;
        const auto* family = EntitiesDataManager::FindComponent<WeaponTypeDataComponent>(definitionId);
        if (family && ContainsInventoryItemId(family->WeaponType)) return;
    }
    // Rarity is copied into the saved item and sorting reads that copy; a definition without the
    // component counts as Common.
    const auto* rarity = EntitiesDataManager::FindComponent<RarityTypeComponent>(definitionId);
    s.save.InventoryItems[uniqueId] =
        InventorySaveData{definitionId, level, rarity ? rarity->RarityType : RarityType::Common};
    s.newInventoryItems.push_back(uniqueId);
    // Raised last, so that listeners such as the automatic equip can already look the item up by
    // its id.
    OnAdd.Raise(uniqueId, definitionId);
}

void InventoryManager::Add(int definitionId, int level) { Add(GenerateUniqueItemId(), definitionId, level); }

// For three of an unowned weapon with the counter at 0, ids 1, 2 and 3 are spent but just item 1
// is stored, since the first copy blocks the rest.
void InventoryManager::AddRange(int definitionId, int count) {
    for (int i = 0; i < count; ++i) Add(GenerateUniqueItemId(), definitionId, 0);
}

void InventoryManager::Take(int uniqueId) {
    auto& items = S().save.InventoryItems;
    const InventorySaveData* item = items.Find(uniqueId);
    if (!item) return;
    // Copied before the erase, which ends the life of the entry; listeners need it from the event,
    // as a lookup by unique id now gives 0.
    int definitionId = item->Id;
    items.Erase(uniqueId);
    OnTake.Raise(uniqueId, definitionId);
}

void InventoryManager::Take(const std::vector<int>& uniqueIds) {
    for (int uniqueId : uniqueIds) Take(uniqueId);
}

bool InventoryManager::ContainsInventoryItemId(int definitionId) {
    for (const auto& [uniqueId, item] : S().save.InventoryItems)
        if (item.Id == definitionId) return true;
    return false;
}

bool InventoryManager::ContainsInventoryItemId(WeaponType weaponType) {
    for (const auto& [uniqueId, item] : S().save.InventoryItems) {
        const auto* family = EntitiesDataManager::FindComponent<WeaponTypeDataComponent>(item.Id);
        if (family && family->WeaponType == weaponType) return true;
    }
    return false;
}

engine::OrderedMap<int, InventorySaveData>& InventoryManager::GetInventoryItems() { return S().save.InventoryItems; }

engine::OrderedMap<int, InventorySaveData>& InventoryManager::GetSortedInventoryItems() {
    auto& items = S().save.InventoryItems;
    std::vector<std::pair<int, InventorySaveData>> entries(items.begin(), items.end());
    auto key = [](const InventorySaveData& item) {
        // Tuples compare left to right in ascending order, so the negated rarity and level put
        // high values first: levels 5 and 1 of one definition become -5 and -1, and level 5 leads.
        return std::tuple(-static_cast<int>(item.RarityType), static_cast<int>(EquipmentTypeOf(item.Id)), item.Id,
                          -item.Level);
    };
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const auto& a, const auto& b) { return key(a.second) < key(b.second); });
    engine::OrderedMap<int, InventorySaveData> sorted;
    for (auto& [uniqueId, item] : entries) sorted.InsertOrAssign(uniqueId, item);
    // The new order replaces the stored one and is what Save writes. Entry pointers taken from the
    // map earlier must not be used after this.
    items = std::move(sorted);
    return items;
}

std::optional<InventorySaveData> InventoryManager::GetInventoryItem(int uniqueId) {
    const InventorySaveData* item = S().save.InventoryItems.Find(uniqueId);
    return item ? std::optional(*item) : std::nullopt;
}

int InventoryManager::GetInventoryItemId(int uniqueId) {
    const InventorySaveData* item = S().save.InventoryItems.Find(uniqueId);
    return item ? item->Id : 0;
}

int InventoryManager::GetInventoryItemLevel(int uniqueId) {
    const InventorySaveData* item = S().save.InventoryItems.Find(uniqueId);
    return item ? item->Level : 0;
}

std::vector<int> InventoryManager::GetNewInventoryItems() { return S().newInventoryItems; }

void InventoryManager::ResetNewStatus(int uniqueId) { std::erase(S().newInventoryItems, uniqueId); }

void InventoryManager::LevelUpItem(int uniqueId, const CostData& cost) {
    // Both checks come before the payment, so a refused call costs nothing.
    if (!S().save.InventoryItems.Contains(uniqueId) || !Stock::IsEnough(cost)) return;
    Stock::Take(cost);
    ChangeLevel(uniqueId, GetInventoryItemLevel(uniqueId) + 1, kLevelUpEvent, true);
}

void InventoryManager::MaxLevelItem(int uniqueId, const CostData& cost, int level) {
    if (!S().save.InventoryItems.Contains(uniqueId) || !Stock::IsEnough(cost)) return;
    Stock::Take(cost);
    ChangeLevel(uniqueId, level, kMaxLevelEvent, true);
}

// Drops straight to 0 from any level, so level 7 does not become 6; the refund must cover the
// whole way down.
void InventoryManager::LevelDownItem(int uniqueId, const CostData& refund) {
    if (!S().save.InventoryItems.Contains(uniqueId)) return;
    Stock::Add(refund);
    ChangeLevel(uniqueId, 0, kLevelDownEvent, false);
}

// The one place where a stored level changes. The level is written as given, with no range check,
// and false means the id is not owned.
bool InventoryManager::ChangeLevel(int uniqueId, int level, std::string_view analyticsEvent, bool withLevel) {
    InventorySaveData* item = S().save.InventoryItems.Find(uniqueId);
    if (!item) return false;
    item->Level = level;
    // Read before the events, because a listener that sorts or takes items could invalidate the
    // entry pointer.
    int definitionId = item->Id;
    OnUpdateItem.Raise(uniqueId, definitionId);
    OnUpdateItemLevel.Raise();
    AnalyticsParameters parameters{{"id", definitionId}};
    if (withLevel) parameters.emplace_back("level", level);
    Analytics::CustomEvent(std::string(analyticsEvent), parameters);
    return true;
}

void InventoryManager::Save() { SaveLoadDataManager::SaveValue(InventorySave::SaveKey, S().save); }

void InventoryManager::ResetForTests() {
    delete state;
    state = nullptr;
    OnAdd.Clear();
    OnTake.Clear();
    OnUpdateItem.Clear();
    OnUpdateItemLevel.Clear();
}

} // namespace game
