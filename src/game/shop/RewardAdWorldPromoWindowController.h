// The one world promo window of a scene: it floats above whatever the hero walked up to and offers what it gives.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/render/Draw2D.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
} // namespace engine

namespace game {

class RewardAdWorldPromoWindow;
enum class WindowType;
class ShowableComponent;
struct Cost;

/// Openers fill it (content, then buttons), then OpenWindowData at their own position, and close it when the hero
/// leaves. The window knows nothing of its openers; each button runs the opener's action and closes it. Shown, it
/// is drawn over the HUD and everything else in the world or on the interface's canvas. It is
/// one window at a time with the interface's windows: opened while one of those is up, or when one comes up over
/// it, it waits hidden and comes back once the last of them has closed, unless its opener closed it meanwhile.
class RewardAdWorldPromoWindowController final : public engine::Component {
public:
    static void Describe(engine::Type<RewardAdWorldPromoWindowController>& type);

    /// The scene's controller, found by type on first use and again once the cached one is gone; null when the
    /// loaded scenes have none.
    static RewardAdWorldPromoWindowController* Instance();
    /// Closes the scene's window, when there is one.
    static void CloseCurrent();

    void UpdateContent(const std::string& title, const std::string& description, const std::string& sprite, int count);
    void UpdateContent(const std::string& title, const engine::OrderedMap<int, int>& rewards);
    void UpdateRewardButton(engine::Callback<> onCompleteWatchReward, const std::string& adPlacement,
                            const std::string& iconSprite, const std::string& buttonTitle, bool oneButton);
    void UpdateFreeButton(engine::Callback<> onFreeButtonClick, const std::string& freeButtonTitle);
    void UpdateDescriptionButton(const std::string& buttonTitle);
    void UpdatePurchaseButton(engine::Callback<> onPurchaseButtonClick, const Cost& cost);

    /// Moves the window to `position` + `offset` (world metres) and opens it.
    void OpenWindowData(engine::Vec3 position);
    /// Turns to the camera and fades in.
    void OpenWindow();
    /// Fades out and clears the window, so the next opener starts from nothing.
    void CloseWindow();
    void Show();
    void Hide();
    bool IsWindowOpen() const;
    /// Opened, but held back behind an interface window.
    bool IsWaiting() const { return waiting; }

    /// Keeps the window's face toward the camera while it is open.
    bool alwaysLookAtCamera = true;
    engine::Ref<ShowableComponent> showable;
    engine::Ref<RewardAdWorldPromoWindow> window;
    engine::Vec3 offset{0, 3, 0};
    /// The part of the view the open window keeps to, 0..1 from the bottom left: under the counters and the quest
    /// card, and above the lower third where the thumb rests on the stick. Within it the window keeps out from
    /// under the interface's shown panels (the button columns, the timed offers); where it is taller than the
    /// part, its foot with the buttons stays in.
    engine::Vec2 keepInsideMin{0.02f, 0.4f};
    engine::Vec2 keepInsideMax{0.98f, 0.77f};

    /// Where a window at `window` (pixels) stands: the share of its size it is drawn at, no less than
    /// `smallest`, and how far it moves. It keeps its size where it can stand inside `kept` clear of every one of
    /// `panels`; else it takes the largest size that can, a little smaller each step; with none, its own size,
    /// slid as far out from under them as it goes.
    struct Placement {
        float scale = 1;
        engine::Vec2 shift{0};
    };
    static Placement PlaceClear(const engine::PixelRect& window, const engine::PixelRect& kept,
                                const std::vector<engine::PixelRect>& panels, float smallest = kSmallestShare);
    /// The smallest share of its size a window is drawn at to stand clear of the HUD: its texts still read there.
    static constexpr float kSmallestShare = 0.6f;
    /// The share of the view's width a window seen from far off grows to, so that its counts read on a phone.
    static constexpr float kReadableShare = 0.55f;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void AfterFrame() override;
    void FaceCamera();
    /// Puts the window's canvas just after the interface's, so that it is drawn over the HUD and tapped first.
    void DrawAboveInterface();
    /// Shrinks the window to the room between the button columns where it is wider, then slides it across the
    /// view, from where it was opened, into that room and out from under the interface's panels.
    void KeepInView();
    void OnOtherWindowOpened(WindowType type);
    void OnOtherWindowClosed(WindowType type);

    bool lookingAtCamera = false;
    bool waiting = false;
    engine::Vec3 anchor{0};
    bool anchored = false;
    float restScale = 1;
};

} // namespace game
