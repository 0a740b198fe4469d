/*
 * Drives the alpha of one canvas group with tweens. Each of the three animations first kills what
 * already runs on the group, so a pulse and a fade do not fight over the same value. The short run
 * ends by calling StopGlowAnim, the same fade that ends the endless one.
 */
#include "game/ui/notifications/PlayGlowItemComponent.h"

#include "engine/reflect/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

ENGINE_REGISTER(PlayGlowItemComponent);

void PlayGlowItemComponent::Describe(engine::Type<PlayGlowItemComponent>& type) {
    type.Field("canvasGroup", &PlayGlowItemComponent::canvasGroup).Required();
    type.Action("PlayGlowAnim", &PlayGlowItemComponent::PlayGlowAnim);
    type.Action("PlayAndStopGlowAnim", &PlayGlowItemComponent::PlayAndStopGlowAnim);
    type.Action("StopGlowAnim", &PlayGlowItemComponent::StopGlowAnim);
}

void PlayGlowItemComponent::PlayGlowAnim() {
    engine::CanvasGroup& glow = *canvasGroup;
    engine::tween::Kill(glow);
    glow.alpha = 0;
    engine::tween::Field(glow, &engine::CanvasGroup::alpha, 1.0f, kPulseSeconds)
        .Ease(engine::Easing::InOutQuad)
        .Loops(-1, engine::tween::LoopType::Yoyo);
}

void PlayGlowItemComponent::PlayAndStopGlowAnim() {
    engine::CanvasGroup& glow = *canvasGroup;
    engine::tween::Kill(glow);
    // Unlike PlayGlowAnim, this does not reset the alpha first, so the run sets off from the
    // brightness the glow has now.
    engine::tween::Field(glow, &engine::CanvasGroup::alpha, 1.0f, kPulseSeconds)
        .Ease(engine::Easing::InOutQuad)
        .Loops(kShortPulses, engine::tween::LoopType::Yoyo)
        .OnComplete({this, &PlayGlowItemComponent::StopGlowAnim});
}

void PlayGlowItemComponent::StopGlowAnim() {
    engine::CanvasGroup& glow = *canvasGroup;
    // A pulse caught at its dark end is still running: it is put out all the same.
    engine::tween::Kill(glow);
    // Already dark: there is nothing to fade.
    if (glow.alpha <= 0) return;
    engine::tween::Field(glow, &engine::CanvasGroup::alpha, 0.0f, kFadeOutSeconds)
        .Ease(engine::Easing::Linear)
        .OnComplete({this, [this] { canvasGroup->alpha = 0; }});
}

} // namespace game
