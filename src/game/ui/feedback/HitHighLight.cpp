/*
 * Blinks a unit's renderers in a highlight material when it loses health, with an optional punch
 * of its scale. The normal materials and scale are recorded at creation, and Restore puts the
 * materials back from that record, never from what a renderer shows at the moment. OnChange starts
 * the Flash routine, a new hit replaces a running one, and death ends the effect.
 */
#include "game/ui/feedback/HitHighLight.h"

#include "engine/reflect/Type.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Shake.h"
#include "engine/tween/Tweens.h"
#include "game/combat/health/Health.h"

namespace game {

ENGINE_REGISTER(HitHighLight);

void HitHighLight::Describe(engine::Type<HitHighLight>& type) {
    type.Field("needPunch", &HitHighLight::needPunch);
    type.Field("highLightDuration", &HitHighLight::highLightDuration);
    type.Field("highLightPeriod", &HitHighLight::highLightPeriod);
    type.Field("highLightMaterial", &HitHighLight::highLightMaterial);
    type.Field("view", &HitHighLight::view);
    type.Field("testPunch", &HitHighLight::testPunch);
    type.Field("testTIme", &HitHighLight::testTIme);
    type.Field("testVibrato", &HitHighLight::testVibrato);
    type.Field("health", &HitHighLight::health);
    type.Field("renderers", &HitHighLight::renderers);
}

void HitHighLight::WhenCreated() {
    if (!health) health = GetObject().Get<Health>();
    // Taken before any punch can run, so it holds the true resting size.
    if (view) restScale = view->LocalScale();
    if (!health) return;
    health->OnDeath.Add({this, &HitHighLight::OnDeath});
    // Without renderers there is nothing to blink, so health changes are not listened to and no
    // punch happens either.
    if (renderers.empty()) return;
    for (const auto& renderer : renderers)
        if (renderer) defaultMaterialInRenderer.emplace_back(renderer, renderer->MaterialName());
    health->OnChangeHealth.Add({this, &HitHighLight::OnChange});
}

void HitHighLight::WhenDestroyed() {
    if (!health) return;
    health->OnDeath.Remove({this, &HitHighLight::OnDeath});
    health->OnChangeHealth.Remove({this, &HitHighLight::OnChange});
}

void HitHighLight::OnChange(float amount, engine::Object& owner, engine::Object* source) {
    (void)owner;
    (void)source;
    // Heals and zero changes are ignored. A unit that already counts as dead starts no flash,
    // which would paint over the materials OnDeath restored.
    if (amount >= 0 || !health || health->IsDeath()) return;
    // The old routine may stop while the highlight is on. That does no harm, since the new one
    // paints the same material and restores from the record made at creation.
    StopRoutine(flash);
    flash = StartRoutine(Flash());
}

engine::Routine HitHighLight::Flash() {
    float remaining = highLightDuration;
    while (remaining >= 0) {
        // One blink costs an on and an off period, taken off up front. With a duration of 0.3 and
        // a period of 0.1, remaining goes 0.3, 0.1, -0.1, which makes two blinks. The period must
        // be above 0, or remaining never falls and the loop runs until death.
        remaining -= 2 * highLightPeriod;
        flashing = true;
        for (const auto& renderer : renderers)
            if (renderer) renderer->SetMaterial(highLightMaterial);
        if (needPunch && view) {
            // A punch still under way would go on changing the scale after the reset below.
            engine::tween::Kill(*view);
            // Back to the authored size rather than 1, so that a big model is not shrunk by its first wound.
            view->SetLocalScale(restScale);
            engine::tween::Punch(*view, engine::tween::Wobble::Scale, testPunch, testTIme, testVibrato, 1);
        }
        co_await engine::Seconds(highLightPeriod);
        // The death handler has put the materials back already.
        if (!health || health->IsDeath()) co_return;
        Restore();
        // The off pause only separates blinks, so it is skipped after the last one.
        if (remaining > 0) co_await engine::Seconds(highLightPeriod);
    }
}

void HitHighLight::Restore() {
    flashing = false;
    for (const auto& [renderer, material] : defaultMaterialInRenderer)
        if (renderer) renderer->SetMaterial(material);
}

void HitHighLight::OnDeath(Health& dead) {
    (void)dead;
    // Restores at once rather than at the end of the period. A flash still waiting wakes later,
    // sees the death and leaves without touching the materials.
    Restore();
}

} // namespace game
