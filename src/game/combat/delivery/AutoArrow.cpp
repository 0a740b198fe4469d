/*
 * Flies a pooled arrow along an arc that follows its target, then deals damage and applies the
 * attack effect. FlyToTarget stores the shot and listens for both deaths, EveryFrame moves the
 * arrow by elapsed time, and Hit lands it and schedules its return to the pool. No collider is
 * involved: the arrow strikes when its flight time is up.
 */
#include "game/combat/delivery/AutoArrow.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/combat/effects/EffectReceiver.h"
#include "game/combat/health/Health.h"
#include "game/combat/spells/SpellDataExtensions.h"
#include "game/combat/targets/TriggerHolder.h"
#include "game/core/prefabs/PrefabsManager.h"

namespace game {

ENGINE_REGISTER(AutoArrow);

namespace {

// Arrows aim at the chest.
constexpr float kAimLift = 1;
constexpr float kSmallestStep = 0.00001f;

} // namespace

void AutoArrow::Describe(engine::Type<AutoArrow>& type) {
    type.Field("height", &AutoArrow::height);
    type.Field("view", &AutoArrow::view);
}

void AutoArrow::FlyToTarget(Health& aimed, float hit, DamageType type, const SourceData& attackSourceData, int effect) {
    // Must precede the new assignments: Unsubscribe works on the stored target and shooter, and a
    // return timer left from the last shot would end this one.
    Unsubscribe();
    destroyCall.Cancel();
    target = aimed;
    aimed.OnDeath.Add({this, &AutoArrow::OnDeath});
    shooter = attackSourceData.SourceHealth;
    if (Health* author = shooter.Get()) author->OnDeath.Add({this, &AutoArrow::OnDeath});
    initialPosition = GetTransform().Position();
    // Fixed at launch: 30 units at speed 20 take 1.5 s, and a target that moves makes the arrow
    // faster or slower, not later.
    duration = glm::distance(initialPosition, aimed.GetTransform().Position()) / SPEED;
    currentDuration = 0;
    damage = hit;
    damageType = type;
    source = attackSourceData;
    attackEffect = effect;
    isWork = true;
    if (engine::Object* shown = view.Get()) shown->SetActive(true);
}

void AutoArrow::EveryFrame() {
    if (!isWork) return;
    Health* aimed = target.Get();
    if (!aimed) {
        // The target left the world without dying (a level unload): there is nothing to strike.
        DestroyArrow();
        return;
    }
    currentDuration += engine::Time::Delta();
    const engine::Vec3 aim = aimed->GetTransform().Position() + engine::axis::Up * kAimLift;
    // Tested before the division below, so a shot from zero distance, with duration 0, hits on its
    // first frame.
    if (currentDuration >= duration) {
        Hit();
        return;
    }
    const float t = std::clamp(currentDuration / duration, 0.0f, 1.0f);
    engine::Transform& transform = GetTransform();
    const engine::Vec3 from = transform.Position();
    // The straight line is drawn anew to the target's current place and the sine adds the arc:
    // nothing at either end, the full height at t = 0.5.
    const engine::Vec3 to =
        initialPosition + (aim - initialPosition) * t + engine::axis::Up * (std::sin(t * engine::kPi) * height);
    // A step this short has no usable direction to normalise, so the old heading stays.
    if (glm::distance(from, to) >= kSmallestStep) transform.SetForward(glm::normalize(to - from));
    transform.SetPosition(to);
}

void AutoArrow::Hit() {
    // A copy, because Unsubscribe clears target before the damage is dealt.
    const engine::Ref<Health> struck = target;
    Health* aimed = struck.Get();
    if (!aimed || aimed->IsDeath()) return;
    isWork = false;
    // Done before the damage, or a killing blow would reach OnDeath and send the arrow back in the
    // middle of this method.
    Unsubscribe();
    if (engine::Object* shown = view.Get()) shown->SetActive(false);
    aimed->ChangeHealth(-damage, source.SourceObject(), damageType, false);
    // The damage may have killed or removed the target, so it is looked up again; only a survivor
    // gets the effects.
    if (Health* alive = struck.Get(); alive && !alive->IsDeath() && attackEffect != 0) {
        const SpellData spell = SpellDataExtensions::GetModifiedSpellData(attackEffect, source.GetModificators());
        source.UpdatePower();
        if (EffectReceiver* receiver = TriggerHolder::ReceiverOf({nullptr, alive}))
            receiver->AddEffects(spell.Effects, source, false);
    }
    destroyCall = DelayCallManager::DelayCall({this, &AutoArrow::DestroyArrow}, DESTROY_DELAY);
}

void AutoArrow::OnDeath(Health&) { DestroyArrow(); }

void AutoArrow::DestroyArrow() {
    isWork = false;
    Unsubscribe();
    // A pending return left running could take the arrow away during its next flight.
    destroyCall.Cancel();
    PrefabsManager::Destroy(&GetObject());
}

void AutoArrow::Unsubscribe() {
    if (Health* aimed = target.Get()) aimed->OnDeath.Remove({this, &AutoArrow::OnDeath});
    if (Health* author = shooter.Get()) author->OnDeath.Remove({this, &AutoArrow::OnDeath});
    // With the references cleared, a second call finds nothing to remove; the ways a flight ends
    // overlap and rely on this.
    target.Reset();
    shooter.Reset();
}

void AutoArrow::WhenDisabled() {
    isWork = false;
    Unsubscribe();
}

void AutoArrow::WhenDestroyed() {
    Unsubscribe();
    destroyCall.Cancel();
}

} // namespace game
