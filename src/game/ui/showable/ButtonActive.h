// The look of a button that is or is not available: its sprite, colour and text style.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/AssetName.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

/// Only the look: an inactive button still takes taps, and its owner decides what such a tap does. A colour left
/// fully zero counts as unset and draws white.
class ButtonActive final : public engine::Component {
public:
    static void Describe(engine::Type<ButtonActive>& type);

    void ActiveButton(bool active);
    /// The button on this object, found again if it was lost; null when there is none.
    engine::Button* GetButton();

private:
    engine::AssetName<"sprite"> activeButtonSprite;
    engine::AssetName<"sprite"> nonActiveButtonSprite;
    engine::Color activeButtonSpriteColor{0, 0, 0, 0};
    engine::Color nonActiveButtonSpriteColor{0, 0, 0, 0};
    engine::Ref<engine::Text> buttonText;
    /// Text style names; empty keeps the text's own.
    std::string activeTextMaterial;
    std::string nonActiveTextMaterial;
    engine::Ref<engine::Button> button;
};

} // namespace game
