// The arrow of ranged units without an attack spell: an arc to the target, the unit's plain damage, and the
// effects of its attack-effect spell.
#pragma once

#include "engine/base/Math.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/combat/health/HealthType.h"
#include "game/combat/health/SourceData.h"
#include "game/core/time/DelayCallManager.h"

namespace engine {
class Object;
}

namespace game {

class Health;

/// Pooled. The shooter's or the target's death, or the target leaving the world, ends the flight without a hit.
class AutoArrow final : public engine::Component {
public:
    static void Describe(engine::Type<AutoArrow>& type);

    /// World units a second along the straight line.
    static constexpr float SPEED = 20;
    /// Seconds the spent arrow stays where it struck.
    static constexpr float DESTROY_DELAY = 1;

    /// The arc's height in metres.
    float height = 1;
    /// The visible arrow, shown while it flies.
    engine::Ref<engine::Object> view;

    /// Starts a flight from where the arrow stands; `attackEffect` 0 applies no spell.
    void FlyToTarget(Health& target, float damage, DamageType damageType, const SourceData& attackSourceData,
                     int attackEffect);
    /// Hands the arrow back to the pools.
    void DestroyArrow();
    bool IsWork() const { return isWork; }

private:
    void EveryFrame() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void Hit();
    void OnDeath(Health& health);
    void Unsubscribe();

    engine::Vec3 initialPosition{0};
    float duration = 0;
    float currentDuration = 0;
    bool isWork = false;
    engine::Ref<Health> target;
    engine::Ref<Health> shooter;
    float damage = 0;
    DamageType damageType = DamageType::None;
    SourceData source;
    int attackEffect = 0;
    DelayCallData destroyCall;
};

} // namespace game
