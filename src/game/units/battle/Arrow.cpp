/*
 * Throws the arrow as a physics body and decides each frame whether it has come near enough to
 * strike. FlyToTarget sets the velocity and a timer; then either EveryFrame reaches Hit, or the
 * timer calls Retire.
 */
#include "game/units/battle/Arrow.h"

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/combat/health/Health.h"
#include "game/core/world/CustomGravity.h"
#include "game/ui/sound/SoundManager.h"

namespace game {

ENGINE_REGISTER(Arrow);

namespace {

constexpr float kAimLift = 1;
constexpr float kFireVolume = 0.6f;
constexpr float kHitVolume = 0.6f;
constexpr float kRetireDelay = 1;
constexpr float kTinyLength = 1e-5f;

} // namespace

void Arrow::Describe(engine::Type<Arrow>& type) {
    type.Field("rb", &Arrow::rb);
    type.Field("view", &Arrow::view);
    type.Field("gravityScale", &Arrow::gravityScale);
}

engine::Vec3 Arrow::LaunchVelocity(engine::Vec3 from, engine::Vec3 to, float angleDegrees, float scale) {
    const engine::Vec3 d = to - from;
    const float distance = glm::length(d);
    const float angle = glm::radians(angleDegrees);
    const float gravity = glm::length(engine::Physics::Gravity());
    // On level ground this is the usual range formula: 10 m at 25 degrees under 9.81 gives
    // sqrt(98.1 / 0.766), about 11.3 m/s.
    float speed = std::sqrt((distance + d.y / std::tan(angle)) * gravity * scale / std::sin(2 * angle));
    // A target far below makes the root negative: 10 m away with a 5 m drop gives 10 - 10.7, so
    // the speed falls back to 1.
    if (std::isnan(speed)) speed = 1;
    const engine::Vec3 up(d.x, distance * std::tan(angle), d.z);
    const float length = glm::length(up);
    return length <= kTinyLength ? engine::Vec3(0) : speed * (up / length);
}

float Arrow::FlyToTarget(Health& health, float hitDamage, engine::Object* from) {
    SoundManager::PlaySound("BowFire", false, false, 1, false, kFireVolume);
    target = &health;
    damage = hitDamage;
    source = from;
    const engine::Vec3 start = GetTransform().Position();
    const engine::Vec3 aim = health.GetTransform().Position() + engine::Vec3(0, kAimLift, 0);
    // A body that falls by its own gravity is aimed for that pull, not the world's.
    const CustomGravity* ownGravity = GetObject().Get<CustomGravity>();
    const float scale = ownGravity ? ownGravity->gravityScale : gravityScale;
    if (engine::Rigidbody* body = rb.Get()) body->SetVelocity(LaunchVelocity(start, aim, LAUNCH_ANGLE, scale));
    // A target 12 m away gives 2 seconds, whatever the launch speed.
    const float flight = glm::distance(start, aim) / FLIGHT_SPEED;
    // Stops an earlier flight's timer from retiring a relaunched arrow.
    hitDelay.Cancel();
    hitDelay = DelayCallManager::DelayCall({this, &Arrow::Retire}, flight);
    lastPosition = engine::Vec3(0);
    isFlyNow = true;
    return flight;
}

void Arrow::EveryFrame() {
    if (!isFlyNow) return;
    engine::Transform& own = GetTransform();
    // Zero marks the first frame of a flight, when the arrow is not turned yet.
    if (lastPosition != engine::Vec3(0))
        if (engine::Rigidbody* body = rb.Get(); body && glm::length(body->Velocity()) > kTinyLength)
            own.LookAt(own.Position() + body->Velocity());
    lastPosition = own.Position();
    Health* health = target.Get();
    if (health && glm::distance(own.Position(), health->GetTransform().Position()) < HIT_DISTANCE) {
        isFlyNow = false;
        Hit();
    }
}

void Arrow::Hit() {
    Health* health = target.Get();
    // The timer is left running here, so an arrow whose target is dead or gone still retires.
    if (!health || health->IsDeath()) return;
    hitDelay.Cancel();
    // Comes before the damage, so whatever the health change sets off finds the arrow already
    // spent.
    Retire();
    health->ChangeHealth(-damage, source.Get(), DamageType::Physic);
    SoundManager::PlaySound("SwordHit", false, false, 1, false, kHitVolume);
}

// Spent, it drops from sight where it is and is cleared away a moment later.
void Arrow::Retire() {
    if (view) view->SetActive(false);
    // Keeps physics from moving the hidden body until it is destroyed a second later.
    if (engine::Rigidbody* body = rb.Get()) body->SetKinematic(true);
    isFlyNow = false;
    engine::Object::Destroy(GetObject(), kRetireDelay);
}

// The pending call points at this arrow, so it must not outlive it.
void Arrow::WhenDestroyed() { hitDelay.Cancel(); }

} // namespace game
