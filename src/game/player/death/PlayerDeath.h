// The hero falls, and two seconds later comes back at the nearest check-point with one heart.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace game {

class Health;

/// Stops everything the hero does at its death; the respawn is a routine of this component, so it ends with the hero.
class PlayerDeath final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerDeath>& type);

    static constexpr int HP_ON_RESPAWN = 1;
    /// Seconds the screen takes to go black before the hero is moved.
    static constexpr float FADE_IN_TIME = 0.2f;
    /// Seconds the black holds on the check-point before it lifts.
    static constexpr float FADE_HOLD_TIME = 0.3f;

    /// Raised after every respawn.
    static inline engine::Event<> OnPlayerRespawn;

    /// The hero's health; the one on this object when not set.
    engine::Ref<Health> health;
    engine::Ref<engine::Animator> animator;
    /// Game seconds from the fall to the respawn.
    float delayTime = 2;

    /// Cancels a respawn that is waiting; the revive offer does it when it opens.
    void ResetRespawn();
    bool IsRespawnPending() const { return respawnPending; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void CheckHealth();
    void OnDeath(Health& dead);
    void Report(const Health& dead) const;
    engine::Routine Respawn();
    void Revive();
    engine::Routine LiftFade();

    bool respawnPending = false;
    bool fadeShown = false;
};

} // namespace game
