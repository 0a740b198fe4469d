/*
 * Lets a pick-up refuse the grid once it has been taken, by answering both hooks from one check.
 */
#include "game/core/world/OptimizationCellComponentCollectableResource.h"

#include "engine/scene/Object.h"
#include "game/base/collectables/CollectableResource.h"

namespace game {

ENGINE_REGISTER(OptimizationCellComponentCollectableResource);

void OptimizationCellComponentCollectableResource::Describe(
    engine::Type<OptimizationCellComponentCollectableResource>& type) {
    type.Base<OptimizationCellComponentBase>();
    type.Field("collectableResource", &OptimizationCellComponentCollectableResource::collectableResource);
}

void OptimizationCellComponentCollectableResource::WhenCreated() {
    // Filled before the base registers, because joining a hidden cell calls Hide, which asks
    // CanHide at once.
    if (!collectableResource)
        if (CollectableResource* own = GetObject().Get<CollectableResource>()) collectableResource = *own;
    OptimizationCellComponentBase::WhenCreated();
}

bool OptimizationCellComponentCollectableResource::NotTaken() const {
    const CollectableResource* pickUp = collectableResource.Get();
    // Without a pick-up nothing is refused, and the object is culled like a plain one.
    return !pickUp || !pickUp->IsAlreadyTake();
}

} // namespace game
