// Resources leaving the hero: pieces pop out of the carrier and fly to where the resources go. Only a show: the
// callers move the amounts in the stock themselves.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/base/costs/Cost.h"
#include "game/base/delivery/NeedResources.h"

namespace game {

/// At most one one-by-one show runs per component; a new one replaces it. All-at-once drops run beside it.
class DropResourcesAnimation final : public engine::Component {
public:
    static void Describe(engine::Type<DropResourcesAnimation>& type);

    /// Pieces per resource: its share of `maxDropResCount`, cut down, and never fewer than one.
    static std::vector<Cost> Share(const CostData& costs, int maxDropResCount);

    /// Shows `costs` flying to `dropTransform` (followed) offset to `dropPosition` in the one-by-one styles.
    /// With `delay` the one-by-one pieces leave a random 0.001 to 0.15 s apart, else a frame apart.
    void StartAnimation(const CostData& costs, engine::Object& dropTransform, engine::Vec3 dropPosition,
                        DropResourcesAnimationType type, bool delay, int maxDropResCount);
    /// Ends the one-by-one show; pieces already in the air finish their flight.
    void StopAnimation();

    float radius = 0.2f;

private:
    engine::Routine OneByOne(bool leftRight, bool delay);
    void DropAll();

    engine::Ref<engine::Object> target;
    engine::Vec3 dropPosition{0};
    std::vector<Cost> costs;
    engine::RoutineId routine;
};

} // namespace game
