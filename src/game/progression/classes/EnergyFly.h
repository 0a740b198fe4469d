// The look of an energy pick-up: it flies into whatever touches it and bursts. It grants nothing itself.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
class Collider;
class Object;
class ParticleSystem;
} // namespace engine

namespace game {

class EnergyFly final : public engine::Component {
public:
    static void Describe(engine::Type<EnergyFly>& type);

    /// Read by nothing; kept with the data it came with.
    static constexpr int ChargeCount = 20;
    static constexpr float kFlySeconds = 0.1f;
    static constexpr float kShrinkSeconds = 0.2f;
    /// The burst outlives the pick-up: it goes this long after the touch, on its own clock.
    static constexpr float kBoomSeconds = 2;

    engine::Ref<engine::Object> boom;
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::ParticleSystem> impactParticle;
    engine::Ref<engine::Collider> collider;
    /// Only an object of this tag takes the pick-up; empty lets anything that touches it.
    std::string touchTag;

private:
    void WhenCreated() override;
    void WhenTriggerEntered(engine::Collider& other) override;

    bool taken = false;
};

} // namespace game
