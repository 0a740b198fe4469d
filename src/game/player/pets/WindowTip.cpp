/*
 * Sizes a bubble to its text, places it above a point inside the canvas and hides it again after a
 * delay. ShowTip runs the whole sequence: it clears the previous tip, measures with LetterCount
 * and BackSize, clamps the position, shows the bubble and leaves HideLater to wait.
 */
#include "game/player/pets/WindowTip.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/showable/ShowableComponent.h"

namespace game {
namespace {

// Letters, not bytes: a Ukrainian text takes two bytes a letter.
int LetterCount(const std::string& text) {
    int letters = 0;
    // In UTF-8 the second and later bytes of a character have the top bits 10, so counting the
    // others counts characters: the four bytes of two Cyrillic letters give 2.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++letters;
    return letters;
}

} // namespace

ENGINE_REGISTER(WindowTip);

void WindowTip::Describe(engine::Type<WindowTip>& type) {
    type.Field("tipText", &WindowTip::tipText);
    type.Field("back", &WindowTip::back);
    type.Field("showable", &WindowTip::showable);
}

// Twelve letters give 320 + 35 * 2 = 390 by 120. Longer texts go back to the narrow width and grow
// in height: 20 / 12 rounds to 2, so the height is 120 + 60 * 2 = 240.
engine::Vec2 WindowTip::BackSize(int letters) {
    if (letters <= 9) return kSmallSize;
    if (letters <= kLettersPerLine)
        return {kSmallSize.x + kWidthPerLetter * static_cast<float>(letters - 10), kSmallSize.y};
    const int lines = engine::RoundToInt(static_cast<float>(letters) / static_cast<float>(kLettersPerLine));
    return {kSmallSize.x, kSmallSize.y + kHeightPerLine * static_cast<float>(lines)};
}

void WindowTip::ShowTip(const std::string& text, engine::Vec2 canvasPoint, float seconds) {
    // A HideLater left from the previous tip would otherwise hide the new one too early.
    StopAllRoutines();
    if (showable) showable->HideImmediately();
    if (back) {
        const engine::Vec2 size = BackSize(LetterCount(text));
        engine::Vec2 at = canvasPoint + engine::Vec2(0, kLift);
        // A button at the screen's edge still gets its whole bubble on screen.
        if (const engine::RectTransform* area = Get<engine::RectTransform>()) {
            const engine::Vec2 room = area->Size();
            // `at` is treated as the bubble's middle: a bubble 390 wide in 1000 units stays
            // between 195 and 805. The inner max keeps the upper bound from falling below the
            // lower one, which std::clamp requires.
            at.x = std::clamp(at.x, size.x * 0.5f, std::max(size.x * 0.5f, room.x - size.x * 0.5f));
            at.y = std::clamp(at.y, size.y * 0.5f, std::max(size.y * 0.5f, room.y - size.y * 0.5f));
        }
        back->anchoredPosition = at;
        back->sizeDelta = size;
    }
    if (tipText) tipText->SetText(text);
    if (showable) showable->Show();
    StartRoutine(HideLater(seconds));
}

engine::Routine WindowTip::HideLater(float seconds) {
    co_await engine::Seconds(seconds);
    if (showable) showable->Hide();
}

} // namespace game
