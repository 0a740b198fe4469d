// The world view of a delivery site's price.
#pragma once

#include "engine/scene/Component.h"
#include "game/base/costs/Cost.h"

namespace game {

/// Shown while its site waits; the stage argument is always 0 and no view reads it.
class NeedResourcesViewBase : public engine::Component {
public:
    virtual void UpdateView(const CostData& needed, const CostData& delivered, int stage) = 0;
};

} // namespace game
