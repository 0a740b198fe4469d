// One flying projectile, homing on its target or flying straight, that hands its spell's effects to what it hits.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/combat/effects/EffectManagerBase.h"
#include "game/combat/health/SourceData.h"
#include "game/combat/spells/SpellData.h"

namespace engine {
class Collider;
class SphereCollider;
class Transform;
} // namespace engine

namespace game {

class Health;
class PrefabComponent;
class TriggerHolder;

/// Colliders already hit by one cast's projectiles together.
using SharedHitList = std::shared_ptr<std::vector<engine::Ref<engine::Collider>>>;

/// Pooled; flies only between Initialization and its end, and is reset before it goes back. It keeps what it
/// needs of its author, so it flies on and hits after the author is gone.
class Projectile final : public engine::Component {
public:
    static void Describe(engine::Type<Projectile>& type);

    /// World units a second until initialised.
    static constexpr float DEFAULT_SPEED = 30;
    /// Seconds between two on-screen tests of a straight projectile.
    static constexpr float VISIBLE_CHECK_PERIOD = 2;

    engine::Ref<engine::SphereCollider> collider;
    engine::Ref<TriggerHolder> wallsTriggerHolder;

    /// Launches it. A zero `targetPosition` aims at the target's collider; a lifetime of 0 or less never runs out.
    /// `startHeightOffset` is the start point's height above the author's, taken when the chain began.
    void Initialization(int spellId, const SourceData& sourceData, const TargetCandidate& target,
                        const SpellData& spellData, engine::Transform& projectileStartTransform,
                        engine::Callback<engine::Collider&> onHitTarget, engine::Vec3 targetPosition, float lifeTime,
                        bool isAutoTarget, int projectileIndex, SharedHitList hittedTargets);
    /// The same with the start height given rather than read: a later leg of a chain whose author may be gone.
    void Initialization(int spellId, const SourceData& sourceData, const TargetCandidate& target,
                        const SpellData& spellData, float startHeightOffset,
                        engine::Callback<engine::Collider&> onHitTarget, engine::Vec3 targetPosition, float lifeTime,
                        bool isAutoTarget, int projectileIndex, SharedHitList hittedTargets);

    bool IsWork() const { return isWork; }
    /// Ended without a hit: its homing target died or disappeared, or it hit a wall.
    engine::Event<> OnEndedWithoutHit;

private:
    void WhenCreated() override;
    void EveryFrame() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void WhenTriggerEntered(engine::Collider& other) override;

    void OnWall(engine::Collider& wall);
    void OnTargetDeath(Health& health);
    void EndWithHitBehaviour();
    void ReturnToPool();
    void ResetPrefab();
    void CheckSpellEffectDestroy();
    bool IsVisible() const;
    void SubscribeWalls();

    float defaultColliderSize = 0;
    int spellId = 0;
    SourceData sourceData;
    TargetCandidate target;
    engine::Ref<Health> subscribedTarget;
    HealthType targetHealthType = HealthType::None;
    float speed = DEFAULT_SPEED;
    bool triggered = false;
    SpellData spellData;
    SpellViewData spellViewData;
    engine::Callback<engine::Collider&> onHitTarget;
    bool isWork = false;
    engine::Ref<PrefabComponent> spellEffect;
    bool isAutoTarget = false;
    float visibleCheckTime = VISIBLE_CHECK_PERIOD;
    bool hasLifeTime = false;
    float lifeTime = 0;
    int projectileIndex = 0;
    SharedHitList hittedTargets;
    int hitsLeft = 0;
    bool wallsSubscribed = false;
};

} // namespace game
