/*
 * Sets a slider's value and gives its handle the matching picture and colour. Only the slider is
 * required: without a handle image the value still changes and the look is skipped.
 */
#include "game/ui/showable/SliderComponent.h"

#include "engine/reflect/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace game {

ENGINE_REGISTER(SliderComponent);

void SliderComponent::Describe(engine::Type<SliderComponent>& type) {
    type.Field("handleButton", &SliderComponent::handleButton);
    type.Field("slider", &SliderComponent::slider).Required();
    type.Field("handleActiveColor", &SliderComponent::handleActiveColor);
    type.Field("handleNonActiveColor", &SliderComponent::handleNonActiveColor);
    type.Field("handleActiveSprite", &SliderComponent::handleActiveSprite);
    type.Field("handleNonActiveSprite", &SliderComponent::handleNonActiveSprite);
    type.Field("handleImage", &SliderComponent::handleImage);
}

void SliderComponent::ChangeValue(float value) {
    // An equal value is not set again, so passing back the slider's current value causes no
    // further change.
    if (slider && slider->Value() != value) slider->SetValue(value);
    if (!handleImage) return;
    const bool on = value != 0;
    const auto& sprite = on ? handleActiveSprite : handleNonActiveSprite;
    // With no sprite configured for this state the picture stays and only the colour tells on from
    // off.
    if (sprite) handleImage->SetSprite(sprite.Name());
    handleImage->color = on ? handleActiveColor : handleNonActiveColor;
}

} // namespace game
