/*
 * Sizes and places one shared bubble. ShowTip measures the text with SizeFor, pulls the bubble
 * inside the screen with KeptOnScreen and leaves showing and hiding to `showable`. `answers` keeps
 * the type of the window current at that moment, and the close event, listened to while the
 * component is enabled, uses it to take the tip down.
 */
#include "game/ui/notifications/WindowTip.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/showable/ShowableComponent.h"
#include "game/ui/windows/WindowBase.h"

namespace game {

ENGINE_REGISTER(WindowTip);

namespace {

constexpr int kShortText = 9;
constexpr int kWideText = 12;
constexpr float kWidthPerCharacter = 35;
// Ten characters of 35 units, so the widening starts from zero: 10 characters are still 320 wide,
// 11 are 355 and 12 are 390.
constexpr float kWideningStart = 350;
constexpr float kHalfLine = 60;
// Canvas units kept free between a tip and the screen's edge.
constexpr float kEdgeMargin = 16;

struct State {
    engine::Ref<WindowTip> instance;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State;
    return *state;
}

} // namespace

WindowTip* WindowTip::Instance() {
    State& s = S();
    if (!s.instance)
        if (WindowTip* found = engine::FindAny<WindowTip>(true)) s.instance = *found;
    return s.instance.Get();
}

void WindowTip::Describe(engine::Type<WindowTip>& type) {
    type.Field("tipText", &WindowTip::tipText).Required();
    type.Field("back", &WindowTip::back).Required();
    type.Field("showable", &WindowTip::showable).Required();
}

engine::Vec2 WindowTip::SizeFor(const std::string& text) {
    // Characters, not bytes, so that a Ukrainian tip is as wide as an English one of the same length.
    const int characters = static_cast<int>(engine::DecodeUtf8(text).size());
    if (characters <= kShortText) return {kWidth, kLineHeight};
    if (characters <= kWideText) return {kWidth + kWidthPerCharacter * float(characters) - kWideningStart, kLineHeight};
    // Past 12 characters the width returns to 320 and the height grows: 13 characters round to one
    // half line, 180 high, and 24 make two, 240 high.
    const int halfLines = engine::RoundToInt(float(characters) / float(kWideText));
    return {kWidth, kLineHeight + kHalfLine * float(halfLines)};
}

// A tip asked for at a button by the screen's edge is pulled in, so that all of it can be read.
engine::Vec2 WindowTip::KeptOnScreen(engine::Vec2 centre, engine::Vec2 size) const {
    const engine::RectTransform* area = GetObject().Get<engine::RectTransform>();
    if (!area) return centre;
    const engine::Vec2 screen = area->Size();
    // The margin is part of the half size: a 320 by 120 bubble gives 176 by 76, so a centre at x
    // 50 moves to 176 on a wide enough screen.
    const engine::Vec2 half = size * 0.5f + engine::Vec2(kEdgeMargin);
    // std::clamp needs its lower bound not above the upper one. On an axis too small for the
    // bubble and its margins the centre stays as asked.
    if (screen.x > half.x * 2) centre.x = std::clamp(centre.x, half.x, screen.x - half.x);
    if (screen.y > half.y * 2) centre.y = std::clamp(centre.y, half.y, screen.y - half.y);
    return centre;
}

void WindowTip::WhenEnabled() { WindowManager::OnCloseWindow.Add({this, &WindowTip::OnWindowClosed}); }

void WindowTip::WhenDisabled() { WindowManager::OnCloseWindow.Remove({this, &WindowTip::OnWindowClosed}); }

void WindowTip::OnWindowClosed(WindowType type) {
    if (type != answers || answers == WindowType::None) return;
    answers = WindowType::None;
    showable->HideImmediately();
}

void WindowTip::ShowTip(const std::string& text, engine::Vec2 position, float delay) {
    const WindowBase* top = WindowManager::GetCurrentWindow();
    // With no window open this is None, and no closing window takes the tip down.
    answers = top ? top->GetWindowType() : WindowType::None;
    showable->HideImmediately();
    back->anchorMin = back->anchorMax = {0, 0};
    tipText->SetText(text);
    // Set before the position, which is worked out from this size.
    back->sizeDelta = SizeFor(text);
    back->anchoredPosition = KeptOnScreen(position + engine::Vec2(0, kAbove), back->sizeDelta);
    showable->Show();
    showable->Hide(delay);
}

} // namespace game
