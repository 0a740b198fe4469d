#include "game/ui/markers/TargetLocationPanel.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

ENGINE_REGISTER(TargetLocationPanel);

namespace {

constexpr float kShowSeconds = 0.5f;
constexpr float kHideSeconds = 0.25f;

struct State {
    engine::Ref<TargetLocationPanel> instance;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State;
    return *state;
}

} // namespace

void TargetLocationPanel::Describe(engine::Type<TargetLocationPanel>& type) {
    type.Action("Show", &TargetLocationPanel::Show);
    type.Action("Hide", &TargetLocationPanel::Hide);
}

TargetLocationPanel* TargetLocationPanel::Instance() { return S().instance.Get(); }

void TargetLocationPanel::WhenCreated() { S().instance = this; }

engine::CanvasGroup& TargetLocationPanel::Group() {
    if (!canvasGroup) canvasGroup = &GetObject().GetOrAdd<engine::CanvasGroup>();
    return *canvasGroup;
}

void TargetLocationPanel::Show() {
    if (isShow) return;
    isShow = true;
    engine::CanvasGroup& group = Group();
    engine::tween::Kill(group);
    engine::tween::Field(group, &engine::CanvasGroup::alpha, 1.0f, kShowSeconds)
        .Ease(engine::Easing::Linear)
        .SetRealTime();
}

void TargetLocationPanel::Hide() {
    engine::CanvasGroup& group = Group();
    if (!isShow && group.alpha == 0) return;
    isShow = false;
    engine::tween::Kill(group);
    engine::tween::Field(group, &engine::CanvasGroup::alpha, 0.0f, kHideSeconds)
        .Ease(engine::Easing::Linear)
        .SetRealTime();
}

} // namespace game
