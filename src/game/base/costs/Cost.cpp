/*
 * Does the arithmetic on price lists and turns ids into short names. The list operations work on
 * data in memory; only GetNotEnoughCost asks the stock, and only the name lookups ask the entity
 * definitions. AddCount merges into the first entry of a resource and GetCost reads that same
 * entry, so a list built from empty through AddCount holds each resource once.
 */
#include "game/base/costs/Cost.h"

#include <algorithm>
#include <cmath>

#include "game/base/stock/Stock.h"
#include "game/core/data/EntitiesDataManager.h"

namespace game {
namespace {

// Shared by Cost and ItemAndCount, as resources and other items are looked up by id in the same
// definitions.
std::optional<std::string> ShortName(int id) {
    const EntityData* entity = EntitiesDataManager::GetEntity(id);
    if (!entity) return std::nullopt;
    return entity->ItemNameShort;
}

} // namespace

ENGINE_REGISTER(Cost);
ENGINE_REGISTER(CostData);
ENGINE_REGISTER(CostList);
ENGINE_REGISTER(ItemAndCount);
ENGINE_REGISTER(ItemsList);

std::optional<std::string> Cost::ResourceName() const { return ShortName(ResourceType); }

void Cost::Describe(engine::Type<Cost>& type) {
    type.Base<IEntityComponent>();
    type.Field("ResourceType", &Cost::ResourceType);
    type.Field("Count", &Cost::Count);
}

void CostData::MultiplyCount(float multiplier) {
    if (multiplier == 0 || multiplier == 1) return;
    // Inside CostData the plain name Cost means the member list, so the element type has to be
    // written game::Cost.
    std::vector<game::Cost> scaled;
    scaled.reserve(Cost.size());
    for (const game::Cost& entry : Cost) {
        // The product is taken in float and only then widened, so 1.5 x 3 rounds from exactly 4.5 to 4.
        const float product = multiplier * static_cast<float>(entry.Count);
        // nearbyint follows the current rounding mode, by default halves to even; std::round would
        // turn 4.5 into 5.
        scaled.emplace_back(entry.ResourceType, static_cast<int>(std::nearbyint(static_cast<double>(product))));
    }
    Cost = std::move(scaled);
}

void CostData::AddCount(int resourceType, int count) {
    if (resourceType == 0) return;
    for (game::Cost& entry : Cost)
        if (entry.ResourceType == resourceType) {
            // The entry keeps its place in the list, and a negative count lowers it without
            // removing it at 0.
            entry.Count += count;
            return;
        }
    Cost.emplace_back(resourceType, count);
}

void CostData::AddCount(const CostData& costData) {
    // A copy, so that adding a list to itself doubles it once rather than chasing its own growth.
    const std::vector<game::Cost> entries = costData.Cost;
    for (const game::Cost& entry : entries) AddCount(entry.ResourceType, entry.Count);
}

const Cost* CostData::GetCost(int resourceType) const {
    for (const game::Cost& entry : Cost)
        if (entry.ResourceType == resourceType) return &entry;
    return nullptr;
}

// An empty need passes. Each need is held on its own against the first delivered entry, so the
// check counts on both lists being merged, as AddCount keeps them.
bool CostData::IsEnoughResources(const CostData& needResources, const CostData& haveResources) {
    for (const game::Cost& need : needResources.Cost) {
        if (need.ResourceType == 0) return false;
        const game::Cost* have = haveResources.GetCost(need.ResourceType);
        if (!have || have->Count < need.Count) return false;
    }
    return true;
}

std::vector<Cost> CostData::GetNotEnoughCost() const {
    std::vector<game::Cost> missing;
    for (const game::Cost& entry : Cost)
        if (!Stock::IsEnough(entry)) missing.push_back(entry);
    return missing;
}

engine::OrderedMap<int, int> CostData::ToDictionary() const {
    engine::OrderedMap<int, int> counts;
    // Relies on a new key starting at 0: entries 1:3, 2:5, 1:4 give 1:7, 2:5.
    for (const game::Cost& entry : Cost) counts[entry.ResourceType] += entry.Count;
    return counts;
}

bool CostData::operator==(const CostData& other) const {
    // With both ends given, std::equal also compares lengths, so a list never equals its own
    // beginning.
    return std::equal(Cost.begin(), Cost.end(), other.Cost.begin(), other.Cost.end(),
                      [](const game::Cost& a, const game::Cost& b) {
                          return a.ResourceType == b.ResourceType && a.Count == b.Count;
                      });
}

void CostData::Describe(engine::Type<CostData>& type) { type.Field("Cost", &CostData::Cost); }

void CostList::Describe(engine::Type<CostList>& type) {
    type.Base<IEntityComponent>();
    type.Field("Cost", &CostList::Cost);
}

std::optional<std::string> ItemAndCount::ItemName() const { return ShortName(Id); }

void ItemAndCount::Describe(engine::Type<ItemAndCount>& type) {
    type.Field("Id", &ItemAndCount::Id);
    type.Field("Count", &ItemAndCount::Count);
}

engine::OrderedMap<int, int> ItemsList::ToDictionary() const {
    engine::OrderedMap<int, int> counts;
    if (Items)
        for (const ItemAndCount& item : *Items) counts[item.Id] += item.Count;
    return counts;
}

void ItemsList::Describe(engine::Type<ItemsList>& type) { type.Field("Items", &ItemsList::Items); }

} // namespace game
