/*
 * Draws a current value against a maximum as a sliding fill and a number, and appears or fades
 * through `showable`. With a health set, WhenStarted subscribes to it and pulls the first values;
 * from then on its events end in SetMaxValue, UpdateValue or Hide. Values are stored first, then
 * drawn by ShowText and ChangeFill. AfterFrame independently keeps the object turned with the
 * camera.
 */
#include "game/units/visuals/HealthBarCanvas.h"

#include <algorithm>
#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/health/Health.h"
#include "game/ui/showable/ShowableComponent.h"

namespace game {

ENGINE_REGISTER(HealthBarCanvas);

void HealthBarCanvas::Describe(engine::Type<HealthBarCanvas>& type) {
    type.Field("showable", &HealthBarCanvas::showable);
    type.Field("fillImage", &HealthBarCanvas::fillImage);
    type.Field("countText", &HealthBarCanvas::countText);
    type.Field("alwaysShow", &HealthBarCanvas::alwaysShow);
    type.Field("health", &HealthBarCanvas::health);
    type.Action("Show", &HealthBarCanvas::Show);
}

void HealthBarCanvas::WhenStarted() {
    camera = engine::Camera::Main();
    if (!health) return;
    health->OnInitialization.Add({this, &HealthBarCanvas::OnHealthInitialised});
    health->OnChangeHealth.Add({this, &HealthBarCanvas::OnHealthChange});
    health->OnDeath.Add({this, &HealthBarCanvas::OnHealthDeath});
    // Pulls the values directly, since the health may have raised its initialization event before
    // this subscription.
    OnHealthInitialised();
}

void HealthBarCanvas::WhenDestroyed() {
    if (!health) return;
    health->OnInitialization.Remove({this, &HealthBarCanvas::OnHealthInitialised});
    health->OnChangeHealth.Remove({this, &HealthBarCanvas::OnHealthChange});
    health->OnDeath.Remove({this, &HealthBarCanvas::OnHealthDeath});
}

// The maximum goes first, because SetMaxValue overwrites the current value too and UpdateValue
// compares against the maximum. With 50 of 200 the fill is sent towards 1, then at once towards
// 0.25, and the bar is shown.
void HealthBarCanvas::OnHealthInitialised() {
    SetMaxValue(health->MaxHealth());
    UpdateValue(health->CurrentHealth());
}

void HealthBarCanvas::OnHealthChange(float change, engine::Object& own, engine::Object* source) {
    (void)change;
    (void)own;
    (void)source;
    // The maximum moves with the stats (a power multiplier, a boost), so it is read again with every change.
    maxValue = health->MaxHealth();
    // Skipped for the dead, since UpdateValue could show the bar that OnHealthDeath hides.
    if (!health->IsDeath()) UpdateValue(health->CurrentHealth());
}

void HealthBarCanvas::OnHealthDeath(Health& dead) {
    (void)dead;
    Hide(0, true);
}

// A canvas reads left to right along its object's right, so it takes the camera's own turn.
void HealthBarCanvas::AfterFrame() {
    // Tries again for as long as no main camera has been found.
    if (!camera) camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Transform& view = camera->GetTransform();
    engine::Transform& own = GetTransform();
    // Aims along the camera's direction, not at the camera, so the canvas stays parallel to the
    // view even off centre.
    own.LookAt(own.Position() + view.Forward(), view.Up());
}

void HealthBarCanvas::SetMaxValue(float val) {
    currentValue = maxValue = val;
    ShowText();
    ChangeFill();
}

// At the full value this neither shows nor hides: a visible bar stays visible.
void HealthBarCanvas::UpdateValue(float val) {
    currentValue = val;
    if (val < maxValue || alwaysShow) Show();
    ShowText();
    ChangeFill();
}

// Halves go to even here, unlike the sprite bar, which rounds up.
void HealthBarCanvas::ShowText() {
    if (countText) countText->text = std::to_string(engine::RoundToInt(currentValue));
}

void HealthBarCanvas::ChangeFill() {
    if (!fillImage) return;
    // Ends the slide in progress, so that two tweens don't write the fill amount together.
    engine::tween::Kill(*fillImage);
    // A maximum of 0 gives an empty bar instead of a division by zero, and 250 of 200 is held at
    // 1.
    const float share = maxValue > 0 ? std::clamp(currentValue / maxValue, 0.0f, 1.0f) : 0;
    engine::tween::Field(*fillImage, &engine::Image::fillAmount, share, FILL_TIME)
        .Ease(engine::Easing::Linear)
        .SetRealTime();
}

void HealthBarCanvas::Show() {
    if (showable) showable->Show();
}

void HealthBarCanvas::Hide(float delay, bool onDeath) {
    if (alwaysShow && !onDeath) return;
    if (showable) showable->Hide(delay);
}

} // namespace game
