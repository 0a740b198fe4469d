// What mining needs of a tree or an ore vein.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace engine {
class Object;
}

namespace game {

class MineableResource;

/// Implemented by resource nodes; the hero holds them as Ref, so a node may be destroyed while mined.
class MineableResource {
public:
    virtual ~MineableResource() = default;

    /// Resource id given by this node.
    virtual int ResourceType() const = 0;
    /// Resources given per unit of capacity.
    virtual int ResourcePerCapacity() const = 0;
    /// False while emptied and recovering.
    virtual bool IsCanCollect() const = 0;
    /// Strikes with `amount` units of capacity; returns the resources it gives, 0 once emptied.
    virtual int OnHit(int amount, engine::Object& hitter) = 0;
    /// World position, metres.
    virtual engine::Vec3 NodePosition() const = 0;
    /// Raised when the node is emptied.
    virtual engine::Event<MineableResource&>& OnEndCapacity() = 0;
};

} // namespace game
