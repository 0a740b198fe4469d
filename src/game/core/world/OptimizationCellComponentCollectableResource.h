// A pick-up that the culling grid may hide while it waits to be taken.
#pragma once

#include "engine/base/Ref.h"
#include "game/core/world/OptimizationCellComponent.h"

namespace game {

class CollectableResource;

/// Once taken, the pick-up keeps the state its taking left it in: the grid neither shows nor hides it.
class OptimizationCellComponentCollectableResource final : public OptimizationCellComponentBase {
public:
    static void Describe(engine::Type<OptimizationCellComponentCollectableResource>& type);

    bool CanShow() const override { return NotTaken(); }
    bool CanHide() const override { return NotTaken(); }

    /// Its own object's pick-up when not set.
    engine::Ref<CollectableResource> collectableResource;

protected:
    void WhenCreated() override;

private:
    bool NotTaken() const;
};

} // namespace game
