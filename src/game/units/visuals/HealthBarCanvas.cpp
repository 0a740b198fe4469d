#include "game/units/visuals/HealthBarCanvas.h"

#include <algorithm>
#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/showable/ShowableComponent.h"

namespace game {

ENGINE_REGISTER(HealthBarCanvas);

void HealthBarCanvas::Describe(engine::Type<HealthBarCanvas>& type) {
    type.Field("showable", &HealthBarCanvas::showable);
    type.Field("fillImage", &HealthBarCanvas::fillImage);
    type.Field("countText", &HealthBarCanvas::countText);
    type.Field("alwaysShow", &HealthBarCanvas::alwaysShow);
    type.Action("Show", &HealthBarCanvas::Show);
}

void HealthBarCanvas::WhenStarted() { camera = engine::Camera::Main(); }

// A canvas reads left to right along its object's right, so it takes the camera's own turn.
void HealthBarCanvas::AfterFrame() {
    if (!camera) camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Transform& view = camera->GetTransform();
    engine::Transform& own = GetTransform();
    own.LookAt(own.Position() + view.Forward(), view.Up());
}

void HealthBarCanvas::SetMaxValue(float val) {
    currentValue = maxValue = val;
    ShowText();
    ChangeFill();
}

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
    engine::tween::Kill(*fillImage);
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
