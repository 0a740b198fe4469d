/*
 * Runs a loading bar on timed tweens beside a routine that watches a scene load. Opening the
 * window starts the long crawl and the icon's pulse; Track then replaces the crawl with short
 * refills until the operation is done, and closes the window. Every tween of the bar goes through
 * MoveBar, which drops the one before it, so a single tween drives the bar at a time.
 * Initialization must run first, as it records the empty position the crawl starts from.
 */
#include "game/ui/windows/LoadingWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Type.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/boot/GameManager.h"

namespace game {

ENGINE_REGISTER(LoadingWindow);

void LoadingWindow::Describe(engine::Type<LoadingWindow>& type) {
    type.Base<WindowBase>();
    type.Field("barText", &LoadingWindow::barText);
    type.Field("barImage", &LoadingWindow::barImage).Required();
    type.Field("iconAnimImage", &LoadingWindow::iconAnimImage);
}

void LoadingWindow::OpenWindowData(engine::SceneOperation& operation, int minimumCycles) {
    LoadingWindow* window = WindowManager::GetWindow<LoadingWindow>(WindowType::LoadingWindow);
    if (!window) return;
    // A new load takes over from the one being tracked; otherwise the older routine would go on
    // refilling and close the window at its own end.
    window->StopRoutine(window->tracking);
    window->tracking =
        window->StartRoutine(window->Track(engine::Ref<engine::SceneOperation>(operation), minimumCycles));
}

void LoadingWindow::Initialization(WindowType type) {
    // A second run could record a bar already moved as its empty position.
    if (IsInitialized()) return;
    WindowBase::Initialization(type);
    if (barImage) backStartPos = barImage->anchoredPosition;
}

void LoadingWindow::OpenWindow() {
    ShowImmediately();
    UpdateBar(BarLoadingTime, false);
    PulseIcon();
}

void LoadingWindow::CloseWindow() { Hide(); }

int LoadingWindow::Percent() const {
    if (!barImage || barImage->sizeDelta.x <= 0) return 0;
    // The x offset runs from -width to 0: at a width of 400, x = -100 gives -25 + 100 = 75.
    const float percent = barImage->anchoredPosition.x * 100.0f / barImage->sizeDelta.x + 100.0f;
    return std::clamp(int(std::trunc(percent)), 0, 100);
}

void LoadingWindow::ShowPercent() {
    if (barText) barText->SetText(std::to_string(Percent()) + "%");
}

// The callers check `barImage` first, since it is dereferenced here.
void LoadingWindow::MoveBar(float time, engine::Callback<> onComplete) {
    engine::RectTransform& bar = *barImage;
    engine::tween::Kill(bar);
    engine::tween::To<float>(
        bar, [&bar] { return bar.anchoredPosition.x; }, [&bar](float x) { bar.anchoredPosition.x = x; }, 0.0f, time)
        .Ease(engine::Easing::Linear)
        .SetRealTime()
        .OnUpdate({this, &LoadingWindow::ShowPercent})
        .OnComplete(std::move(onComplete));
}

void LoadingWindow::UpdateBar(float time, bool needClose) {
    if (!barImage) return;
    engine::tween::Kill(*barImage);
    barImage->anchoredPosition = backStartPos;
    ShowPercent();
    MoveBar(time, {this, [this, needClose] { OnCrawlEnd(needClose); }});
}

void LoadingWindow::OnCrawlEnd(bool needClose) {
    GameManager::OnEndLoadingGame();
    StopIcon();
    if (needClose) WindowManager::CloseWindow(*this);
}

void LoadingWindow::UpdateWindowData(float time) {
    if (!barImage) return;
    // Unlike the crawl, a finished refill does not report the end of loading to GameManager.
    MoveBar(time, {this, &LoadingWindow::StopIcon});
}

void LoadingWindow::PulseIcon() {
    if (!iconAnimImage) return;
    engine::tween::Kill(*iconAnimImage);
    // Loops without end, so StopIcon or a new pulse has to kill it.
    engine::tween::Alpha(*iconAnimImage, &engine::Image::color, 1.0f, kIconPulseSeconds)
        .Ease(engine::Easing::Linear)
        .Loops(-1, engine::tween::LoopType::Yoyo);
}

void LoadingWindow::StopIcon() {
    if (iconAnimImage) engine::tween::Kill(*iconAnimImage);
}

engine::Routine LoadingWindow::Track(engine::Ref<engine::SceneOperation> operation, int minimumCycles) {
    int left = minimumCycles;
    if (!WindowManager::IsWindowOpen(WindowType::LoadingWindow)) WindowManager::OpenWindow(WindowType::LoadingWindow);
    // An operation that is gone has long finished.
    while (left > 0 || (operation && !operation->IsDone())) {
        --left;
        co_await engine::Seconds(kRefillSeconds);
        UpdateWindowData(kRefillSeconds);
        // The refill takes the first second of this pause, so the bar stands full for about one
        // second before the loop goes on.
        co_await engine::Seconds(kRefillPause);
    }
    WindowManager::CloseWindow(WindowType::LoadingWindow);
}

} // namespace game
