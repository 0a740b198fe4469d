/*
 * Turns a wound into a short positional tween away from its source. WhenCreated hooks the two
 * Health events; OnChange filters out what should not push and starts the tween, and OnDeath stops
 * it so that a dead unit does not go on sliding.
 */
#include "game/ui/feedback/PushingOnHit.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/health/Health.h"

namespace game {

ENGINE_REGISTER(PushingOnHit);

namespace {
// Closer than this the direction is noise; such a hit does not push.
constexpr float kLeastSeparation = 0.00001f;
} // namespace

void PushingOnHit::Describe(engine::Type<PushingOnHit>& type) { type.Field("health", &PushingOnHit::health); }

void PushingOnHit::WhenCreated() {
    if (!health) health = GetObject().Get<Health>();
    // The hero is left out here by never subscribing, so OnChange has no check for it.
    if (!health || health->IsPlayer()) return;
    health->OnChangeHealth.Add({this, &PushingOnHit::OnChange});
    health->OnDeath.Add({this, &PushingOnHit::OnDeath});
}

void PushingOnHit::OnChange(float amount, engine::Object& owner, engine::Object* source) {
    (void)owner;
    // Only a negative amount is a wound; healing and zero changes are ignored, as are wounds
    // without a source.
    if (amount >= 0 || !source || !health || health->IsDeath()) return;
    auto* stats = source->Get<Characteristics>();
    if (!stats || stats->GetCharacteristic(PUSHING_POWER_ID) == 0) return;
    engine::Transform& transform = GetTransform();
    const engine::Vec3 away = transform.Position() - source->GetTransform().Position();
    const float length = glm::length(away);
    const engine::Vec3 direction = length < kLeastSeparation ? engine::Vec3(0) : away / length;
    // The running shove ends before the position is read, so a second hit 0.04 m into the first
    // one aims 0.1 m from there.
    engine::tween::Kill(transform);
    engine::tween::Move(transform, transform.Position() + direction * kPushDistance, kPushSeconds);
}

void PushingOnHit::OnDeath(Health& dead) {
    (void)dead;
    engine::tween::Kill(GetTransform());
}

} // namespace game
