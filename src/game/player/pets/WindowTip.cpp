#include "game/player/pets/WindowTip.h"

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

engine::Vec2 WindowTip::BackSize(int letters) {
    if (letters <= 9) return kSmallSize;
    if (letters <= kLettersPerLine)
        return {kSmallSize.x + kWidthPerLetter * static_cast<float>(letters - 10), kSmallSize.y};
    const int lines = engine::RoundToInt(static_cast<float>(letters) / static_cast<float>(kLettersPerLine));
    return {kSmallSize.x, kSmallSize.y + kHeightPerLine * static_cast<float>(lines)};
}

void WindowTip::ShowTip(const std::string& text, engine::Vec2 canvasPoint, float seconds) {
    StopAllRoutines();
    if (showable) showable->HideImmediately();
    if (back) {
        back->anchoredPosition = canvasPoint + engine::Vec2(0, kLift);
        back->sizeDelta = BackSize(LetterCount(text));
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
