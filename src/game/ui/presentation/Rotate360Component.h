// Spins an object for ever: coins, crystals, the portal's ring.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
}

namespace game {

/// Starts again from no rotation each time it is enabled; turns on game time, so a paused game stops it.
class Rotate360Component final : public engine::Component {
public:
    static void Describe(engine::Type<Rotate360Component>& type);

    void StartRotation();

    engine::Vec3 rotationAxis = engine::axis::Up;
    /// Seconds one full turn takes.
    float rotationSpeed = 1;

protected:
    void WhenEnabled() override { StartRotation(); }
    void WhenDisabled() override;
};

} // namespace game
