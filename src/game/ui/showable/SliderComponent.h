// A volume slider whose handle shows whether the sound is on.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/AssetName.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Slider;
template <class T>
class Type;
} // namespace engine

namespace game {

/// The handle takes the active look for any value above 0 and the inactive one at 0.
class SliderComponent final : public engine::Component {
public:
    static void Describe(engine::Type<SliderComponent>& type);

    engine::Slider& GetSlider() { return *slider; }
    /// Null when the content gave no handle button.
    engine::Button* GetHandleButton() { return handleButton.Get(); }
    /// Moves the slider, telling its listeners, and updates the handle's look.
    void ChangeValue(float value);

private:
    engine::Ref<engine::Button> handleButton;
    engine::Ref<engine::Slider> slider;
    engine::Color handleActiveColor{1, 1, 1, 1};
    engine::Color handleNonActiveColor{0.6f, 0.6f, 0.6f, 1};
    engine::AssetName<"sprite"> handleActiveSprite;
    engine::AssetName<"sprite"> handleNonActiveSprite;
    engine::Ref<engine::Image> handleImage;
};

} // namespace game
