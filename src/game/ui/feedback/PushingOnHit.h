// A small shove away from the attacker, for units hit by a weapon that pushes.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
template <class T>
class Type;
} // namespace engine

namespace game {

class Health;

/// Beside a Health (its own object's when not set); the hero is never pushed. The attacker's pushing
/// characteristic only switches the shove on: it is always 0.1 m over 0.15 s of game time.
class PushingOnHit final : public engine::Component {
public:
    static void Describe(engine::Type<PushingOnHit>& type);

    static constexpr int PUSHING_POWER_ID = 281;
    static constexpr float kPushDistance = 0.1f;
    static constexpr float kPushSeconds = 0.15f;

    engine::Ref<Health> health;

protected:
    void WhenCreated() override;

private:
    void OnChange(float amount, engine::Object& owner, engine::Object* source);
    void OnDeath(Health& dead);
};

} // namespace game
