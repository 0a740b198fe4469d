// The toast service: bubbles beside a point, and banners shown one at a time from a queue.
#pragma once

#include <string>

#include "engine/base/Math.h"

namespace game {

class GameNotificationPanel;

/// Static; finds the interface's panel on first use (again once it is gone) and does nothing without one.
class GameNotifications {
public:
    static constexpr float kDefaultSeconds = 4;

    /// A bubble at a canvas point.
    static void Show(engine::Vec2 position, const std::string& text, float delay = kDefaultSeconds);
    /// A bubble that answers a window, clear of the window's canvas rectangle.
    static void ShowClearOf(engine::Vec2 areaMin, engine::Vec2 areaMax, const std::string& text,
                            float delay = kDefaultSeconds);
    /// A banner; while another shows, or while a window, the night or a tutorial covers the screen, it waits its
    /// turn, and
    /// a text already waiting is not queued twice.
    static void Show(const std::string& text, float delay = kDefaultSeconds);
    /// The banner's completion: the next waiting one comes on, unless the screen is covered.
    static void CheckNextNotification();
    /// The first waiting banner, when none shows; the panel calls it each frame the screen is clear.
    static void ShowWaiting();
    /// A tutorial's tips hold the banners back while they are on screen, as a window does: the one showing fades
    /// and the rest wait. Each holder lets go for itself.
    static void HoldBanners(const void* holder, bool hold);
    static bool AreBannersHeld();
    /// The world is left: the lines it queued and the one on screen belong to it, so they go at once.
    static void ForgetWorldLines();
    /// Texts waiting behind the banner on screen; for tests.
    static int WaitingCount();
    /// Forgets the queue and the panel; for tests.
    static void Reset();
};

} // namespace game
