// Where the interface's short messages appear: a bubble beside a point, and a banner that slides in from the side.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/render/Draw2D.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

class ShowableComponent;

/// The height (canvas units) of the middle of a note of half size `half` that answers a window (`area`): above the
/// window, else below it, whichever stands on the screen clear of the interface's `panels` (the quest card, the
/// counters); with neither clear, the one that covers the least of them. With room on neither side, as high as it
/// goes over the window.
float NoteHeightClearOf(engine::PixelRect area, engine::Vec2 half, engine::Vec2 screen,
                        std::span<const engine::PixelRect> panels);

/// The height (canvas units) of the middle of the banner `banner`: where it stands, while it covers none of the
/// `figures` (the hero); otherwise at the nearest height clear of the figures and the `panels`, and with none
/// above or below the figures it covers, as NoteHeightClearOf places a note.
float BannerHeightClearOf(engine::PixelRect banner, std::span<const engine::PixelRect> figures, engine::Vec2 screen,
                          std::span<const engine::PixelRect> panels);

/// One in the interface. Bubble and banner share the panel's outer fade, which goes `delay` seconds after the
/// latest request of either kind. Positions are canvas units from the bottom left. While a window is open or the
/// night covers the screen the banner is held out of sight, and the service keeps new banners waiting; the
/// bubble, which carries a window's own notes, shows over anything.
class GameNotificationPanel final : public engine::Component {
public:
    static void Describe(engine::Type<GameNotificationPanel>& type);

    /// The banner's place across the screen (from the right edge), and how far it drifts as it comes and goes:
    /// little enough that it never reaches the edge.
    static constexpr float kBannerInX = -535;
    static constexpr float kBannerDrift = 60;
    /// How fast (canvas units a second) the banner steps aside for the hero.
    static constexpr float kBannerStepSpeed = 2400;
    /// How fast the held banner fades out of sight and back.
    static constexpr float kHoldFadeSeconds = 0.15f;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kBubbleWidth = 400;
    static constexpr float kBubbleLineHeight = 120;
    static constexpr int kBubbleCharactersPerLine = 9;

    /// A bubble at `position` for `delay` seconds; a second bubble replaces the first and restarts its time.
    void Show(engine::Vec2 position, const std::string& text, float delay = 2);
    /// The banner for `delay` seconds; `onComplete` once it has slid away.
    void Show(const std::string& text, float delay = 4, engine::Callback<> onComplete = {});
    /// A bubble that answers a window, kept clear of it (`area`, canvas units) and of the HUD's panels, as
    /// NoteHeightClearOf places it.
    void ShowClearOf(engine::Vec2 areaMin, engine::Vec2 areaMax, const std::string& text, float delay);
    /// Takes the bubble and the banner off the screen with no slide; the banner's completion is not called.
    void HideAtOnce();
    /// `position` kept on screen and moved off the point so the bubble does not cover it.
    engine::Vec2 SelectPosition(engine::Vec2 position) const;
    /// Whether something covers the screen that a banner must not lie over.
    static bool IsScreenCovered();

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void EveryFrame() override;

private:
    engine::Vec2 CanvasSize() const;
    /// Keeps the banner off the hero: straight to its place with `snap`, else stepping there.
    void PlaceBanner(bool snap);

    engine::Ref<ShowableComponent> showable;
    engine::Ref<ShowableComponent> staticShowable;
    engine::Ref<ShowableComponent> dynamicShowable;
    engine::Ref<engine::Text> notificationText;
    engine::Ref<engine::Text> staticNotificationText;
    engine::Ref<engine::RectTransform> backImage;
    engine::Ref<engine::RectTransform> staticBackImage;
    /// Around the banner; faded to nothing while the screen is covered. May be left empty.
    engine::Ref<engine::CanvasGroup> bannerHold;
    float yOffset = 150;
    /// The banner's own height, where it stands while it covers nobody.
    std::optional<float> bannerRestY;
};

} // namespace game
