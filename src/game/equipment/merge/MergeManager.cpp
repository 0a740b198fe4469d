/*
 * Keeps the player's choice of items and turns equal items into better ones. The choice grows and
 * shrinks through AddToMerge and RemoveFromMerge, and the window follows it through the events.
 * Both merge commands let Merge work out a result, then add the new item, announce it, take the
 * consumed ones, pay the refund and open the reward window. The choice is cleared before the
 * closing OnMergedUpdate, so listeners that ask CanMerge then find it empty. All state sits behind
 * S(), which loads it on first use.
 */
#include "game/equipment/merge/MergeManager.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "game/base/stock/Stock.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/EquipmentInfoData.h"
#include "game/equipment/items/InventoryLevelUpgradeCost.h"
#include "game/equipment/merge/RewardItemsWindow.h"
#include "game/ui/windows/WindowManager.h"

namespace game {
namespace {

// Items below this level cost nothing to merge away.
constexpr int kRefundFromLevel = 2;

// `currUniqueIds` holds owned items in the order they were picked, and its front decides the
// result. `firstMergeItems` and `cacheMergeEquipments` hold definition ids instead: scripted
// results by consumed definition, and the random pool by equipment type.
struct State {
    MergeManager::MergeSave save;
    engine::OrderedMap<int, std::vector<int>> firstMergeItems;
    std::vector<int> currUniqueIds;
    int currItemId = 0;
    engine::OrderedMap<EquipmentType, std::vector<int>> cacheMergeEquipments;
};

State* state = nullptr;

State& S() {
    if (!state) MergeManager::Init();
    return *state;
}

// Matches entries by position and not by resource, so both costs must list the same resources in
// the same order. Entries beyond the end of `into` are appended.
void AddEntryByEntry(CostData& into, const CostData& add) {
    for (std::size_t i = 0; i < add.Cost.size(); ++i) {
        if (i < into.Cost.size())
            into.Cost[i].Count += add.Cost[i].Count;
        else
            into.Cost.push_back(add.Cost[i]);
    }
}

} // namespace

ENGINE_REGISTER(MergeManager::MergeSave);

void MergeManager::MergeSave::Describe(engine::Type<MergeSave>& type) {
    type.Field("MergeItems", &MergeSave::MergeItems);
}

void MergeManager::Init() {
    if (state) return;
    // Assigned before the loading below, so that a call reaching S() meanwhile finds the state
    // instead of starting Init again.
    state = new State();
    State& s = *state;
    // The first two merges of the starting boots are scripted, so a new player's first merges always pay off.
    s.firstMergeItems.InsertOrAssign(2, std::vector<int>{80, 70});
    if (auto loaded = SaveLoadDataManager::TryLoadValue<MergeSave>(MergeSave::SaveKey)) s.save = std::move(*loaded);
    if (const std::vector<int>* ids = EntitiesDataManager::GetEntitiesByTypeIds(EntityType::Equipment))
        for (int id : *ids)
            if (RarityOf(id) == RarityType::Uncommon && EntitiesDataManager::HasComponent<RarityTypeComponent>(id))
                s.cacheMergeEquipments[EquipmentTypeOf(id)].push_back(id);
    // Removed before being added because ResetForTests drops the state but leaves the window
    // manager's events alone; a second Init would otherwise hook the handler twice.
    WindowManager::OnOpenWindow.Remove(&MergeManager::OnWindowType);
    WindowManager::OnOpenWindow.Add(&MergeManager::OnWindowType);
    WindowManager::OnCloseWindow.Remove(&MergeManager::OnWindowType);
    WindowManager::OnCloseWindow.Add(&MergeManager::OnWindowType);
    ApplicationLoader::SaveEvent.Add(&MergeManager::Save);
}

void MergeManager::OnWindowType(WindowType type) {
    // Runs on opening as well as closing, so a choice never carries over from one visit to the
    // next.
    if (type == WindowType::MergeWindow) Cleanup();
}

void MergeManager::AddToMerge(int uniqueId) {
    State& s = S();
    if (s.currUniqueIds.size() >= MergeNeedCount) return;
    s.currUniqueIds.push_back(uniqueId);
    OnAddToMerge.Raise(uniqueId);
}

void MergeManager::RemoveFromMerge(int uniqueId) {
    State& s = S();
    auto found = std::find(s.currUniqueIds.begin(), s.currUniqueIds.end(), uniqueId);
    if (found != s.currUniqueIds.end()) s.currUniqueIds.erase(found);
    // The removal is announced before the reset, so the grid brings the item back first and lifts
    // its locks afterwards.
    OnRemoveFromMerge.Raise(uniqueId);
    if (s.currUniqueIds.empty()) OnResetMerge.Raise();
}

const std::vector<int>& MergeManager::CurrentChoice() { return S().currUniqueIds; }

bool MergeManager::CanMerge() {
    const std::vector<int>& choice = S().currUniqueIds;
    // The size test comes first because front() needs a non-empty choice. Only the first item is
    // checked, as it alone decides what comes out.
    return choice.size() == MergeNeedCount && CorrectMergeData(choice.front());
}

bool MergeManager::CanMergeAll() {
    engine::OrderedMap<int, std::vector<int>> byDefinition;
    // Groups by definition and ignores levels: three copies at levels 1, 4 and 2 count as a full
    // set.
    for (const auto& [uniqueId, item] : InventoryManager::GetInventoryItems())
        byDefinition[item.Id].push_back(uniqueId);
    for (const auto& [definitionId, owned] : byDefinition)
        if (owned.size() >= MergeNeedCount && CorrectMergeData(owned.front())) return true;
    return false;
}

bool MergeManager::CorrectMergeData(int uniqueId) {
    const int definitionId = InventoryManager::GetInventoryItemId(uniqueId);
    if (definitionId == 0) return false;
    if (RarityOf(definitionId) == RarityType::Common) return true;
    return EntitiesDataManager::HasComponent<MergeDataComponent>(definitionId);
}

CostData MergeManager::RefundOf(int level) {
    CostData refund;
    // Levels 0 and 1 give an empty cost; level 3 gives the costs for 1 and 2 added together.
    if (level < kRefundFromLevel) return refund;
    // What raising it cost, less the first level's price: the gold of levels 1 to level - 1.
    for (int i = 1; i < level; ++i) AddEntryByEntry(refund, InventoryLevelUpgradeCost::GetItemUpgradeCost(i));
    return refund;
}

int MergeManager::GetNewItemId(int definitionId) {
    // A fixed merge target wins over the scripted results, and those win over the random pool.
    if (const auto* merge = EntitiesDataManager::FindComponent<MergeDataComponent>(definitionId))
        return merge->MergeItemId;
    State& s = S();
    if (const std::vector<int>* scripted = s.firstMergeItems.Find(definitionId))
        for (int id : *scripted)
            if (std::find(s.save.MergeItems.begin(), s.save.MergeItems.end(), id) == s.save.MergeItems.end()) {
                // Noted as soon as it is handed out, so each scripted result comes once. Without a
                // fixed target, definition 2 gives 80, then 70, and from the third merge on a
                // random item from the pool.
                s.save.MergeItems.push_back(id);
                return id;
            }
    const std::vector<int>* pool = s.cacheMergeEquipments.Find(EquipmentTypeOf(definitionId));
    // The pool has the same equipment type as the consumed item, so the kind is kept; 0 tells that
    // there is nothing to make.
    if (!pool || pool->empty()) return 0;
    return pool->at(static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(pool->size()))));
}

// Works out the result without touching the inventory or the stock, but it does use up a scripted
// result and send the analytics event, so it is no preview. `choice` must not be empty.
MergedData MergeManager::Merge(const std::vector<int>& choice) {
    State& s = S();
    MergedData result;
    const int first = choice.front();
    s.currItemId = InventoryManager::GetInventoryItemId(first);
    // Starts at 1 because the first item's level passes to the new item and needs no refund. For
    // levels 3, 2 and 1 the new item is level 3, the second item returns the cost for level 1 and
    // the third returns nothing.
    for (std::size_t i = 1; i < choice.size(); ++i)
        AddEntryByEntry(result.RefaundCostData, RefundOf(InventoryManager::GetInventoryItemLevel(choice[i])));
    result.NewItemId = GetNewItemId(s.currItemId);
    result.NewUniqueId = InventoryManager::GenerateUniqueItemId();
    result.NewItemLevel = InventoryManager::GetInventoryItemLevel(first);
    result.MergedUniqueId = choice;
    Analytics::CustomEvent(kAnalyticsEvent, {{"newId", result.NewItemId}});
    return result;
}

void MergeManager::MergeOneItem() {
    if (!CanMerge()) return;
    // The result holds its own copy of the ids, so it stays whole when Cleanup empties the choice.
    const MergedData result = Merge(S().currUniqueIds);
    InventoryManager::Add(result.NewUniqueId, result.NewItemId, result.NewItemLevel);
    OnMergedOneItemData.Raise(result);
    InventoryManager::Take(result.MergedUniqueId);
    Stock::Add(result.RefaundCostData);
    RewardItemsWindow::OpenWindowData(result);
    Cleanup();
    OnMergedUpdate.Raise();
}

void MergeManager::MergeAll() {
    if (!CanMergeAll()) return;
    std::vector<std::pair<int, int>> owned;
    for (const auto& [uniqueId, item] : InventoryManager::GetInventoryItems()) owned.emplace_back(uniqueId, item.Id);
    // Brings equal definitions together while keeping the inventory's order among them; the first
    // of each three passes on its level.
    std::stable_sort(owned.begin(), owned.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<MergedData> results;
    // Written as `i + 2 < size` since `size - 2` would wrap around for fewer than two items. With
    // definitions 5, 5, 5, 5, 7, 7, 7 the first three merge, the fourth 5 is stepped over and the
    // 7s merge. New items are not in the list, so one call does not merge them further.
    for (std::size_t i = 0; i + 2 < owned.size();) {
        if (owned[i].second == owned[i + 1].second && owned[i].second == owned[i + 2].second &&
            CorrectMergeData(owned[i].first)) {
            results.push_back(Merge({owned[i].first, owned[i + 1].first, owned[i + 2].first}));
            i += 3;
        } else {
            ++i;
        }
    }
    // Every new item is owned and announced before the second loop takes the first consumed one.
    for (const MergedData& result : results) {
        InventoryManager::Add(result.NewUniqueId, result.NewItemId, result.NewItemLevel);
        OnMergedOneItemData.Raise(result);
    }
    for (const MergedData& result : results) {
        InventoryManager::Take(result.MergedUniqueId);
        Stock::Add(result.RefaundCostData);
    }
    RewardItemsWindow::OpenWindowData(results);
    Cleanup();
    OnMergedUpdate.Raise();
}

int MergeManager::MergeWeapon(int uniqueId, int definitionId, int level) {
    MergedData result;
    result.MergedUniqueId = {uniqueId};
    result.NewUniqueId = InventoryManager::GenerateUniqueItemId();
    result.NewItemLevel = level;
    result.NewItemId = definitionId;
    // Here the old weapon goes before the event, so listeners find just its replacement in the
    // inventory.
    InventoryManager::Take(uniqueId);
    InventoryManager::Add(result.NewUniqueId, result.NewItemId, result.NewItemLevel);
    OnMergedOneItemData.Raise(result);
    OnMergedUpdate.Raise();
    return result.NewUniqueId;
}

// Raises no event: the slots and the grid are refreshed by OnMergedUpdate or when the window
// opens.
void MergeManager::Cleanup() {
    State& s = S();
    s.currUniqueIds.clear();
    s.currItemId = 0;
}

void MergeManager::Save() { SaveLoadDataManager::SaveValue(MergeSave::SaveKey, S().save); }

void MergeManager::ResetForTests() {
    delete state;
    state = nullptr;
    OnAddToMerge.Clear();
    OnRemoveFromMerge.Clear();
    OnResetMerge.Clear();
    OnMergedOneItemData.Clear();
    OnMergedUpdate.Clear();
}

} // namespace game
