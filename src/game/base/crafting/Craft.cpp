/*
 * Runs a timed queue that makes one kind of object at a time and delivers it to a warehouse. An
 * order is checked against queue places and warehouse room, paid in full from the stock, and only
 * then added to the saved record. From there the second tick completes crafts one by one, while
 * CalculateOffline completes in one go those that fell due while no tick was running. Both end in
 * CompleteCraft, which shortens the queue, delivers and raises the events. Initialization has to
 * run first, since it supplies the key, the warehouse and the craft time.
 */
#include "game/base/crafting/Craft.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/base/stock/Stock.h"
#include "game/base/warehouse/Warehouse.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/core/time/UnixTime.h"

namespace game {

ENGINE_REGISTER(CraftSave);
ENGINE_REGISTER(Craft);

void CraftSave::Describe(engine::Type<CraftSave>& type) {
    type.Field("PreviousCraftStartTime", &CraftSave::PreviousCraftStartTime);
    type.Field("InQueueCount", &CraftSave::InQueueCount);
    type.Field("CraftedObjectId", &CraftSave::CraftedObjectId);
    type.Field("CountPerCraft", &CraftSave::CountPerCraft);
}

void Craft::Describe(engine::Type<Craft>& type) {
    type.Field("craftTimeInSeconds", &Craft::craftTimeInSeconds);
    type.Field("maxCountInQueue", &Craft::maxCountInQueue);
}

// Only the first call counts. The warehouse and craft time are set and the record loaded before
// CalculateOffline, which needs all three to deliver what fell due.
void Craft::Initialization(const SaveKeyPair& unitSaveKey, int craftTime, int maxCount, Warehouse* store) {
    if (initialized) return;
    initialized = true;
    saveKey = {unitSaveKey.first, unitSaveKey.second + CraftSave::SAVE_KEY};
    warehouse = store;
    craftTimeInSeconds = craftTime;
    maxCountInQueue = maxCount;
    LoadSave();
    CalculateOffline();
    // Removing before adding keeps a single subscription; a second one would run the tick twice a
    // second.
    FrameUpdateEvent::OnSecondTick.Remove({this, &Craft::OnSecondTick});
    FrameUpdateEvent::OnSecondTick.Add({this, &Craft::OnSecondTick});
}

void Craft::LoadSave() {
    // Without a key the queue works in memory only: nothing is loaded and no save handler is
    // added.
    if (saveKey.second.empty()) return;
    save = SaveLoadDataManager::LoadValue<CraftSave>(saveKey);
    ApplicationLoader::SaveEvent.Remove({this, &Craft::Save});
    ApplicationLoader::SaveEvent.Add({this, &Craft::Save});
}

void Craft::Save() {
    if (!saveKey.second.empty()) SaveLoadDataManager::SaveValue(saveKey, save);
}

// The limit for an empty warehouse, whatever it holds now. With 10 places, a capacity of 25 and 4
// per craft, 25 / 4 gives 6.
int Craft::GetMaxAvailableQueueCount(int countPerCraft) const {
    const Warehouse* store = warehouse.Get();
    if (!store || countPerCraft <= 0) return maxCountInQueue;
    return std::min(maxCountInQueue, store->MaxCapacity() / countPerCraft);
}

// With 10 places, 2 crafts queued at 5 each and room for 23, 23 - 10 leaves 13, so 2 more crafts
// fit although 8 places are open. The result can be negative when the queue already outgrows the
// room; callers treat that as none.
int Craft::GetCurrentAvailableQueueCount(int craftId, int countPerCraft) const {
    const int places = maxCountInQueue - save.InQueueCount;
    const Warehouse* store = warehouse.Get();
    if (!store || countPerCraft <= 0) return places;
    // Crafts already queued will fill part of the room that is free now.
    const int room = store->GetFreeCapacityCount(craftId) - save.InQueueCount * save.CountPerCraft;
    return std::min(places, room / countPerCraft);
}

int Craft::GetCurrentCraftId() const { return save.InQueueCount > 0 ? save.CraftedObjectId : 0; }

CurrentCraftData Craft::GetCurrentCraftData() const {
    if (save.InQueueCount <= 0) return {};
    return {save.CraftedObjectId, save.InQueueCount,
            static_cast<float>(UnixTime::TimeSeconds() - save.PreviousCraftStartTime)};
}

bool Craft::CanTryCraftSomething(int craftId, int countPerCraft) const {
    // The record holds a single object id, so another object has to wait until the queue is empty.
    if (save.InQueueCount > 0 && save.CraftedObjectId != craftId) return false;
    return GetCurrentAvailableQueueCount(craftId, countPerCraft) > 0;
}

// Needs both conditions: no room for one more craft and every place taken. Without a warehouse it
// is false.
bool Craft::IsFull(int craftId, int countPerCraft) const {
    const Warehouse* store = warehouse.Get();
    return store && store->GetFreeCapacityCount(craftId) < countPerCraft && save.InQueueCount >= maxCountInQueue;
}

// No price means free. Otherwise the whole order is checked before anything is taken, so a refusal
// leaves the stock untouched.
bool Craft::Pay(const std::optional<CostData>& price, int craftCount) {
    const std::optional<CostData> total = GetCraftCost(price, craftCount);
    if (!total) return true;
    if (!Stock::IsEnough(*total)) return false;
    Stock::Take(*total, GameAnalResType::Building, {}, true);
    return true;
}

bool Craft::TryCraftOne(int craftId, const std::optional<CostData>& craftCostData, int countPerCraft) {
    if (!CanTryCraftSomething(craftId, countPerCraft) || IsFull(craftId, countPerCraft)) return false;
    if (!Pay(craftCostData, 1)) return false;
    AddToCraft(craftId, 1, countPerCraft);
    return true;
}

// All or nothing: an order larger than the queue or the room allows is refused, not cut down.
// Payment is the last step that can fail, so there is never a refund to make.
bool Craft::TryCraft(int craftId, int craftCount, const std::optional<CostData>& craftCostData, int countPerCraft) {
    if (craftCount <= 0 || !CanTryCraftSomething(craftId, countPerCraft)) return false;
    if (GetCurrentAvailableQueueCount(craftId, countPerCraft) < craftCount) return false;
    if (!Pay(craftCostData, craftCount)) return false;
    AddToCraft(craftId, craftCount, countPerCraft);
    return true;
}

bool Craft::TryCraftFull(int craftId, const std::optional<CostData>& craftCostData, int countPerCraft) {
    const int count = GetAvailableFullCraftCount(craftId, craftCostData, countPerCraft);
    if (count <= 0 || !Pay(craftCostData, count)) return false;
    AddToCraft(craftId, count, countPerCraft);
    return true;
}

int Craft::GetAvailableFullCraftCount(int craftId, const std::optional<CostData>& craftCostData,
                                      int countPerCraft) const {
    if (!CanTryCraftSomething(craftId, countPerCraft)) return 0;
    int count = GetCurrentAvailableQueueCount(craftId, countPerCraft);
    if (craftCostData)
        for (const Cost& entry : craftCostData->Cost)
            count = std::min(count, entry.Count > 0 ? Stock::GetCount(entry.ResourceType) / entry.Count : 0);
    return std::max(count, 0);
}

std::optional<CostData> Craft::GetCraftCost(const std::optional<CostData>& craftCostData, int craftCount) {
    if (!craftCostData) return std::nullopt;
    CostData total;
    // Adding through AddCount merges repeated resources and drops empty slots. A price of 3 for 4
    // crafts becomes one entry of 12.
    for (int i = 0; i < craftCount; ++i) total.AddCount(*craftCostData);
    return total;
}

std::optional<CostData> Craft::GetFullCraftCost(int craftId, const std::optional<CostData>& craftCostData,
                                                int countPerCraft) const {
    const int count = GetAvailableFullCraftCount(craftId, craftCostData, countPerCraft);
    // Nothing is returned both when no craft is possible and when there is no price, so the result
    // alone doesn't tell a free craft from an impossible one.
    if (count == 0) return std::nullopt;
    return GetCraftCost(craftCostData, count);
}

void Craft::AddToCraft(int craftId, int craftCount, int countPerCraft) {
    // The clock starts only for an empty queue; adding to a running one leaves the current craft's
    // progress alone. Handlers of OnStartNewCraft run here before the new order is in the record.
    if (save.InQueueCount <= 0) {
        save.PreviousCraftStartTime = UnixTime::TimeSeconds();
        OnStartNewCraft.RaiseGuarded();
    }
    save.CraftedObjectId = craftId;
    save.CountPerCraft = countPerCraft;
    save.InQueueCount += craftCount;
}

// Callers make sure the queue isn't empty, which keeps the clamp bounds in order. Completing 3
// crafts of 5 delivers 15.
void Craft::CompleteCraft(int count) {
    count = std::clamp(count, 0, save.InQueueCount);
    // Shortened before the delivery, so that room worked out during Add doesn't count these crafts
    // both as stored and as queued.
    save.InQueueCount -= count;
    const int made = count * save.CountPerCraft;
    if (Warehouse* store = warehouse.Get()) store->Add(save.CraftedObjectId, made);
    if (save.InQueueCount > 0) {
        save.PreviousCraftStartTime = UnixTime::TimeSeconds();
        OnStartNewCraft.RaiseGuarded();
    }
    OnCompleteCraft.RaiseGuarded(save.CraftedObjectId, save.CountPerCraft, made);
    Analytics::CustomEvent("Craft", {{"craftId", save.CraftedObjectId}}, static_cast<float>(made),
                           AnalyticsCacheMergeType::Sum);
}

bool Craft::CompleteAllCrafts() {
    if (save.InQueueCount <= 0) return false;
    CompleteCraft(save.InQueueCount);
    return true;
}

// Drops the queue without delivering, raising events or returning the payment.
void Craft::StopAllCrafts() { save.InQueueCount = 0; }

void Craft::OnSecondTick() {
    if (save.InQueueCount <= 0) return;
    // One craft a tick: the next one starts at this completion, so a craft may end up to a tick late, and a craft
    // time of 0 still makes one a second. A long jump of the clock is caught up when the queue wakes again.
    if (UnixTime::TimeSeconds() >= save.PreviousCraftStartTime + craftTimeInSeconds) CompleteCraft(1);
    // Also raised on the tick that finishes the last craft, but not while the queue is idle.
    OnCraftSecondTick.RaiseGuarded();
}

void Craft::CalculateOffline() {
    // A craft time of 0 can't be divided by, so such a queue is left to the tick.
    if (save.InQueueCount <= 0 || craftTimeInSeconds <= 0) return;
    const double elapsed = UnixTime::TimeSeconds() - save.PreviousCraftStartTime;
    // A clock moved back leaves the current craft where it was until the clock passes its start again.
    if (elapsed < 0) return;
    const double quotient = std::floor(elapsed / craftTimeInSeconds);
    // Capped first, because converting a double beyond the int range is undefined behaviour.
    const int done =
        quotient >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(quotient);
    const int n = std::min(done, save.InQueueCount);
    if (n <= 0) return;
    const double remainder = std::fmod(elapsed, static_cast<double>(craftTimeInSeconds));
    CompleteCraft(n);
    // Has to follow CompleteCraft, which sets the start to now. With 60 seconds a craft, 5 queued
    // and 200 elapsed, 3 complete and the fourth starts 20 seconds ago, keeping its progress.
    save.PreviousCraftStartTime = UnixTime::TimeSeconds() - remainder;
}

// Catches up the time spent disabled, when no tick ran. Before Initialization there is no record
// to work on, and Initialization subscribes by itself.
void Craft::WhenEnabled() {
    if (!initialized) return;
    CalculateOffline();
    FrameUpdateEvent::OnSecondTick.Remove({this, &Craft::OnSecondTick});
    FrameUpdateEvent::OnSecondTick.Add({this, &Craft::OnSecondTick});
}

// Only the tick stops; the save handler stays, so a disabled craft is still written.
void Craft::WhenDisabled() {
    if (initialized) FrameUpdateEvent::OnSecondTick.Remove({this, &Craft::OnSecondTick});
}

// Both events hold handlers bound to this object, so they have to go before it does.
void Craft::WhenDestroyed() {
    FrameUpdateEvent::OnSecondTick.Remove({this, &Craft::OnSecondTick});
    ApplicationLoader::SaveEvent.Remove({this, &Craft::Save});
}

} // namespace game
