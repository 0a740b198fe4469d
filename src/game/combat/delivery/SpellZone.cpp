/*
 * Runs one ground zone from placement to its return to the pool. SetParameters resets the state of
 * the last use and hooks into the source's death; ActivateZone then waits out the delay or applies
 * the first Tick at once. A zone with a duration goes on ticking from EveryFrame until its time
 * runs out, while one without ends right after the first tick. Every ending goes through
 * DestroyZone, and since a tick can itself cause that, isDestroyed is tested again after effects
 * are applied.
 */
#include "game/combat/delivery/SpellZone.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/combat/casting/SpellView.h"
#include "game/combat/effects/EffectReceiver.h"
#include "game/combat/effects/EffectsManager.h"
#include "game/combat/health/Health.h"
#include "game/combat/targets/TriggerHolder.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"

namespace game {

ENGINE_REGISTER(SpellZone);

namespace {

// The warning sprites are drawn 2.5 units across at scale 1.
constexpr float kViewScalePerRadius = 0.4f;
// Compared with a squared length, so it stands for a length of 1e-5; a shorter forward counts as
// not set.
constexpr float kMinForwardSquared = 1e-10f;
constexpr float kFullTurn = 360;

} // namespace

void SpellZone::Describe(engine::Type<SpellZone>& type) {
    type.Field("circleZone", &SpellZone::circleZone);
    type.Field("coneZone", &SpellZone::coneZone);
    type.Field("viewsContainer", &SpellZone::viewsContainer);
    type.Field("triggerHolder", &SpellZone::triggerHolder).Required();
    type.Field("timerText", &SpellZone::timerText);
}

void SpellZone::SetParameters(int id, const SourceData& source, const SpellData& spell) {
    // A death hook or delayed call left from an earlier placement would otherwise end or start
    // this one.
    UnsubscribeSource();
    delayedActivation.Cancel();
    isDestroyed = false;
    activated = false;
    ++placement;
    // Zero means that no direction is held; SetZoneView fills it in for a cone that has a source
    // object.
    onZoneCreateForward = engine::Vec3(0);
    spellData = spell;
    spellId = id;
    sourceData = source;
    currentTickTime = 0;
    leftDuration = 0;
    leftActivationDelay = 0;
    hitedTargets.clear();
    // Only an enemy's spell aimed at the hero's side warns the player.
    const bool warn = spell.Target == HealthType::Enemy && source.HealthType == HealthType::Enemy;
    if (warn) SetZoneView();
    if (engine::Object* views = viewsContainer.Get()) views->SetActive(warn);
    needPosition = GetTransform().Position();
    // Without a source health there is no death to wait for, and the zone ends only by its
    // duration or a DestroyZone call.
    if (Health* health = source.SourceHealth.Get()) {
        health->OnDeath.Add({this, &SpellZone::OnSourceDeath});
        subscribedSource = health;
    }
}

void SpellZone::SetZoneView() {
    if (engine::Object* circle = circleZone.Get()) circle->SetActive(false);
    if (engine::Object* cone = coneZone.Get()) cone->SetActive(false);
    const SpellZoneData& zone = spellData.SpellZoneData;
    const engine::Vec3 scale(kViewScalePerRadius * zone.RadiusOrRange);
    if (zone.ZoneType == SpellZoneType::Circle) {
        if (engine::Object* circle = circleZone.Get()) {
            circle->GetTransform().SetLocalScale(scale);
            circle->SetActive(true);
        }
    } else if (zone.ZoneType == SpellZoneType::Cone) {
        if (engine::Object* cone = coneZone.Get()) {
            cone->GetTransform().SetLocalScale(scale);
            // The ring is drawn only outside the gap behind the cone.
            if (auto* ring = cone->GetInChildren<engine::MeshRenderer>(true)) {
                // For an angle of 90 both arcs are (360 - 90) / 2 = 135, which together leave out
                // 270 degrees and keep the 90 in front.
                ring->SetFloat("_Arc1", (kFullTurn - zone.Angle) / 2);
                ring->SetFloat("_Arc2", (kFullTurn - zone.Angle) / 2);
            }
            cone->SetActive(true);
        }
        if (engine::Object* source = sourceData.SourceObject()) {
            onZoneCreateForward = source->GetTransform().Forward();
            GetTransform().SetForward(onZoneCreateForward);
        }
    }
}

void SpellZone::ActivateZone(bool ignoreDelay) {
    if (isDestroyed) return;
    activated = true;
    // Cancelling before a new call is scheduled leaves at most one pending, so a zone activated
    // twice does not start twice.
    delayedActivation.Cancel();
    const SpellZoneData& zone = spellData.SpellZoneData;
    // The delayed call comes back with ignoreDelay true, which skips this branch; otherwise the
    // zone would wait for ever.
    if (!ignoreDelay && zone.ActivationDelay != 0) {
        leftActivationDelay = zone.ActivationDelay;
        delayedActivation = DelayCallManager::DelayCall({this, &SpellZone::ActivateAfterDelay}, zone.ActivationDelay);
        return;
    }
    leftActivationDelay = 0;
    if (engine::Object* circle = circleZone.Get()) circle->SetActive(false);
    const engine::Vec3 position = GetTransform().Position();
    if (PrefabComponent* effect = SpellView::Spawn(spellData.SpellViewData.ZoneEffect, position)) {
        engine::Transform& transform = effect->GetTransform();
        // The template's own scale is multiplied by the radius: a scale of 1 and a radius of 4
        // give 4. A cone's effect keeps its template size.
        if (zone.ZoneType != SpellZoneType::Cone) transform.SetLocalScale(transform.LocalScale() * zone.RadiusOrRange);
        transform.SetRotation(GetTransform().Rotation());
        // Remembered only for a lasting zone, so DestroyZone removes the effect with it. The
        // effect of an instant zone is not removed when the zone ends.
        if (spellData.Duration > 0) zoneEffect = &effect->GetObject();
    }
    SpellView::PlaySound(spellData.SpellSoundData.OnZoneCreate, position, SpellView::HIT_SOUND_COOLDOWN);
    hitedTargets.clear();
    Tick();
    // The first tick may have ended the zone. Setting leftDuration after that would make an ended
    // zone tick again from EveryFrame.
    if (isDestroyed) return;
    if (spellData.Duration <= 0) {
        DestroyZone();
        return;
    }
    leftDuration = spellData.Duration;
    currentTickTime = spellData.EffectPeriod;
}

void SpellZone::ActivateAfterDelay() { ActivateZone(true); }

void SpellZone::Tick() {
    TriggerHolder* holder = triggerHolder.Get();
    if (!holder) return;
    const SpellZoneData& zone = spellData.SpellZoneData;
    TargetQuery query;
    query.orderByDistance = true;
    query.customRadius = zone.RadiusOrRange;
    // The cast carries the number over unchanged, so both enums must give the same shape the same
    // value.
    query.zoneType = static_cast<TriggerZoneType>(zone.ZoneType);
    query.forward = GetTransform().Forward();
    query.angle = zone.Angle;
    const auto targets = EffectsManager::GetTarget(spellData, sourceData.HealthType, holder->GetTriggersHealths(query));
    const engine::Vec3 position = GetTransform().Position();
    for (const TargetCandidate& target : targets) {
        EffectReceiver* receiver = TriggerHolder::ReceiverOf(target);
        if (!receiver) continue;
        // The list lasts for the whole activation, so a target hit by the first tick is passed
        // over by all later ones. Without the flag, a target still inside is hit at each tick.
        if (zone.OneHitPerTarget) {
            const engine::Ref<EffectReceiver> ref(receiver);
            if (std::find(hitedTargets.begin(), hitedTargets.end(), ref) != hitedTargets.end()) continue;
            hitedTargets.push_back(ref);
        }
        receiver->AddEffects(spellData.Effects, sourceData, spellData.DontRemoveEffectOnEnd);
        // An effect may have killed the author, and with it this zone.
        if (Health* alive = target.health.Get())
            SpellView::SpawnHitEffect(spellData.SpellViewData.HitEffect, *alive,
                                      spellData.SpellViewData.NeedParentHitEffect);
        SpellView::PlaySound(spellData.SpellSoundData.OnHit, position, SpellView::HIT_SOUND_COOLDOWN);
        // DestroyZone has emptied sourceData by now, so the remaining targets would receive
        // effects without their source.
        if (isDestroyed) return;
    }
}

void SpellZone::EveryFrame() {
    const float dt = engine::Time::Delta();
    if (leftDuration > 0) {
        leftDuration -= dt;
        currentTickTime -= dt;
        // With a duration of 3, a period of 1 and frames of 0.25 s, ticks follow the first one
        // after 1, 2 and 3 seconds, the last in the frame that ends the zone. A period of 0 or
        // less ticks every frame.
        if (currentTickTime <= 0) {
            currentTickTime = spellData.EffectPeriod;
            Tick();
        }
        // If the tick above already ended the zone, leftDuration is 0 here and DestroyZone returns
        // at once.
        if (leftDuration <= 0) DestroyZone();
    }
    const SpellZoneData& zone = spellData.SpellZoneData;
    // Sets the held direction again each frame, so a cone with BlockRotate does not turn with
    // whatever moves it.
    if (zone.ZoneType == SpellZoneType::Cone && zone.BlockRotate &&
        glm::dot(onZoneCreateForward, onZoneCreateForward) >= kMinForwardSquared)
        GetTransform().SetForward(onZoneCreateForward);
}

void SpellZone::AfterFrame() {
    engine::WorldText* text = timerText.Get();
    // This countdown serves the display and LeftActivationDelay; the activation itself comes from
    // the delayed call. It runs down even when there is no text.
    if (leftActivationDelay > 0) {
        leftActivationDelay -= engine::Time::Delta();
        if (!text) return;
        // Rounded up, so 2.3 seconds left shows 3 and 0.2 shows 1. A frame that overshoots the end
        // shows 0 instead of a negative number.
        text->text = std::to_string(static_cast<int>(std::ceil(std::max(leftActivationDelay, 0.0f))));
        text->SetEnabled(true);
        const engine::Vec3 euler = text->GetTransform().EulerAnglesWorld();
        // Only the tilt is kept, so the number does not turn with the zone.
        text->GetTransform().SetEulerAngles({euler.x, 0, 0});
    } else if (text) {
        text->SetEnabled(false);
    }
}

void SpellZone::DestroyZone() {
    if (isDestroyed) return;
    // Set before the clean-up, so a call that arrives during it returns at the top and the zone
    // goes back to the pool once.
    isDestroyed = true;
    if (engine::Object* circle = circleZone.Get()) circle->SetActive(false);
    currentTickTime = 0;
    leftDuration = 0;
    // A zone taken from the pool again must not show the old countdown.
    leftActivationDelay = 0;
    UnsubscribeSource();
    delayedActivation.Cancel();
    sourceData = {};
    if (engine::Object* effect = zoneEffect.Get()) PrefabsManager::Destroy(effect);
    zoneEffect.Reset();
    PrefabsManager::Destroy(&GetObject());
}

void SpellZone::OnSourceDeath(Health&) { DestroyZone(); }

void SpellZone::UnsubscribeSource() {
    if (Health* health = subscribedSource.Get()) health->OnDeath.Remove({this, &SpellZone::OnSourceDeath});
    subscribedSource.Reset();
}

// Both callbacks point at this object, so neither may outlive it.
void SpellZone::WhenDestroyed() {
    UnsubscribeSource();
    delayedActivation.Cancel();
}

} // namespace game
