// A speech bubble over a button that says why it did nothing.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class RectTransform;
class Text;
} // namespace engine

namespace game {

class ShowableComponent;

/// Lies stretched over the whole canvas; `back` is anchored at its bottom left, so positions are canvas units.
class WindowTip final : public engine::Component {
public:
    static void Describe(engine::Type<WindowTip>& type);

    /// Canvas units from the point to the bubble.
    static constexpr float kLift = 150;
    static constexpr engine::Vec2 kSmallSize{320, 120};
    /// Width added for each letter from the tenth to the twelfth.
    static constexpr float kWidthPerLetter = 35;
    /// Height added for each twelve letters of a long text.
    static constexpr float kHeightPerLine = 60;
    static constexpr int kLettersPerLine = 12;

    engine::Ref<engine::Text> tipText;
    engine::Ref<engine::RectTransform> back;
    engine::Ref<ShowableComponent> showable;

    /// Shows `text` above `canvasPoint`, kept on screen, for `seconds` of game time; a new tip replaces the one shown.
    void ShowTip(const std::string& text, engine::Vec2 canvasPoint, float seconds);
    /// The bubble's size for a text of `letters` letters.
    static engine::Vec2 BackSize(int letters);

private:
    engine::Routine HideLater(float seconds);
};

} // namespace game
