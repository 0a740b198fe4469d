/*
 * Moves a pooled spell projectile and applies its spell's effects to what it touches.
 * Initialization sets up one flight, either homing on a single collider or straight ahead against
 * any target of the aimed health type. EveryFrame moves it and checks lifetime and visibility,
 * while hits and walls arrive as trigger events. Each ending stops the flight through ResetPrefab
 * before the object goes back to the pool. The walls subscription belongs to the object and
 * outlives single flights.
 */
#include "game/combat/delivery/Projectile.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/combat/casting/SpellView.h"
#include "game/combat/effects/EffectReceiver.h"
#include "game/combat/health/Health.h"
#include "game/combat/spells/SpellDataExtensions.h"
#include "game/combat/targets/TriggerHolder.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/ui/feedback/ParticleOnHitBehaviour.h"

namespace game {

ENGINE_REGISTER(Projectile);

namespace {

// Compared with squared lengths, so it stands for a distance of 0.00001, the same as
// kSmallestMove.
constexpr float kAimAtColliderSquared = 1e-10f;
constexpr float kSmallestMove = 1e-5f;
// Homing projectiles aim at the chest.
constexpr float kHomingLift = 1;
// The random start turn of spinning projectiles, in whole degrees.
constexpr int kRandomTurnMin = 10;
constexpr int kRandomTurnMax = 100;
// The screen test leaves a thin margin at the sides.
constexpr float kScreenMargin = 0.005f;

// Prefers the collider, falls back to the health's object, and gives the world origin when the
// candidate has neither.
engine::Vec3 ColliderPosition(const TargetCandidate& pair) {
    if (engine::Component* found = pair.collider.Get()) return found->GetTransform().Position();
    if (Health* health = pair.health.Get()) return health->GetTransform().Position();
    return engine::Vec3(0);
}

} // namespace

void Projectile::Describe(engine::Type<Projectile>& type) {
    type.Field("collider", &Projectile::collider);
    type.Field("wallsTriggerHolder", &Projectile::wallsTriggerHolder);
}

void Projectile::WhenCreated() {
    // The prefab's own radius, taken before any spell scales it. Scaling from this value keeps
    // sizes from compounding as the pool reuses the projectile.
    if (engine::SphereCollider* sphere = collider.Get()) defaultColliderSize = sphere->Radius();
}

void Projectile::SubscribeWalls() {
    // Flights share one subscription; a second Add would make a single wall touch run OnWall
    // twice.
    if (wallsSubscribed) return;
    if (TriggerHolder* walls = wallsTriggerHolder.Get()) {
        walls->OnTriggerEnterAction.Add({this, &Projectile::OnWall});
        wallsSubscribed = true;
    }
}

void Projectile::Initialization(int id, const SourceData& source, const TargetCandidate& aimed, const SpellData& spell,
                                engine::Transform& start, engine::Callback<engine::Collider&> onHit,
                                engine::Vec3 targetPosition, float life, bool autoTarget, int index,
                                SharedHitList hitList) {
    const Health* author = source.SourceHealth.Get();
    // Only the height of the start point above the shooter is used, and the projectile is not
    // moved there: a start at y 3 with the shooter at y 2 gives an offset of 1. Without a shooter
    // it is 0.
    const float offset = author ? start.Position().y - author->GetTransform().Position().y : 0;
    Initialization(id, source, aimed, spell, offset, std::move(onHit), targetPosition, life, autoTarget, index,
                   std::move(hitList));
}

void Projectile::Initialization(int id, const SourceData& source, const TargetCandidate& aimed, const SpellData& spell,
                                float startHeightOffset, engine::Callback<engine::Collider&> onHit,
                                engine::Vec3 targetPosition, float life, bool autoTarget, int index,
                                SharedHitList hitList) {
    // Comes first because it clears the target, the callback and the death subscription that the
    // lines below fill in. The caller must already have placed the projectile, since the heading
    // is taken from its current position.
    ResetPrefab();
    SubscribeWalls();
    if (!collider) collider = GetObject().Get<engine::SphereCollider>();
    if (defaultColliderSize == 0)
        if (engine::SphereCollider* sphere = collider.Get()) defaultColliderSize = sphere->Radius();
    hittedTargets = std::move(hitList);
    spellData = spell;
    isAutoTarget = autoTarget;
    spellId = id;
    speed = spell.SpellViewData.ProjectileSpeed;
    sourceData = source;
    onHitTarget = std::move(onHit);
    projectileIndex = index;
    visibleCheckTime = VISIBLE_CHECK_PERIOD;
    // The radius is set in both cases, so a size from an earlier spell does not linger. A
    // multiplier of 0.5 turns a default radius of 0.2 into 0.3.
    if (engine::SphereCollider* sphere = collider.Get())
        sphere->SetRadius(spell.AdditionalProjectileSizeMultiplier != 0
                              ? defaultColliderSize * (1 + spell.AdditionalProjectileSizeMultiplier)
                              : defaultColliderSize);
    lifeTime = life;
    // A life of 0 or less means no time limit.
    hasLifeTime = life > 0;
    // A PierceCount of 0 still allows one hit, and 3 allows three; a spell that picks its target
    // itself gets one.
    hitsLeft = spell.AutoTarget ? 1 : std::max(spell.PierceCount, 1);
    // Homing keeps the target and listens for its death. A straight shot remembers only the health
    // type it was aimed at and may hit anyone of that type.
    if (autoTarget) {
        target = aimed;
        if (Health* health = aimed.health.Get()) {
            health->OnDeath.Add({this, &Projectile::OnTargetDeath});
            subscribedTarget = health;
        }
        targetHealthType = HealthType::None;
    } else {
        const Health* health = aimed.health.Get();
        targetHealthType = health ? health->HealthType : HealthType::None;
    }
    // A target position of practically zero counts as not given, and the aim falls back to the
    // candidate.
    const engine::Vec3 aim =
        glm::dot(targetPosition, targetPosition) < kAimAtColliderSquared ? ColliderPosition(aimed) : targetPosition;
    triggered = false;
    spellViewData = spell.SpellViewData;
    engine::Transform& transform = GetTransform();
    // Raising the aim by the start height keeps the shot level on flat ground: fired 1.2 above the
    // shooter's feet, it heads for a point 1.2 above the target's position.
    const engine::Vec3 raised = aim + engine::axis::Up * startHeightOffset;
    const engine::Vec3 heading = raised - transform.Position();
    // When the projectile already stands on its aim there is no direction to look in, so it keeps
    // its rotation.
    if (glm::dot(heading, heading) > kAimAtColliderSquared) {
        engine::Vec3 euler = engine::EulerAngles(engine::LookRotation(heading));
        // Swings the start to a random side by a random angle, so a homing shot with a turn rate
        // curves in instead of flying straight.
        if (spell.ProjectileRotationSpeed != 0 && spell.ProjectileStartRandomRotation) {
            const float turn = static_cast<float>(engine::Random::Global().Range(kRandomTurnMin, kRandomTurnMax));
            euler.y += engine::Random::Global().Range(0, 2) == 0 ? turn : -turn;
        }
        transform.SetEulerAngles(euler);
    }
    isWork = true;
    if (PrefabComponent* view = SpellView::Spawn(spellViewData.SpellEffect, engine::Vec3(0), &GetObject())) {
        view->GetTransform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
        spellEffect = view;
    }
}

void Projectile::EveryFrame() {
    if (!isWork) return;
    const float dt = engine::Time::Delta();
    if (hasLifeTime) {
        lifeTime -= dt;
        if (lifeTime <= 0) {
            // Running out of time takes the same exit as a spent hit, so OnEndedWithoutHit is not
            // raised.
            EndWithHitBehaviour();
            return;
        }
    }
    engine::Transform& transform = GetTransform();
    engine::Vec3 direction(0);
    if (isAutoTarget) {
        if (!target.health || !target.collider) {
            // The target left the world without dying (a level unload): nothing to hit any more.
            ResetPrefab();
            OnEndedWithoutHit.Raise();
            ReturnToPool();
            return;
        }
        const engine::Vec3 d = ColliderPosition(target) + engine::axis::Up * kHomingLift - transform.Position();
        // Without a turn rate the shot heads straight for the chest each frame, and stands still
        // once it is practically there.
        if (spellData.ProjectileRotationSpeed == 0) {
            direction = glm::length(d) > kSmallestMove ? glm::normalize(d) : engine::Vec3(0);
        } else {
            if (glm::length(d) > kSmallestMove) {
                // Turns by a share of the remaining angle: a rate of 5 and a frame of 0.02 s close
                // a tenth of it.
                const engine::Quat turned = engine::Slerp(transform.Rotation(), engine::LookRotation(d),
                                                          spellData.ProjectileRotationSpeed * dt);
                // Only the yaw is kept, so a turning projectile flies level whatever the target's
                // height.
                transform.SetEulerAngles({0, engine::EulerAngles(turned).y, 0});
            }
            direction = transform.Forward();
        }
    } else {
        // Straight shots are tested against the screen only once per period, the first time after
        // a full one.
        visibleCheckTime -= dt;
        if (visibleCheckTime <= 0) {
            visibleCheckTime = VISIBLE_CHECK_PERIOD;
            if (!IsVisible()) {
                EndWithHitBehaviour();
                return;
            }
        }
        direction = transform.Forward();
    }
    transform.SetPosition(transform.Position() + direction * speed * dt);
}

bool Projectile::IsVisible() const {
    const engine::Camera* camera = engine::Camera::Main();
    // Without a camera nothing is on screen, but nothing is off it either: fly on until the lifetime or a wall.
    if (!camera) return true;
    const engine::Vec3 point = camera->WorldToViewportPoint(GetTransform().Position());
    // Viewport coordinates run from 0 to 1 across the screen, so x may lie between -0.005 and
    // 1.005. The z test is needed because a point behind the camera can still project inside these
    // bounds.
    return point.x < 1 + kScreenMargin && point.x > -kScreenMargin && point.y > 0 && point.y < 1 && point.z > 0;
}

void Projectile::WhenTriggerEntered(engine::Collider& other) {
    // Both conditions are needed: a count that ran out while no hit has landed does not yet stop
    // the projectile from striking.
    if (!isWork || (triggered && hitsLeft <= 0)) return;
    EffectReceiver* receiver = other.GetObject().Get<EffectReceiver>();
    if (isAutoTarget) {
        // A homing shot passes through everything except the very collider it was sent after.
        if (target.collider.Get() != &other) return;
    } else {
        const Health* health = receiver ? receiver->HolderHealth() : nullptr;
        if (!health || health->HealthType != targetHealthType) return;
    }
    --hitsLeft;
    const engine::Ref<engine::Collider> hit(other);
    // Projectiles given the same list strike a collider once between them; without a list there is
    // no such limit. The count above is spent before this test.
    if (hittedTargets) {
        if (std::find(hittedTargets->begin(), hittedTargets->end(), hit) != hittedTargets->end()) return;
        hittedTargets->push_back(hit);
    }
    triggered = true;
    // The effects below may kill the target. Still subscribed, OnTargetDeath would reset the
    // projectile in the middle of this hit.
    if (Health* health = subscribedTarget.Get()) health->OnDeath.Remove({this, &Projectile::OnTargetDeath});
    subscribedTarget.Reset();
    if (onHitTarget.IsCallable()) onHitTarget(other);
    if (receiver) {
        // Modifiers are read again at the moment of impact, so the effects reflect the source's
        // state now, not at launch.
        const SpellData current = SpellDataExtensions::GetModifiedSpellData(spellId, sourceData.GetModificators());
        InGameAdditionalEffectData extra;
        // Index 0 strikes with full effects; the others of a volley use the spell's power for
        // additional targets.
        if (projectileIndex != 0) extra.EffectPowerPercent = current.AdditionalTargetsEffectPower;
        receiver->AddEffects(current.Effects, sourceData, current.DontRemoveEffectOnEnd, extra);
        if (Health* health = receiver->HolderHealth(); health && !spellViewData.HitEffect.empty())
            SpellView::SpawnHitEffect(current.SpellViewData.HitEffect, *health,
                                      current.SpellViewData.NeedParentHitEffect);
    }
    // The effects may have destroyed what was hit. The tracked reference shows this, and the sound
    // then plays at the projectile instead.
    SpellView::PlaySound(spellData.SpellSoundData.OnHit,
                         hit ? other.GetTransform().Position() : GetTransform().Position(),
                         SpellView::HIT_SOUND_COOLDOWN);
    // With hits left the projectile flies on, and its next trigger event is handled the same way.
    if (hitsLeft <= 0) EndWithHitBehaviour();
}

void Projectile::OnWall(engine::Collider&) {
    // The walls subscription stays while the object waits in the pool, so touches outside a flight
    // are ignored.
    if (!isWork) return;
    const engine::Vec3 position = GetTransform().Position();
    if (!spellViewData.HitEffect.empty()) SpellView::Spawn(spellViewData.HitEffect, position);
    SpellView::PlaySound(spellData.SpellSoundData.OnHit, position, SpellView::HIT_SOUND_COOLDOWN);
    // Reset comes before the event so that listeners meet a stopped projectile, and the return to
    // the pool comes last because the object may be reused after it.
    ResetPrefab();
    OnEndedWithoutHit.Raise();
    ReturnToPool();
}

void Projectile::OnTargetDeath(Health&) {
    // Saved first, as ResetPrefab clears the flag. After a landed hit the ending belongs to the
    // hit's own path, and no miss is reported.
    const bool hit = triggered;
    ResetPrefab();
    if (hit) return;
    OnEndedWithoutHit.Raise();
    ReturnToPool();
}

void Projectile::EndWithHitBehaviour() {
    CheckSpellEffectDestroy();
    ResetPrefab();
    ReturnToPool();
}

void Projectile::ReturnToPool() { PrefabsManager::Destroy(&GetObject()); }

void Projectile::CheckSpellEffectDestroy() {
    if (PrefabComponent* view = spellEffect.Get()) {
        // A trail or sparks fade where the projectile ended instead of vanishing with it.
        view->GetObject().SetParent(nullptr, true);
        // A view with this behaviour is told of the hit and left to finish by itself; others go
        // back at once.
        if (auto* onHit = view->GetObject().Get<ParticleOnHitBehaviour>())
            onHit->OnHit();
        else
            PrefabsManager::Destroy(view);
    }
    // Forgetting the view makes a second call do nothing, which EndWithHitBehaviour relies on,
    // since ResetPrefab calls this again.
    spellEffect.Reset();
}

// Safe to repeat, as each part it undoes is cleared. It leaves the walls subscription, the shared
// hit list and the listeners of OnEndedWithoutHit in place.
void Projectile::ResetPrefab() {
    if (Health* health = subscribedTarget.Get()) health->OnDeath.Remove({this, &Projectile::OnTargetDeath});
    subscribedTarget.Reset();
    CheckSpellEffectDestroy();
    isWork = false;
    triggered = false;
    target = {};
    onHitTarget = {};
}

// Also covers an object switched off during its flight, which would otherwise stay subscribed to
// the target's death.
void Projectile::WhenDisabled() { ResetPrefab(); }

void Projectile::WhenDestroyed() {
    ResetPrefab();
    // The walls subscription ends here, with the object itself, rather than in ResetPrefab.
    if (TriggerHolder* walls = wallsTriggerHolder.Get())
        walls->OnTriggerEnterAction.Remove({this, &Projectile::OnWall});
}

} // namespace game
