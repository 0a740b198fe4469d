// The gentle rise, fall and rock of a deck afloat; only its look moves, so riders and the deck's mesh stay put.
#pragma once

#include "engine/base/Math.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

/// On the model under a floating platform.
class PlatformBob final : public engine::Component {
public:
    static void Describe(engine::Type<PlatformBob>& type);

    /// Metres up and down, and degrees of rock about each level axis.
    float height = 0.05f;
    float rock = 2.0f;
    /// Seconds of one rise and fall.
    float period = 2.6f;

private:
    void WhenCreated() override;
    void EveryFrame() override;

    engine::Vec3 restPosition{0};
    float time = 0;
};

} // namespace game
