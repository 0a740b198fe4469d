/*
 * Keeps the resource counts in one static record and tells listeners about changes. The Cost and
 * CostData overloads of Add and Take come down to the ones with an id and a count, which change
 * the number first, then report to analytics, then raise the event, so a handler already reads the
 * new count. Initialization replaces whatever is held, so it has to run before other code adds or
 * takes.
 */
#include "game/base/stock/Stock.h"

#include <algorithm>

#include "game/core/boot/ApplicationLoader.h"
#include "game/core/save/SaveLoadDataManager.h"

namespace game {
namespace {

struct State {
    Stock::StockSave save;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

// Creates the map when the record has none, so callers can use the result without a test.
engine::OrderedMap<int, int>& Counts() {
    State& s = S();
    if (!s.save.Resources) s.save.Resources.emplace();
    return *s.save.Resources;
}

void RaiseUpdate(int, int) { Stock::OnUpdateStock.Raise(); }

} // namespace

ENGINE_REGISTER(Stock::StockSave);

void Stock::StockSave::Describe(engine::Type<StockSave>& type) { type.Field("Resources", &StockSave::Resources); }

void Stock::Initialization() {
    State& s = S();
    std::optional<StockSave> loaded = SaveLoadDataManager::TryLoadValue<StockSave>(StockSave::SaveKey);
    // A record without its map counts as no record and gets the start set, one of each.
    // RaiseUpdate is hooked up further down, so on a first run the start set does not raise
    // OnUpdateStock.
    if (loaded && loaded->Resources) {
        s.save = std::move(*loaded);
    } else {
        s.save = StockSave{};
        s.save.Resources.emplace();
        for (int id : kStartResources) Add(id, 1);
    }
    ApplicationLoader::SaveEvent.Add(&Stock::Save);
    OnAddResource.Add(&RaiseUpdate);
    OnTakeResource.Add(&RaiseUpdate);
}

void Stock::Add(int resourceType, int count, GameAnalResType source, const std::string& itemId, bool needEvent) {
    Counts()[resourceType] += count;
    if (source != GameAnalResType::None) ResourceAnalytic::AddEvent(resourceType, count, source, itemId, false);
    if (needEvent) OnAddResource.Raise(resourceType, count);
}

void Stock::Add(const Cost& cost, GameAnalResType source, const std::string& itemId, bool needEvent) {
    Add(cost.ResourceType, cost.Count, source, itemId, needEvent);
}

void Stock::Add(const CostData& costData, GameAnalResType source, const std::string& itemId, bool needEvent) {
    for (const Cost& entry : costData.Cost) Add(entry, source, itemId, needEvent);
}

// Stops at zero: holding 3 and taking 5 leaves 0. An id that was never held returns before
// analytics and the event.
void Stock::Take(int resourceType, int count, GameAnalResType source, const std::string& itemId, bool needEvent) {
    int* held = Counts().Find(resourceType);
    if (!held) return;
    *held = std::max(0, *held - count);
    if (source != GameAnalResType::None) ResourceAnalytic::AddEvent(resourceType, count, source, itemId, true);
    if (needEvent) OnTakeResource.Raise(resourceType, count);
}

void Stock::Take(const Cost& cost, GameAnalResType source, const std::string& itemId, bool needEvent) {
    Take(cost.ResourceType, cost.Count, source, itemId, needEvent);
}

void Stock::Take(const CostData& costData, GameAnalResType source, const std::string& itemId, bool needEvent) {
    for (const Cost& entry : costData.Cost) Take(entry, source, itemId, needEvent);
}

// Id 0 passes at any count. An id that was never held fails, even for a count of 0.
bool Stock::IsEnough(int resourceType, int count) {
    if (resourceType == 0) return true;
    const int* held = Counts().Find(resourceType);
    return held && *held >= count;
}

bool Stock::IsEnough(const Cost& cost) { return IsEnough(cost.ResourceType, cost.Count); }

// An empty list is affordable, since no entry can fail.
bool Stock::IsEnough(const CostData& costData) {
    for (const Cost& entry : costData.Cost)
        if (!IsEnough(entry)) return false;
    return true;
}

int Stock::GetCount(int resourceType) {
    const int* held = Counts().Find(resourceType);
    return held ? *held : 0;
}

// Take leaves an entry at 0 instead of erasing it, so this stays true for a resource that has run
// out.
bool Stock::Contains(int resourceType) { return Counts().Find(resourceType) != nullptr; }

void Stock::Save() { SaveLoadDataManager::SaveValue(StockSave::SaveKey, S().save); }

// Takes off the three handlers that Initialization adds, so that running it again does not hook
// them up twice.
void Stock::ResetForTests() {
    ApplicationLoader::SaveEvent.Remove(&Stock::Save);
    OnAddResource.Remove(&RaiseUpdate);
    OnTakeResource.Remove(&RaiseUpdate);
    delete state;
    state = nullptr;
}

} // namespace game
