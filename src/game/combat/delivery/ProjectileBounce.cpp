/*
 * Runs a chain of homing projectiles one leg at a time. Initialization launches the first through
 * LaunchLeg, which hooks into the leg's hit, its end without a hit and its target's death. A hit
 * or a death leads to GoOn, which looks for another target and launches again; EndChain drops the
 * hooks and hands the object back. The bouncer follows the current leg, so the next one starts
 * from where that leg was.
 */
#include "game/combat/delivery/ProjectileBounce.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/combat/casting/SpellView.h"
#include "game/combat/delivery/Projectile.h"
#include "game/combat/effects/EffectsManager.h"
#include "game/combat/health/Health.h"
#include "game/combat/spells/SpellDataExtensions.h"
#include "game/combat/targets/TriggerHolder.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"

namespace game {

ENGINE_REGISTER(ProjectileBounce);

void ProjectileBounce::Describe(engine::Type<ProjectileBounce>& type) {
    type.Field("projectilePrefab", &ProjectileBounce::projectilePrefab).Required();
    type.Field("triggerHolder", &ProjectileBounce::triggerHolder);
}

void ProjectileBounce::Initialization(int id, const SourceData& source, const TargetCandidate& first,
                                      engine::Transform& start) {
    Unsubscribe();
    spellId = id;
    sourceData = source;
    bounceCount = 0;
    hittedTargets.clear();
    // Set before LaunchLeg, since a first leg that cannot be launched ends the chain at once, and
    // EndChain does nothing unless the chain is working.
    working = true;
    spellData = SpellDataExtensions::GetModifiedSpellData(id, source.GetModificators());
    const Health* author = source.SourceHealth.Get();
    // With the start at height 1.5 and the author at 0.2 the offset is 1.3; without an author it
    // is 0.
    startHeightOffset = author ? start.Position().y - author->GetTransform().Position().y : 0;
    if (!triggerHolder) triggerHolder = GetObject().Get<TriggerHolder>();
    if (TriggerHolder* holder = triggerHolder.Get()) holder->SetDistance(spellData.SecondRadius);
    LaunchLeg(first);
}

void ProjectileBounce::LaunchLeg(const TargetCandidate& legTarget) {
    target = legTarget;
    PrefabComponent* instance = SpellView::Spawn(projectilePrefab, GetTransform().Position());
    Projectile* leg = instance ? instance->GetObject().Get<Projectile>() : nullptr;
    // Without a projectile or a target health there is nothing to hook into. An instance already
    // spawned is given back here, since currentProjectile does not refer to it yet.
    if (!leg || !legTarget.health) {
        if (instance) PrefabsManager::Destroy(instance);
        EndChain();
        return;
    }
    currentProjectile = leg;
    ++bounceCount;
    legTarget.health->OnDeath.Add({this, &ProjectileBounce::OnLegTargetDeath});
    subscribedTarget = legTarget.health;
    leg->OnEndedWithoutHit.Add({this, &ProjectileBounce::OnLegEnded});
    // The zero position aims at the target's collider and the lifetime of 0 sets no limit. The
    // index counts from 0: the first leg passes 1 - 1 = 0.
    leg->Initialization(spellId, sourceData, legTarget, spellData, startHeightOffset,
                        {this, &ProjectileBounce::OnLegHit}, engine::Vec3(0), 0, true, bounceCount - 1, nullptr);
}

void ProjectileBounce::EveryFrame() {
    if (Projectile* leg = currentProjectile.Get(); leg && leg->IsWork())
        GetTransform().SetPosition(leg->GetTransform().Position());
}

void ProjectileBounce::OnLegHit(engine::Collider& hit) {
    // The death hook goes first, so the same target dying later cannot move the chain on a second
    // time.
    Unsubscribe();
    const engine::Ref<engine::Collider> ref(hit);
    if (std::find(hittedTargets.begin(), hittedTargets.end(), ref) == hittedTargets.end()) hittedTargets.push_back(ref);
    GoOn();
}

void ProjectileBounce::OnLegTargetDeath(Health&) {
    Unsubscribe();
    GoOn();
}

void ProjectileBounce::OnLegEnded() {
    // A wall, or a target that left the world without dying: a death would have moved the chain on already.
    EndChain();
}

void ProjectileBounce::GoOn() {
    if (!working) return;
    // The old leg may still report its own end; with the handler removed, that cannot stop a chain
    // that has moved on.
    if (Projectile* leg = currentProjectile.Get()) leg->OnEndedWithoutHit.Remove({this, &ProjectileBounce::OnLegEnded});
    currentProjectile.Reset();
    const TargetCandidate next = NextTarget();
    if (!next.health) {
        EndChain();
        return;
    }
    LaunchLeg(next);
}

TargetCandidate ProjectileBounce::NextTarget() {
    target = {};
    // With a TargetsCount of 3, the chain may go on after legs 1 and 2; after the third,
    // bounceCount is 3 and no target is returned.
    if (bounceCount >= spellData.TargetsCount) return {};
    TriggerHolder* holder = triggerHolder.Get();
    if (!holder) return {};
    TargetQuery query;
    query.orderByDistance = true;
    for (const TargetCandidate& pair :
         EffectsManager::GetTarget(spellData, sourceData.HealthType, holder->GetTriggersHealths(query))) {
        const engine::Ref<engine::Collider> collider = engine::RefCast<engine::Collider>(pair.collider);
        if (std::find(hittedTargets.begin(), hittedTargets.end(), collider) == hittedTargets.end()) return pair;
    }
    return {};
}

void ProjectileBounce::Unsubscribe() {
    if (Health* health = subscribedTarget.Get()) health->OnDeath.Remove({this, &ProjectileBounce::OnLegTargetDeath});
    subscribedTarget.Reset();
}

void ProjectileBounce::EndChain() {
    if (!working) return;
    // Cleared first, so a repeated call returns at the top and the object is handed back once.
    working = false;
    Unsubscribe();
    if (Projectile* leg = currentProjectile.Get()) leg->OnEndedWithoutHit.Remove({this, &ProjectileBounce::OnLegEnded});
    currentProjectile.Reset();
    target = {};
    PrefabsManager::Destroy(&GetObject());
}

void ProjectileBounce::WhenDestroyed() {
    Unsubscribe();
    if (Projectile* leg = currentProjectile.Get()) leg->OnEndedWithoutHit.Remove({this, &ProjectileBounce::OnLegEnded});
}

} // namespace game
