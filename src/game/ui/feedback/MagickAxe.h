// A floating magic axe that keeps beside the hero and turns to face what it is sent at.
#pragma once

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
class ParticleSystem;
class Transform;
} // namespace engine

namespace game {

/// Driven by scene events; it finds the hero when it starts and follows nothing on its own.
class MagickAxe final : public engine::Component {
public:
    static void Describe(engine::Type<MagickAxe>& type);

    /// Seconds of the flight to a target.
    static constexpr float kFlightSeconds = 0.5f;
    /// Metres short of the target it stops, so that it hovers at it rather than inside it.
    static constexpr float kStandOff = 1;
    /// Metres above the hero's feet it appears and idles.
    static constexpr float kLift = 1;
    /// How fast it turns to the target and drifts back to the hero: fractions a second.
    static constexpr float kTurnRate = 10;
    static constexpr float kFollowRate = 5;

    bool IsBusy = false;
    engine::Ref<engine::Transform> playerTransform;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Object> view;
    engine::Ref<engine::ParticleSystem> poofParticle;

    /// Flies to the target; the first one after none is flown to from beside the hero. Null stops the turning.
    void SetTarget(engine::Transform* newTarget);
    void Show();
    void Hide();
    /// Drifts back to its place beside the hero, turned as the hero is turned.
    void UpdateRotasition();

protected:
    void WhenStarted() override;
    void EveryFrame() override;

private:
    void Poof();
};

} // namespace game
