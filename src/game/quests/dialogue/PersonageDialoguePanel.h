// A speech bubble in the world: a rounded back that sizes itself to its text, a tail under it pointing at the
// speaker, and the text, fading in and out together and following whoever speaks.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/render/Draw2D.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class CanvasGroup;
class Image;
class Text;
class Transform;
template <class T>
class Type;
} // namespace engine

namespace game {

/// Needs a world-space canvas with a CanvasGroup on its object; the back, tail and text are its children, laid out
/// in metres. It faces the camera that draws it. With `isMainPersonageDialoguePanel` it is the hero's own bubble,
/// which the dialogue manager fills.
class PersonageDialoguePanel final : public engine::Component {
public:
    static void Describe(engine::Type<PersonageDialoguePanel>& type);

    /// Seconds of the fades started by ShowWithAnimation and HideWithAnimation.
    static constexpr float kFadeSeconds = 1.0f;
    /// The text's box before it grows: metres wide and tall.
    static constexpr float kTextWidth = 1.75f;
    static constexpr float kTextHeight = 1.2f;
    /// Text taller than this makes the box wider instead, so long lines stay a few rows.
    static constexpr float kWidenAbove = 0.2f;
    /// Room round the text inside the back, metres.
    static constexpr float kBackPaddingHeight = 0.3f;
    static constexpr float kBackPaddingWidth = 0.25f;
    /// How far the tail reaches below the back, metres.
    static constexpr float kTailHeight = 0.18f;
    /// Screen pixels, as a share of the screen's width, that the bubble keeps from the screen's sides and from the
    /// HUD's panels.
    static constexpr float kScreenMarginShare = 0.02f;
    /// The farthest the bubble is let from over its speaker to clear a panel or the speaker himself, and the step
    /// of the places it tries, as shares of the screen's width.
    static constexpr float kMostMovedShare = 0.75f;
    static constexpr float kSearchStepShare = 0.025f;
    /// What a place under the speaker's feet costs over one beside or above him, as a share of the farthest move.
    static constexpr float kBelowCostShare = 0.3f;
    /// The widest the bubble is drawn, as a share of the screen's width.
    static constexpr float kWidestShare = 0.6f;
    /// Half the width, metres, of the figure that the bubble keeps off.
    static constexpr float kSpeakerHalfWidth = 0.4f;

    /// Least and greatest height of the back, metres.
    engine::Vec2 minMaxBackHeight{1.0f, 1.45f};
    bool isMainPersonageDialoguePanel = false;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> back;
    engine::Ref<engine::Image> arrow;
    /// What the bubble follows; it stays where it is without one.
    engine::Ref<engine::Transform> target;
    /// Metres added to the target's position.
    engine::Vec3 offset{0, 2.3f, 0};

    void SetTarget(engine::Transform* transform);
    /// Sets the text, lays the bubble out and fades it in from clear.
    void ShowWithAnimation(const std::string& line);
    void HideWithAnimation(float seconds = kFadeSeconds);
    /// At once, keeping the text.
    void Show();
    void Hide();
    /// Fades everything to clear or opaque; `isAnimationNow` holds until the fade ends.
    void FadeAnimation(bool show, float seconds);

    bool IsShowNow() const { return isShowNow; }
    bool IsAnimationNow() const { return isAnimationNow; }
    /// The back's height after the last layout, metres.
    float BackHeight() const { return backHeight; }
    /// The text's box width after the last layout, metres.
    float TextWidth() const { return textWidth; }
    const std::string& Line() const;
    /// Lays the bubble out for its text now; normally a frame after the text is set.
    void SetPositions();
    /// The least move, in screen pixels, that keeps `bubble` whole on a screen of that size, off `speaker` and
    /// out of every panel, a place under his feet counting as farther; with no such place near, the move that keeps
    /// it whole on the screen above the speaker.
    static engine::Vec2 ClearShift(const engine::PixelRect& bubble, const engine::PixelRect& speaker,
                                   const std::vector<engine::PixelRect>& panels, engine::Vec2 screen);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void AfterFrame() override;
    engine::Routine LayoutNextFrame();
    engine::CanvasGroup* Group() const;
    void Follow();
    void KeepInView(const engine::Camera& camera);
    float MetresPerUnit() const;

    bool isShowNow = false;
    bool isAnimationNow = false;
    float backHeight = 1.0f;
    float textWidth = kTextWidth;
};

} // namespace game
