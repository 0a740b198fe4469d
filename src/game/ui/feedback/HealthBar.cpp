/*
 * Mirrors a unit's health in a bar that pops up on a change and hides after a quiet spell.
 * AfterFrame polls the health and passes differences to UpdateValue, which shows the bar, restarts
 * the wait and schedules AnimatedChange to move the fill. The same per-frame step runs the wait
 * down and starts Hide. Tweens on the bar and on the fill are separate, and each method kills the
 * old ones on its transform before starting new ones. hided becomes true only when a hide has
 * finished, and Show acts only then.
 */
#include "game/ui/feedback/HealthBar.h"

#include <algorithm>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/combat/health/Health.h"

namespace game {

ENGINE_REGISTER(HealthBar);

namespace {
constexpr float kFillSeconds = 0.1f;
constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.4f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kAutoHideDelay = 0.5f;
// Bars are authored facing away from their own forward, so that looking at the camera shows their face.
constexpr float kFacingYaw = -180.0f;
} // namespace

void HealthBar::Describe(engine::Type<HealthBar>& type) {
    type.Field("barParent", &HealthBar::barParent);
    type.Field("fillTransform", &HealthBar::fillTransform);
    type.Field("hpCountText", &HealthBar::hpCountText);
    type.Field("ignoreHide", &HealthBar::ignoreHide);
}

void HealthBar::WhenCreated() {
    health = GetObject().GetInParent<Health>(true);
    if (health) health->OnDeath.Add({this, &HealthBar::OnDeath});
}

// A unit that starts wounded gets the full 3 second wait through UpdateValue. For an unhurt one
// currentUpdateTime is still 0, so the first AfterFrame already starts hiding an active bar.
void HealthBar::WhenStarted() {
    if (!health) return;
    SetMaxValue(health->MaxHealth());
    if (health->CurrentHealth() < maxValue) UpdateValue(health->CurrentHealth());
}

void HealthBar::SetMaxValue(float val) {
    currentValue = maxValue = val;
    AnimatedChange();
}

void HealthBar::UpdateValue(float val) {
    currentValue = val;
    if (val < maxValue) Show();
    currentUpdateTime = kShowSeconds;
    // Each change replaces the pending animation, so several hits landing together move the fill
    // once. The values are read when the call runs, which is why the last one wins.
    animatedChangeDelay.Cancel();
    animatedChangeDelay = DelayCallManager::DelayCall({this, &HealthBar::AnimatedChange}, kChangeGather);
}

void HealthBar::AnimatedChange() {
    if (engine::WorldText* text = hpCountText.Get()) text->text = std::to_string(static_cast<int>(currentValue));
    engine::Object* fill = fillTransform.Get();
    if (!fill) return;
    engine::Transform& transform = fill->GetTransform();
    engine::tween::Kill(transform);
    // With 30 of 120 health the ratio is 0.25, giving a local x of -0.75 and a y scale of 0.25.
    // The clamp keeps health above the maximum from overshooting the frame, and a maximum of 0
    // gives an empty bar instead of a division by zero.
    const float ratio = maxValue > 0 ? std::clamp(currentValue / maxValue, 0.0f, 1.0f) : 0.0f;
    const engine::Vec3 scale = transform.LocalScale();
    engine::tween::MoveX(transform, ratio - 1, kFillSeconds, engine::tween::Space::Local).Ease(engine::Easing::Linear);
    engine::tween::Scale(transform, {scale.x, ratio, scale.z}, kFillSeconds).Ease(engine::Easing::Linear);
}

void HealthBar::Show(float delay) {
    engine::Object* bar = barParent.Get();
    if (!hided || !bar) return;
    hided = false;
    engine::Transform& transform = bar->GetTransform();
    engine::tween::Kill(transform);
    // Must come before the sequence, as the finished hide left the object inactive.
    bar->SetActive(true);
    engine::tween::Sequence()
        .AppendInterval(delay)
        .Append(engine::tween::Scale(transform, kPopScale, kPopSeconds).Ease(engine::Easing::Linear))
        .Append(engine::tween::Scale(transform, 1.0f, kSettleSeconds).Ease(engine::Easing::Linear));
}

void HealthBar::Hide(float delay, bool onDeath) {
    // Death passes onDeath and so overrides ignoreHide; the automatic hide from AfterFrame does
    // not.
    if (ignoreHide && !onDeath) return;
    engine::Object* bar = barParent.Get();
    if (!bar) return;
    engine::Transform& transform = bar->GetTransform();
    engine::tween::Kill(transform);
    // The callback runs later, when the bar object may have been destroyed, so it holds a
    // reference it can check rather than a plain pointer.
    engine::Ref<engine::Object> shrinking(bar);
    engine::tween::Sequence()
        .AppendInterval(delay)
        .Append(engine::tween::Scale(transform, kPopScale, kShrinkSeconds).Ease(engine::Easing::Linear))
        .AppendCallback({this, [this, shrinking] {
                             if (engine::Object* done = shrinking.Get()) done->SetActive(false);
                             // Set at the end and not at the start, so the bar keeps turning to
                             // the camera while it is still in sight.
                             hided = true;
                         }});
}

void HealthBar::OnDeath(Health& dead) {
    (void)dead;
    Hide(0, true);
}

void HealthBar::AfterFrame() {
    // Regeneration and restores change the health without a hit; reading it here catches every kind of change.
    if (health && !health->IsDeath()) {
        maxValue = health->MaxHealth();
        if (health->CurrentHealth() != currentValue) UpdateValue(health->CurrentHealth());
    }
    currentUpdateTime -= engine::Time::Delta();
    engine::Object* bar = barParent.Get();
    if (currentUpdateTime <= 0 && bar && bar->ActiveSelf()) {
        Hide(kAutoHideDelay);
        // Restarting the wait keeps Hide from being called again next frame. Each call kills the
        // running sequence, so without this the 0.5 second delay would begin anew every frame and
        // the bar would never vanish. The whole hide takes 0.5 + 0.2 = 0.7 seconds, well within
        // the 3 seconds set here.
        currentUpdateTime = kShowSeconds;
    }
    if (!hided) FaceCamera();
}

void HealthBar::FaceCamera() {
    engine::Camera* camera = engine::Camera::Main();
    engine::Object* bar = barParent.Get();
    if (!camera || !bar) return;
    engine::Transform& transform = bar->GetTransform();
    transform.LookAt(camera->GetTransform().Position());
    // LookAt supplies the tilt, then the yaw is replaced by a fixed world value. Bars of units
    // standing side by side thus share one heading instead of each turning towards the camera.
    const engine::Vec3 angles = transform.EulerAnglesWorld();
    transform.SetEulerAngles({angles.x, kFacingYaw, angles.z});
}

} // namespace game
