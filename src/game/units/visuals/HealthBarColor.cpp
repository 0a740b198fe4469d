/*
 * Follows the health found on the parent object and draws it as a coloured sprite fill with a
 * number. Health events reach UpdateValue, which stores the value, shows the bar, restarts the
 * idle timer and schedules ChangeFill after a short delay; SetMaxValue draws at once. AfterFrame
 * counts the idle timer down, hides the bar when it runs out and holds its tilt while it is shown.
 */
#include "game/units/visuals/HealthBarColor.h"

#include <algorithm>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/combat/health/Health.h"

namespace game {

ENGINE_REGISTER(HealthBarColor);

namespace {

// Square to the camera over the station, which looks down at 50 degrees along +z, whichever way the fighter
// faces: tilted any other way the bar is seen almost edge on, a red streak rather than a bar.
const engine::Vec3 kEulers(50, 0, 0);

} // namespace

void HealthBarColor::Describe(engine::Type<HealthBarColor>& type) {
    type.Field("container", &HealthBarColor::container);
    type.Field("fillImage", &HealthBarColor::fillImage);
    type.Field("countText", &HealthBarColor::countText);
    type.Field("alwaysShow", &HealthBarColor::alwaysShow);
    type.Action("Show", &HealthBarColor::Show);
}

void HealthBarColor::WhenStarted() {
    engine::Object* parent = GetObject().Parent();
    // With no parent or no health on it, the bar takes the player colour and subscribes to
    // nothing.
    health = parent ? parent->Get<game::Health>() : nullptr;
    if (fillImage) fillImage->tint = health && health->HealthType == HealthType::Enemy ? EnemyColor() : PlayerColor();
    if (!health) return;
    health->OnInitialization.Add({this, &HealthBarColor::OnHealthInitialised});
    health->OnChangeHealth.Add({this, &HealthBarColor::OnHealthChange});
    health->OnDeath.Add({this, &HealthBarColor::OnHealthDeath});
    OnHealthInitialised();
    // Comes after OnHealthInitialised, whose UpdateValue shows the bar for a fighter that starts
    // wounded; here it is hidden until the next change.
    if (!alwaysShow && container) container->SetActive(false);
}

void HealthBarColor::WhenDestroyed() {
    // The pending call is bound to this object, so it must not outlive it.
    animatedChangeDelay.Cancel();
    if (!health) return;
    health->OnInitialization.Remove({this, &HealthBarColor::OnHealthInitialised});
    health->OnChangeHealth.Remove({this, &HealthBarColor::OnHealthChange});
    health->OnDeath.Remove({this, &HealthBarColor::OnHealthDeath});
}

void HealthBarColor::OnHealthInitialised() {
    SetMaxValue(health->MaxHealth());
    UpdateValue(health->CurrentHealth());
}

void HealthBarColor::OnHealthChange(float change, engine::Object& own, engine::Object* source) {
    (void)change;
    (void)own;
    (void)source;
    if (!health->IsDeath()) UpdateValue(health->CurrentHealth());
}

void HealthBarColor::OnHealthDeath(game::Health& dead) {
    (void)dead;
    Hide(0, true);
}

bool HealthBarColor::IsShown() const { return container && container->ActiveSelf(); }

void HealthBarColor::AfterFrame() {
    currentUpdateTime -= engine::Time::Delta();
    // For a bar that always shows, Hide returns without effect and the timer simply starts over.
    if (currentUpdateTime <= 0 && IsShown()) {
        Hide(0, false);
        currentUpdateTime = SHOW_TIME;
    }
    // Set again each frame because the bar is a child and would otherwise turn with the fighter.
    if (IsShown()) GetTransform().SetEulerAngles(kEulers);
}

// Healing to full does not show a hidden bar, but it does restart the timer, so a visible one
// stays for 3 more seconds.
void HealthBarColor::UpdateValue(float val) {
    currentValue = val;
    if (val < maxValue || alwaysShow) Show();
    currentUpdateTime = SHOW_TIME;
    // Each change replaces the pending call, and ChangeFill reads `currentValue` when it runs.
    // Hits taking 100 to 80 and then 60 within the delay give one slide, to 60; the number waits
    // for it too.
    animatedChangeDelay.Cancel();
    animatedChangeDelay = DelayCallManager::DelayCall({this, &HealthBarColor::ChangeFill}, FILL_CHANGE_DELAY);
}

void HealthBarColor::SetMaxValue(float val) {
    currentValue = maxValue = val;
    ShowText();
    ChangeFill();
}

void HealthBarColor::ChangeFill() {
    ShowText();
    if (!fillImage) return;
    const float share = maxValue > 0 ? std::clamp(currentValue / maxValue, 0.0f, 1.0f) : 0;
    engine::Transform& fill = fillImage->GetTransform();
    engine::tween::Kill(fill);
    // Scaling shrinks the fill about its centre, so it also moves left by half the lost width,
    // which keeps its left edge in place. At share 0.25 it moves to -0.75 * 0.96 * 0.5 = -0.36;
    // being 0.24 wide there, it still begins at -0.48, like the full bar.
    engine::tween::MoveX(fill, (share - 1) * HEALTH_BAR_WIDTH * 0.5f, FILL_SLIDE_TIME, engine::tween::Space::Local);
    const engine::Vec3 scale = fill.LocalScale();
    engine::tween::Scale(fill, engine::Vec3(share, scale.y, scale.z), FILL_SLIDE_TIME);
}

// Rounded up, so that a fighter with a sliver of life left never reads 0.
void HealthBarColor::ShowText() {
    if (countText) countText->text = std::to_string(engine::CeilToInt(currentValue));
}

void HealthBarColor::Show() {
    if (container) container->SetActive(true);
}

void HealthBarColor::Hide(float delay, bool onDeath) {
    (void)delay;
    if (alwaysShow && !onDeath) return;
    if (container) container->SetActive(false);
}

} // namespace game
