// A loose arrow thrown on a real arc: gravity brings it down on where its target stood, and a near pass hurts.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/core/time/DelayCallManager.h"

namespace engine {
class Object;
class Rigidbody;
} // namespace engine

namespace game {

class Health;

/// Retires itself when it hits or when its flight time runs out, whichever comes first; a target that died on
/// the way takes nothing.
class Arrow final : public engine::Component {
public:
    static void Describe(engine::Type<Arrow>& type);

    /// Metres from the target within which the arrow strikes.
    static constexpr float HIT_DISTANCE = 1.0f;
    /// Degrees above the line to the target at which it is loosed.
    static constexpr float LAUNCH_ANGLE = 25.0f;
    /// Metres a second the flight time is reckoned at.
    static constexpr float FLIGHT_SPEED = 6.0f;

    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Object> view;
    /// How strongly gravity pulls this arrow; 1 is the world's pull. A CustomGravity on the arrow takes its place.
    float gravityScale = 1;

    /// Launches it at the target (aimed a metre above its feet) and returns the seconds after which it retires.
    float FlyToTarget(Health& target, float damage, engine::Object* source);
    /// The launch velocity from `from` to `to` at `angleDegrees` under gravity scaled by `scale`.
    static engine::Vec3 LaunchVelocity(engine::Vec3 from, engine::Vec3 to, float angleDegrees, float scale);
    bool IsFlyNow() const { return isFlyNow; }

private:
    void EveryFrame() override;
    void WhenDestroyed() override;
    void Hit();
    void Retire();

    engine::Ref<Health> target;
    engine::Ref<engine::Object> source;
    float damage = 0;
    engine::Vec3 lastPosition{0};
    bool isFlyNow = false;
    DelayCallData hitDelay;
};

} // namespace game
