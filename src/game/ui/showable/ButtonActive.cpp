/*
 * Switches a button between two authored looks by changing the image and text style on demand.
 * ActiveButton is the entry point, and parts that are not set are skipped, so a button may vary in
 * colour alone. It keeps no record of which look is showing.
 */
#include "game/ui/showable/ButtonActive.h"

#include "engine/reflect/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

// Compared with a squared length, so no square root is needed.
constexpr float kUnsetColour = 1e-10f;

// Alpha counts in the length, so opaque black {0, 0, 0, 1} gives 1 and is kept, while {0, 0, 0, 0}
// gives 0 and turns white.
engine::Color OrWhite(engine::Color colour) {
    const float lengthSquared = colour.r * colour.r + colour.g * colour.g + colour.b * colour.b + colour.a * colour.a;
    return lengthSquared < kUnsetColour ? engine::Color{1, 1, 1, 1} : colour;
}

} // namespace

ENGINE_REGISTER(ButtonActive);

void ButtonActive::Describe(engine::Type<ButtonActive>& type) {
    type.Field("activeButtonSprite", &ButtonActive::activeButtonSprite);
    type.Field("nonActiveButtonSprite", &ButtonActive::nonActiveButtonSprite);
    type.Field("activeButtonSpriteColor", &ButtonActive::activeButtonSpriteColor);
    type.Field("nonActiveButtonSpriteColor", &ButtonActive::nonActiveButtonSpriteColor);
    type.Field("buttonText", &ButtonActive::buttonText);
    type.Field("activeTextMaterial", &ButtonActive::activeTextMaterial);
    type.Field("nonActiveTextMaterial", &ButtonActive::nonActiveTextMaterial);
}

engine::Button* ButtonActive::GetButton() {
    if (!button)
        if (engine::Button* own = Get<engine::Button>()) button = *own;
    return button.Get();
}

void ButtonActive::ActiveButton(bool active) {
    if (engine::Image* image = Get<engine::Image>()) {
        const auto& sprite = active ? activeButtonSprite : nonActiveButtonSprite;
        // An unset sprite leaves the picture from the last call in place, but the colour below is
        // written either way.
        if (sprite) image->SetSprite(sprite.Name());
        image->color = OrWhite(active ? activeButtonSpriteColor : nonActiveButtonSpriteColor);
    }
    if (!buttonText) return;
    const std::string& style = active ? activeTextMaterial : nonActiveTextMaterial;
    if (!style.empty()) buttonText->style = style;
}

} // namespace game
