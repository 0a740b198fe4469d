// A bouncer: chains homing legs from target to target, never twice to the same collider.
#pragma once

#include <vector>

#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/combat/effects/EffectManagerBase.h"
#include "game/combat/health/SourceData.h"
#include "game/combat/spells/SpellData.h"

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace game {

class Health;
class PrefabComponent;
class Projectile;
class TriggerHolder;

/// Pooled; one chain a use. The chain ends, and the bouncer goes back, when no next target is found, when a leg
/// ends at a wall or on a target that left the world.
class ProjectileBounce final : public engine::Component {
public:
    static void Describe(engine::Type<ProjectileBounce>& type);

    /// The template of each leg.
    std::string projectilePrefab;
    engine::Ref<TriggerHolder> triggerHolder;

    /// Starts a chain at `target`.
    void Initialization(int spellId, const SourceData& sourceData, const TargetCandidate& target,
                        engine::Transform& projectileStartTransform);
    int BounceCount() const { return bounceCount; }

private:
    void EveryFrame() override;
    void WhenDestroyed() override;

    void LaunchLeg(const TargetCandidate& legTarget);
    void OnLegHit(engine::Collider& hit);
    void OnLegTargetDeath(Health& health);
    void OnLegEnded();
    void GoOn();
    TargetCandidate NextTarget();
    void Unsubscribe();
    void EndChain();

    int spellId = 0;
    SourceData sourceData;
    TargetCandidate target;
    engine::Ref<Health> subscribedTarget;
    std::vector<engine::Ref<engine::Collider>> hittedTargets;
    int bounceCount = 0;
    SpellData spellData;
    engine::Ref<Projectile> currentProjectile;
    /// The start point's height above the author's, kept from the chain's start for legs after the author is gone.
    float startHeightOffset = 0;
    bool working = false;
};

} // namespace game
