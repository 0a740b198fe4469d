/*
 * Times a press on the shown button and runs the stored skip once the press has lasted long
 * enough. The pointer handlers only set a flag and restart the countdown; the per-frame update
 * does the counting, fills the ring and fires the action. The scene-wide button is kept in a
 * static reference, filled by its creation or else by a search at the first lookup.
 */
#include "game/quests/story/StorySkipButton.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "game/ui/showable/ShowableComponent.h"

namespace game {
namespace {

engine::Ref<MainSkipButton>* mainInstance = nullptr;

engine::Ref<MainSkipButton>& MainRef() {
    if (!mainInstance) mainInstance = new engine::Ref<MainSkipButton>();
    return *mainInstance;
}

} // namespace

ENGINE_REGISTER(StorySkipButton);
ENGINE_REGISTER(MainSkipButton);

void StorySkipButton::Describe(engine::Type<StorySkipButton>& type) {
    type.Field("fillImage", &StorySkipButton::fillImage);
    type.Field("skipButtonCanvasGroup", &StorySkipButton::skipButtonCanvasGroup).Required();
    type.Action("Hide", &StorySkipButton::Hide);
}

void StorySkipButton::Init(engine::Callback<> action) { onComplete = action; }

void StorySkipButton::Show() {
    isShow = true;
    skipButtonCanvasGroup->Show(kFadeSeconds);
}

void StorySkipButton::Show(engine::Callback<> action) {
    onComplete = action;
    Show();
}

void StorySkipButton::Hide() {
    // A finger still resting on the button when it hides no longer counts; it must press anew
    // after the next Show.
    isDown = false;
    isShow = false;
    if (fillImage) fillImage->fillAmount = 0;
    skipButtonCanvasGroup->Hide({}, kFadeSeconds, 0);
}

float StorySkipButton::Fill() const { return fillImage ? fillImage->fillAmount : 0; }

void StorySkipButton::WhenPointerDown(const engine::PointerEvent&) {
    completeTime = COMPLETE_TIME;
    isDown = true;
}

void StorySkipButton::WhenPointerUp(const engine::PointerEvent&) { isDown = false; }

void StorySkipButton::EveryFrame() {
    if (!isShow) return;
    if (!isDown) {
        if (fillImage) fillImage->fillAmount = 0;
        return;
    }
    completeTime -= engine::Time::Delta();
    // The factor is one over COMPLETE_TIME and must change with it: after half a second, (2 - 1.5)
    // * 0.5 fills a quarter of the ring.
    if (fillImage) fillImage->fillAmount = (COMPLETE_TIME - completeTime) * 0.5f;
    if (completeTime > 0) return;
    // Hidden before the skip runs, so a skip that shows the button again for the next part is not undone.
    isShow = false;
    // Copied first, since the action may store its own successor through Show while it runs.
    const engine::Callback<> action = onComplete;
    Hide();
    if (action) action();
}

void MainSkipButton::Describe(engine::Type<MainSkipButton>& type) {
    type.Field("skipButton", &MainSkipButton::skipButton).Required();
}

void MainSkipButton::WhenCreated() {
    if (!MainRef()) MainRef() = *this;
}

MainSkipButton* MainSkipButton::Instance() {
    engine::Ref<MainSkipButton>& cached = MainRef();
    if (!cached)
        if (MainSkipButton* found = engine::FindAny<MainSkipButton>(true)) cached = *found;
    return cached.Get();
}

void MainSkipButton::Reset() {
    // Frees the holder, not the button it points to; the next MainRef call makes an empty one.
    delete mainInstance;
    mainInstance = nullptr;
}

} // namespace game
