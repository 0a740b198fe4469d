#include "game/base/stock/Stock.h"

#include "engine/base/OrderedMap.h"

namespace game {
namespace {

struct State {
    engine::OrderedMap<int, int> counts;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

} // namespace

void Stock::Initialization() { S(); }

void Stock::Add(int resourceId, int count) {
    S().counts[resourceId] += count;
    OnAddResource.Raise(resourceId, count);
    OnUpdateStock.Raise();
}

bool Stock::Contains(int resourceId) { return S().counts.Find(resourceId) != nullptr; }

int Stock::GetCount(int resourceId) {
    const int* count = S().counts.Find(resourceId);
    return count ? *count : 0;
}

bool Stock::IsEnough(int resourceId, int count) {
    return resourceId == 0 || (Contains(resourceId) && GetCount(resourceId) >= count);
}

} // namespace game
