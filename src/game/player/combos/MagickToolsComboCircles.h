// The magic tools' timing game in the world: a ring shrinks onto another above the mined node; tap as they meet.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"
#include "game/player/combos/ComboCounter.h"

namespace engine {
class Object;
class SpriteRenderer;
class WorldText;
} // namespace engine

namespace game {

class MagickTools;
class PlayerController;

/// The same game as the bar's with its own pace: fifteen seconds a count and a tenth of speed a point, a pause of
/// randomDelay between two cycles, and a burst at every tool for each point won. A ring that passes unanswered is
/// only a miss, not a lost point.
class MagickToolsComboCircles final : public engine::Component {
public:
    static void Describe(engine::Type<MagickToolsComboCircles>& type);

    static constexpr float SPEED_BY_COMBO = 0.1f;
    static constexpr float COMBO_TIME = 15;
    /// How near the rings' scales count as met.
    static constexpr float kWindow = 0.02f;
    /// Scale a second the outer ring loses, and what each point adds.
    static constexpr float kShrink = 0.1f;
    static constexpr float kShrinkByCombo = 0.01f;
    /// Metres above the node.
    static constexpr float kLift = 1;
    /// Seconds a point's burst lasts.
    static constexpr float kBoostSeconds = 2;
    static constexpr engine::Color kOnTargetTint{1, 235.0f / 255, 4.0f / 255, 1};

    engine::Ref<engine::SpriteRenderer> circle1;
    engine::Ref<engine::SpriteRenderer> circle2;
    /// Their scales, read from the rings when the game is created.
    float circle1Size = 0.07f;
    float circle2Size = 0.18f;
    /// Least and greatest pause between two cycles, seconds.
    engine::Vec2 randomDelay{3, 10};
    engine::Ref<engine::Object> container;
    /// Above the rings, in the world.
    engine::Ref<engine::WorldText> comboCountText;
    engine::Ref<engine::Object> comboTextContainer;
    /// A pie of the time left.
    engine::Ref<engine::SpriteRenderer> comboDurationImage;
    engine::TemplateRef boostParticle;

    /// One frame: `pressed` and `released` are this frame's primary touch going down and up.
    void Step(float seconds, bool pressed, bool released);
    void AddComboPoint();
    void RemoveComboPoint();
    void Initialize();

    int ComboCount() const { return counter.Count(); }
    bool IsMaxComboMode() const { return counter.IsMaxComboMode(); }
    bool IsShown() const { return isUiNow; }
    float CurrentDelay() const { return currentDelay; }
    float OuterScale() const;

private:
    void WhenCreated() override;
    void EveryFrame() override;
    void WhenDestroyed() override;
    void ShowCycle();
    void HideCycle();
    void ResetOuter();
    bool OnTarget() const;
    void ApplyToTools(float speed);

    ComboCounter counter{{SPEED_BY_COMBO, COMBO_TIME, ComboCounter::kAddBase}};
    engine::Ref<MagickTools> magickTools;
    engine::Ref<PlayerController> playerController;
    engine::Color defaultColor{0, 0.8f, 0, 1};
    float currentDelay = 0;
    bool isUiNow = false;
    bool isClickNow = false;
    bool isInitialized = false;
};

} // namespace game
