/*
 * Gives run-time objects their template key and sends them back to PrefabsManager: after a
 * deactivation, at a level unload, on request or when a timer runs out. The components here decide
 * when; PrefabsManager then parks or destroys the object. Delayed calls and event handlers point
 * at the component, so they must be withdrawn before it goes away.
 */
#include "game/core/prefabs/PrefabComponent.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/boot/LevelLoader.h"
#include "game/core/prefabs/PrefabsManager.h"

namespace game {

ENGINE_REGISTER(PrefabComponent);
ENGINE_REGISTER(AutoDestroy);

namespace {
constexpr int kKeyRandomParts = 255;
}

std::string MakeAuthoringKey(int randomPart, double unixSeconds) {
    // At this size a float moves in steps of 128 s and is already whole, so 1687890350 becomes
    // 1687890304 and the rounding up changes nothing.
    const auto seconds = static_cast<long long>(std::ceil(static_cast<float>(unixSeconds)));
    return std::to_string(randomPart) + std::to_string(seconds);
}

std::string MakeAuthoringKey() {
    const double now = engine::Clock::UtcSeconds();
    // A generator of its own, so that authoring never moves the game's random sequence.
    engine::Random random(static_cast<std::uint64_t>(now * 1000));
    return MakeAuthoringKey(random.Range(0, kKeyRandomParts), now);
}

void PrefabComponent::Describe(engine::Type<PrefabComponent>& type) {
    type.Field("UniqueId", &PrefabComponent::UniqueId);
    type.Field("CanPool", &PrefabComponent::CanPool);
    type.Field("NotDisableDestroy", &PrefabComponent::NotDisableDestroy);
    type.Field("DestroyOnLevelChange", &PrefabComponent::DestroyOnLevelChange);
    type.Field("addToPoolOnLevelUnload", &PrefabComponent::addToPoolOnLevelUnload);
    type.Action("Destroy", &PrefabComponent::Destroy);
    type.Action("SetUniqueId", &PrefabComponent::SetUniqueId);
}

void PrefabComponent::SetAddToPoolOnLevelUnload(bool value) {
    // Removing first keeps the subscription single and clears one left from an earlier use of a
    // recycled instance.
    LevelLoader::OnBeforeUnloadScene.Remove({this, &PrefabComponent::AddToPool});
    if (value) LevelLoader::OnBeforeUnloadScene.Add({this, &PrefabComponent::AddToPool});
}

void PrefabComponent::AddToPool() {
    if (!InPoolNow) PrefabsManager::Destroy(&GetObject());
}

void PrefabComponent::Destroy() {
    if (!GetObject().IsDestroying()) PrefabsManager::Destroy(&GetObject());
}

void PrefabComponent::OnAddToPool() {
    // A view parked mid-flight must not go on moving in the pool, nor jump to where it was headed.
    engine::tween::Kill(GetTransform());
    OnAddToPoolEvent.RaiseGuarded(*this);
}

// Starts the delayed return of a poolable instance. InPoolNow filters out the deactivation that
// parking itself causes. A second deactivation restarts the wait: switched off at 2.00 s and again
// at 2.05 s, the instance goes back at 2.15 s.
void PrefabComponent::WhenDisabled() {
    if (!CanPool || InPoolNow || NotDisableDestroy) return;
    if (IsDestroying() || GetObject().IsDestroying()) return;
    // Reactivating does not cancel this: an instance switched off once goes back to the pool.
    delayedAddToPool.Cancel();
    delayedAddToPool = DelayCallManager::DelayCall({this, &PrefabComponent::Destroy}, kReturnDelaySeconds);
}

void PrefabComponent::WhenDestroyed() {
    delayedAddToPool.Cancel();
    LevelLoader::OnBeforeUnloadScene.Remove({this, &PrefabComponent::AddToPool});
}

void AutoDestroy::Describe(engine::Type<AutoDestroy>& type) {
    type.Field("destroyTime", &AutoDestroy::destroyTime);
    type.Action("Cancel", &AutoDestroy::Cancel);
}

void AutoDestroy::Cancel() { delayedDestroy.Cancel(); }

// Each activation starts a full wait: with destroyTime 1, enabled at 5.0 s, disabled at 5.4 s and
// enabled at 6.0 s, the object is handed back at 7.0 s.
void AutoDestroy::WhenEnabled() {
    delayedDestroy.Cancel();
    delayedDestroy = DelayCallManager::DelayCall({this, &AutoDestroy::HandBack}, destroyTime);
}

void AutoDestroy::WhenDisabled() { delayedDestroy.Cancel(); }

void AutoDestroy::HandBack() { PrefabsManager::Destroy(&GetObject()); }

} // namespace game
