/*
 * Darkens the screen, runs the queued actions while it is black, then clears it. The queue and the
 * fade flag are shared state outside the component, so a request can be taken even when no
 * instance exists. The first request starts the darkening, requests made meanwhile add to the
 * queue, and the tween's completion or the component's destruction empties it.
 */
#include "game/ui/presentation/FadeAction.h"

#include <vector>

#include "engine/base/Guarded.h"
#include "engine/reflect/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/time/PauseManager.h"

namespace game {

ENGINE_REGISTER(FadeAction);

namespace {

constexpr float kDarkenSeconds = 0.3f;
constexpr float kClearSeconds = 0.2f;

struct State {
    engine::Ref<FadeAction> instance;
    std::vector<engine::Callback<>> onEndActions;
    bool isFadeNow = false;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State;
    return *state;
}

// The queue is moved to a local first, because an action that calls Fade pushes to the shared
// vector and would otherwise invalidate this loop.
void RunQueued() {
    // An action may start another fade; it gets a queue of its own.
    std::vector<engine::Callback<>> actions = std::move(S().onEndActions);
    S().onEndActions.clear();
    for (const engine::Callback<>& action : actions) engine::Guarded("screen fade action", [&] { action(); });
}

} // namespace

void FadeAction::Describe(engine::Type<FadeAction>& type) { type.Field("fadeImage", &FadeAction::fadeImage); }

void FadeAction::WhenCreated() { S().instance = this; }

bool FadeAction::IsFadeNow() { return S().isFadeNow; }

void FadeAction::Fade(engine::Callback<> onComplete, bool withPause) {
    State& s = S();
    s.onEndActions.push_back(std::move(onComplete));
    // A joining request leaves the running fade as it is, so its `withPause` has no effect.
    if (s.isFadeNow) return;
    FadeAction* fade = s.instance.Get();
    if (!fade || !fade->fadeImage) {
        RunQueued();
        return;
    }
    fade->Begin(withPause);
}

void FadeAction::Begin(bool withPause) {
    S().isFadeNow = true;
    fading = true;
    // Remembers whether this fade did the pausing. If the game was already paused, AtBlack leaves
    // it paused for whoever paused it.
    pausedHere = withPause && !PauseManager::IsPause();
    if (pausedHere) PauseManager::Pause();
    engine::Image& image = *fadeImage;
    // The flag drops before the screen has cleared, so a new fade can begin during the old
    // clearing; that tween must go or it would pull the alpha down against this one.
    engine::tween::Kill(image);
    image.color = engine::Color{0, 0, 0, 0};
    engine::tween::Alpha(image, &engine::Image::color, 1.0f, kDarkenSeconds)
        .Ease(engine::Easing::Linear)
        .SetRealTime()
        .OnComplete({this, &FadeAction::AtBlack});
}

void FadeAction::WhenDestroyed() {
    // `fading` is true during the darkening alone, so destruction while the screen clears does not
    // run the actions again.
    if (fading) AtBlack();
}

void FadeAction::AtBlack() {
    fading = false;
    if (pausedHere) PauseManager::Unpause();
    pausedHere = false;
    RunQueued();
    S().isFadeNow = false;
    if (engine::Image* image = fadeImage.Get())
        engine::tween::Alpha(*image, &engine::Image::color, 0.0f, kClearSeconds)
            .Ease(engine::Easing::Linear)
            .SetRealTime();
}

} // namespace game
