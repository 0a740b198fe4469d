// The rage meter on the HUD: fills with the charge, glows and counts down while rage lasts.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
class Transform;
} // namespace engine

namespace game {

class ShowableComponent;

/// Hears the rage statics only, so it works whether or not the hero exists yet.
class PlayerRageModePanel final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerRageModePanel>& type);

    static constexpr float kFillSeconds = 0.1f;
    static constexpr float kPumpScale = 1.05f;
    static constexpr float kPumpUpSeconds = 0.3f;
    static constexpr float kPumpDownSeconds = 0.15f;
    static constexpr float kTintSeconds = 0.1f;
    static constexpr float kGlowSeconds = 1;
    static constexpr float kCountdownFade = 0.25f;

    engine::Ref<engine::CanvasGroup> energyFullImage;
    engine::Ref<engine::Transform> energyBackTr;
    engine::Ref<ShowableComponent> timerShowable;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Image> iconImage;

    /// The fill the meter shows now or is easing to, 0 to 1.
    float Fill() const { return fill; }

private:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDestroyed() override;
    void OnChargeUpdate(int charge);
    void OnRageStart();
    void OnRageStop();
    void ResetToDefault();
    void ShowCharge();
    void SetFill(float value);
    void Pump();
    engine::Routine Countdown();

    engine::Vec3 startScale{1};
    float timer = 0;
    float fill = 0;
    bool started = false;
};

} // namespace game
