// What the backpack needs of a place that takes resources: a land tile to open, a building to build.
#pragma once

#include <utility>
#include <vector>

#include "engine/base/Math.h"

namespace game {

/// One resource id and a count.
using ResourceAmount = std::pair<int, int>;

/// Implemented by delivery sites; the backpack holds them as Ref, so a site may be destroyed while registered.
class DeliverySite {
public:
    virtual ~DeliverySite() = default;

    /// What is still missing, entry by entry in price order; an entry may stay listed at 0 once paid.
    virtual std::vector<ResourceAmount> GetLeftResources() const = 0;
    /// Takes `count` of `resourceId` that the backpack has already removed from the stock.
    virtual void AddResource(int resourceId, int count) = 0;
    /// False until the site has read its price and save.
    virtual bool Initialized() const = 0;
    /// True once everything is paid; an open site takes nothing more.
    virtual bool IsOpened() const = 0;
    /// Where flying pieces land, world metres.
    virtual engine::Vec3 DropPoint() const = 0;
};

} // namespace game
