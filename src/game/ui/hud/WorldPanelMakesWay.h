// A panel floating in the world (a station's timer) that moves off the hero rather than covering him.
#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
} // namespace engine

namespace game {

/// On a world canvas. Each frame it stands at its own place, and where it would cover the hero it slides in the
/// camera's plane by the shortest way clear of him, keeping to the side it took while he walks past.
class WorldPanelMakesWay final : public engine::Component {
public:
    static void Describe(engine::Type<WorldPanelMakesWay>& type);

protected:
    void WhenDisabled() override;
    void AfterFrame() override;

private:
    engine::Vec3 restPosition{0};
    /// Where it left itself on the last frame.
    std::optional<engine::Vec3> placed;
    int side = -1;
};

} // namespace game
