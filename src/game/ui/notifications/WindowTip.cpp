#include "game/ui/notifications/WindowTip.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/showable/ShowableComponent.h"

namespace game {

ENGINE_REGISTER(WindowTip);

namespace {

constexpr int kShortText = 9;
constexpr int kWideText = 12;
constexpr float kWidthPerCharacter = 35;
constexpr float kWideningStart = 350;
constexpr float kHalfLine = 60;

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
    const int halfLines = engine::RoundToInt(float(characters) / float(kWideText));
    return {kWidth, kLineHeight + kHalfLine * float(halfLines)};
}

void WindowTip::ShowTip(const std::string& text, engine::Vec2 position, float delay) {
    showable->HideImmediately();
    back->anchorMin = back->anchorMax = {0, 0};
    back->anchoredPosition = position + engine::Vec2(0, kAbove);
    tipText->SetText(text);
    back->sizeDelta = SizeFor(text);
    showable->Show();
    showable->Hide(delay);
}

} // namespace game
