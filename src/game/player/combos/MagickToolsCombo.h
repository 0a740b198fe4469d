// The magic tools' timing game: tap while the sliding bar crosses its mark and the tools chop faster.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/player/combos/ComboCounter.h"

namespace engine {
class Image;
class Object;
class Slider;
class Text;
} // namespace engine

namespace game {

class MagickTools;
class PlayerController;

/// A HUD panel shown while the tools work. Every hit adds a point (faster tools, other colours at 5, 10 and 15),
/// a miss or seven quiet seconds take one away, and the twentieth point starts thirty seconds of the top speed.
/// A touch that drives the stick is never a tap.
class MagickToolsCombo final : public engine::Component {
public:
    static void Describe(engine::Type<MagickToolsCombo>& type);

    /// Tool speed per point.
    static constexpr float SPEED_BY_COMBO = 0.06f;
    static constexpr int MAX_COMBO = ComboCounter::MAX_COMBO;
    /// Seconds a count lasts before one point goes.
    static constexpr float COMBO_TIME = 7;
    static constexpr float MAX_COMBO_TIME = ComboCounter::MAX_COMBO_TIME;
    /// Speed after a point is lost, from no points; a point is added to 0.7, below the tools' starting 1.
    static constexpr float kFallbackSpeed = 1.0f;
    /// Bar lengths a second, and what each point adds.
    static constexpr float kBarSpeed = 0.5f;
    static constexpr float kBarSpeedByCombo = 0.1f;
    /// How near the mark counts as a hit.
    static constexpr float kWindow = 0.1f;
    static constexpr float kTargetMin = 0.15f;
    static constexpr float kTargetMax = 0.85f;
    static constexpr float kFlashAlpha = 0.5f;
    static constexpr float kFlashSeconds = 0.5f;
    static constexpr float kFlashBackSeconds = 0.2f;

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Slider> targetSlider;
    engine::Ref<engine::Object> container;
    engine::Ref<engine::Text> comboCountText;
    engine::Ref<engine::Object> comboTextContainer;
    engine::Ref<engine::Image> comboDurationImage;
    engine::Ref<engine::Image> sliderBack;
    engine::Color backDefaultColor{0.2f, 0.16f, 0.28f, 1};
    engine::Color backSuccessColor{0.37f, 0.81f, 0.31f, 1};
    engine::Color backFailColor{0.9f, 0.3f, 0.3f, 1};

    /// One frame of the game: `pressed` and `released` are this frame's primary touch going down and up.
    void Step(float seconds, bool pressed, bool released);
    void AddComboPoint();
    void RemoveComboPoint();
    /// The tools' colour for the current count.
    engine::Color GetColor() const;

    int ComboCount() const { return counter.Count(); }
    float ComboTime() const { return counter.Time(); }
    bool IsMaxComboMode() const { return counter.IsMaxComboMode(); }
    bool IsUiNow() const { return isUiNow; }
    bool IsInitialized() const { return isInitialized; }
    /// Also called when the world is ready; finds the hero's tools.
    void Initialize();

private:
    void WhenCreated() override;
    void EveryFrame() override;
    void WhenDestroyed() override;
    void ShowPanel();
    void HidePanel();
    void MoveBar(float seconds);
    bool OnTarget() const;
    void OnSuccess();
    void OnFail();
    void Flash(engine::Color color);
    void PlaceTarget();
    void ApplyToTools(float speed);

    engine::Ref<MagickTools> magickTools;
    engine::Ref<PlayerController> playerController;
    engine::Color defaultColor{0, 0.8f, 0.8f, 1};
    ComboCounter counter{{SPEED_BY_COMBO, COMBO_TIME, kFallbackSpeed}};
    float side = 1;
    bool isUiNow = false;
    bool isClickNow = false;
    bool isInitialized = false;
};

} // namespace game
