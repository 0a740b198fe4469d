/*
 * Moves its object along a sine arc to the place its zone had at the throw, then activates the
 * zone and returns the object to the pool. FlyToTarget fixes the path and its duration, EveryFrame
 * advances along it, and Land finishes it.
 */
#include "game/combat/delivery/ProjectileZone.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/combat/delivery/SpellZone.h"
#include "game/core/prefabs/PrefabsManager.h"

namespace game {

ENGINE_REGISTER(ProjectileZone);

namespace {

// The throw covers the distance at twice the thrown speed.
constexpr float kDurationPerMetre = 0.5f;

} // namespace

void ProjectileZone::Describe(engine::Type<ProjectileZone>& type) { type.Field("height", &ProjectileZone::height); }

void ProjectileZone::FlyToTarget(SpellZone& target, float projectileSpeed) {
    zone = target;
    zonePlacement = target.Placement();
    initialPosition = GetTransform().Position();
    targetPosition = target.GetTransform().Position();
    const float distance = glm::distance(initialPosition, targetPosition);
    // A distance of 12 at speed 6 takes 12 × 0.5 / 6 = 1 second. A speed of 0 or less gives 0,
    // which lands on the next frame.
    duration = projectileSpeed > 0 ? distance * kDurationPerMetre / projectileSpeed : 0;
    currentDuration = 0;
    isWork = true;
}

void ProjectileZone::EveryFrame() {
    if (!isWork) return;
    currentDuration += engine::Time::Delta();
    // Tested before the division below, so a duration of 0 never reaches it.
    if (currentDuration >= duration) {
        Land();
        return;
    }
    const float t = std::clamp(currentDuration / duration, 0.0f, 1.0f);
    // With a height of 2 the lift is 0 at the start, about 1.41 at a quarter of the way and 2
    // halfway.
    GetTransform().SetPosition(engine::Lerp(initialPosition, targetPosition, t) +
                               engine::axis::Up * (height * std::sin(engine::kPi * t)));
}

void ProjectileZone::Land() {
    isWork = false;
    // A zone that ended in flight (its author died) may already serve another cast: leave it alone.
    if (SpellZone* target = zone.Get(); target && !target->IsDestroyed() && target->Placement() == zonePlacement)
        target->ActivateZone(false);
    zone.Reset();
    PrefabsManager::Destroy(&GetObject());
}

} // namespace game
