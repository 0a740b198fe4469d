// What a projectile's effect does the moment it strikes: its trail stops, its body vanishes, and a little later
// the whole effect goes back to its pool.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"
#include "game/core/time/DelayCallManager.h"

namespace engine {
class Object;
class ParticleSystem;
} // namespace engine

namespace game {

class PrefabComponent;

/// How the struck effect's particles end: left to die out, or wiped at once.
ENGINE_ENUM(ParticleStopBehaviour, int, StopEmitting = 0, StopEmittingAndClear = 1);

/// On a projectile effect's template; a pooled effect comes back whole, its hidden objects shown again.
class ParticleOnHitBehaviour final : public engine::Component {
public:
    static void Describe(engine::Type<ParticleOnHitBehaviour>& type);

    /// Seconds after onEnable that it is raised, so that the effect has been placed by then.
    static constexpr float kEnableDelay = 0.01f;

    ParticleStopBehaviour stopBehaviour = ParticleStopBehaviour::StopEmitting;
    std::vector<engine::Ref<engine::ParticleSystem>> particleToStopOnHit;
    std::vector<engine::Ref<engine::Object>> gameObjectsToDisableOnHit;
    /// The object's own when not set.
    engine::Ref<PrefabComponent> prefabComponent;
    /// Seconds of game time from the hit to going back to the pool.
    float destroyTimeAfterHit = 1;
    engine::SceneEvent<> onEnable;
    engine::SceneEvent<> onDisable;

    /// Called by the projectile as it strikes; a second hit restarts the wait.
    void OnHit();

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

private:
    void OnAddToPool(PrefabComponent& prefab);
    void RaiseEnable();
    void ReturnToPool();

    DelayCallData delayedDestroy;
    DelayCallData delayedEnable;
};

} // namespace game
