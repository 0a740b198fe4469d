// Amounts of resources: one resource with a count, a price list with the arithmetic prices need, and the record
// through which a definition carries its price.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "game/core/data/EntityData.h"

namespace game {

/// One resource and a count; resource 0 is an empty slot. Also a component record of a definition.
struct Cost final : IEntityComponent, IEComponentData {
    /// The folder of resource definitions that authoring offers for ResourceType.
    static constexpr const char* ENTITIES_PATH = "Data/Entities/Resource";

    int ResourceType = 0;
    int Count = 0;

    Cost() = default;
    Cost(int resourceType, int count) : ResourceType(resourceType), Count(count) {}

    /// The resource definition's short name, or nothing when no definition has the id.
    std::optional<std::string> ResourceName() const;

    static void Describe(engine::Type<Cost>& type);
};

/// A list of resource amounts. Order matters: prices are paid, shown and compared in it.
struct CostData {
    std::vector<game::Cost> Cost;

    CostData() = default;
    CostData(std::vector<game::Cost> costs) : Cost(std::move(costs)) {}

    /// Scales every count by `multiplier` in float, rounding halves to even; 0 and 1 leave the list as it is.
    void MultiplyCount(float multiplier);
    /// Adds to the first entry of the resource or appends one; resource 0 is ignored.
    void AddCount(int resourceType, int count);
    void AddCount(const CostData& costData);
    /// The first entry of the resource, or null; valid until the list changes.
    const game::Cost* GetCost(int resourceType) const;
    /// Every needed entry has a delivered entry of the same resource with at least its count; an entry of
    /// resource 0 is never matched.
    static bool IsEnoughResources(const CostData& needResources, const CostData& haveResources);
    /// The entries the stock cannot cover, in order.
    std::vector<game::Cost> GetNotEnoughCost() const;
    /// The counts summed per resource, in order of first appearance.
    engine::OrderedMap<int, int> ToDictionary() const;

    /// Same entries in the same order.
    bool operator==(const CostData& other) const;

    static void Describe(engine::Type<CostData>& type);
};

/// The component record through which a definition (a tile, a building, an upgrade) carries its price.
struct CostList final : IEntityComponent, IEComponentData {
    CostData Cost;

    static void Describe(engine::Type<CostList>& type);
};

/// One item of any kind (resource, equipment) with a count.
struct ItemAndCount {
    int Id = 0;
    int Count = 0;

    /// The item definition's short name, or nothing.
    std::optional<std::string> ItemName() const;

    static void Describe(engine::Type<ItemAndCount>& type);
};

/// Items with counts, as a scene authors a pickup's contents; the list may be missing.
struct ItemsList {
    std::optional<std::vector<ItemAndCount>> Items;

    /// The counts summed per id in order of first appearance; empty when the list is missing.
    engine::OrderedMap<int, int> ToDictionary() const;

    static void Describe(engine::Type<ItemsList>& type);
};

} // namespace game
