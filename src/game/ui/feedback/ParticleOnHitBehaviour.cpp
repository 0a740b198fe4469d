/*
 * Carries a struck effect from the hit back to its pool and makes it whole for the next use. OnHit
 * stops the particles, hides the listed objects and starts a delayed ReturnToPool; the pool event
 * then shows those objects again. Enabling and disabling raise the scene events, the first after a
 * short delay. The two delayed calls are held as handles, so that disabling or destroying the
 * component can cancel them.
 */
#include "game/ui/feedback/ParticleOnHitBehaviour.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"

namespace game {

ENGINE_REGISTER(ParticleOnHitBehaviour);

void ParticleOnHitBehaviour::Describe(engine::Type<ParticleOnHitBehaviour>& type) {
    type.Field("stopBehaviour", &ParticleOnHitBehaviour::stopBehaviour);
    type.Field("particleToStopOnHit", &ParticleOnHitBehaviour::particleToStopOnHit);
    type.Field("gameObjectsToDisableOnHit", &ParticleOnHitBehaviour::gameObjectsToDisableOnHit);
    type.Field("prefabComponent", &ParticleOnHitBehaviour::prefabComponent);
    type.Field("destroyTimeAfterHit", &ParticleOnHitBehaviour::destroyTimeAfterHit);
    type.Field("onEnable", &ParticleOnHitBehaviour::onEnable);
    type.Field("onDisable", &ParticleOnHitBehaviour::onDisable);
    type.Action("OnHit", &ParticleOnHitBehaviour::OnHit);
}

void ParticleOnHitBehaviour::WhenCreated() {
    if (!prefabComponent) prefabComponent = Get<PrefabComponent>();
    if (prefabComponent) prefabComponent->OnAddToPoolEvent.Add({this, &ParticleOnHitBehaviour::OnAddToPool});
}

void ParticleOnHitBehaviour::WhenDestroyed() {
    delayedDestroy.Cancel();
    delayedEnable.Cancel();
    if (prefabComponent) prefabComponent->OnAddToPoolEvent.Remove({this, &ParticleOnHitBehaviour::OnAddToPool});
}

void ParticleOnHitBehaviour::WhenEnabled() {
    // Dropping the pending call first means a quick second enable still raises onEnable once.
    delayedEnable.Cancel();
    delayedEnable = DelayCallManager::DelayCall({this, &ParticleOnHitBehaviour::RaiseEnable}, kEnableDelay);
}

void ParticleOnHitBehaviour::WhenDisabled() {
    delayedEnable.Cancel();
    // An effect disabled before its wait is over must not be sent to the pool later, when it may
    // already be in use again.
    delayedDestroy.Cancel();
    onDisable.Raise();
}

void ParticleOnHitBehaviour::RaiseEnable() { onEnable.Raise(); }

void ParticleOnHitBehaviour::OnAddToPool(PrefabComponent& prefab) {
    (void)prefab;
    // Switches on each listed object whatever its state before the hit, so an object meant to
    // start hidden does not belong in the list.
    for (const auto& object : gameObjectsToDisableOnHit)
        if (object) object->SetActive(true);
}

void ParticleOnHitBehaviour::OnHit() {
    const bool clear = stopBehaviour == ParticleStopBehaviour::StopEmittingAndClear;
    for (const auto& particles : particleToStopOnHit)
        if (particles) particles->Stop(false, clear);
    for (const auto& object : gameObjectsToDisableOnHit)
        if (object) object->SetActive(false);
    // With a wait of 1 s, hits at 0 s and 0.4 s return the effect at 1.4 s, not at 1 s.
    delayedDestroy.Cancel();
    delayedDestroy = DelayCallManager::DelayCall({this, &ParticleOnHitBehaviour::ReturnToPool}, destroyTimeAfterHit);
}

void ParticleOnHitBehaviour::ReturnToPool() { PrefabsManager::Destroy(&GetObject()); }

} // namespace game
