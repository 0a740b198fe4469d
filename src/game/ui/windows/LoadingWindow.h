// The loading screen that covers the start and every tracked scene load.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/ui/windows/WindowBase.h"

namespace engine {
class Image;
class RectTransform;
class SceneOperation;
class Text;
} // namespace engine

namespace game {

/// Its bar is a timed show, not the load's progress: it crawls to full over 20 s, and a tracked load pushes it to
/// full every 3 s until the load is done and the minimum refills have passed. The bar is laid out empty at
/// x = -width; its text is the percentage.
class LoadingWindow final : public WindowBase {
public:
    static void Describe(engine::Type<LoadingWindow>& type);

    static constexpr float BarLoadingTime = 20;
    static constexpr float kRefillSeconds = 1;
    static constexpr float kRefillPause = 2;
    static constexpr float kIconPulseSeconds = 0.6f;

    /// Tracks `operation` on the registered loading window and keeps it up at least `minimumCycles` refills
    /// (3 s each); nothing when the interface has no loading window.
    static void OpenWindowData(engine::SceneOperation& operation, int minimumCycles = 1);

    void Initialization(WindowType type) override;
    void OpenWindow() override;
    void CloseWindow() override;

    /// Restarts the crawl from empty over `time` seconds; only an uninterrupted crawl ends the loading.
    void UpdateBar(float time = BarLoadingTime, bool needClose = false);
    /// Fills the bar from where it is over `time` seconds, dropping a running crawl.
    void UpdateWindowData(float time = kRefillSeconds);
    /// 0..100, as the text shows it.
    int Percent() const;

private:
    engine::Routine Track(engine::Ref<engine::SceneOperation> operation, int minimumCycles);
    void MoveBar(float time, engine::Callback<> onComplete);
    void ShowPercent();
    void OnCrawlEnd(bool needClose);
    void PulseIcon();
    void StopIcon();

    engine::Ref<engine::Text> barText;
    engine::Ref<engine::RectTransform> barImage;
    engine::Ref<engine::Image> iconAnimImage;
    engine::Vec2 backStartPos{0};
    engine::RoutineId tracking;
};

} // namespace game
