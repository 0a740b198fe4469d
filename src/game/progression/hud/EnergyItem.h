// The class form's energy on the combat HUD: a count and a bar that pump on every change and glow when full.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
class Image;
class Text;
class CanvasGroup;
class Transform;
} // namespace engine

namespace game {

class PlayerClassEnergy;
class ShowableComponent;

/// Driven by the spells panel, which initialises and shows it once the world is up; it follows the energy only once
/// the class system works.
class EnergyItem final : public engine::Component {
public:
    static void Describe(engine::Type<EnergyItem>& type);

    static constexpr float kFillSeconds = 0.1f;
    static constexpr float kPumpScale = 1.05f;
    static constexpr float kPumpUpSeconds = 0.3f;
    static constexpr float kPumpDownSeconds = 0.15f;
    static constexpr float kGlowSeconds = 1.0f;
    static constexpr float kFlashInSeconds = 0.3f;
    static constexpr float kFlashHoldSeconds = 0.1f;
    static constexpr float kFlashOutSeconds = 0.15f;
    static constexpr float kToastRise = 140;

    /// Follows `energy` from now on, dropping any earlier one, and refreshes at once.
    void Init(PlayerClassEnergy& energy);
    void OnPlayerClassWork();
    /// The count rounds up and, like the bar, stops at the form's price.
    void OnClassEnergyUpdate(float changeCount);
    void PlayPumpAnim();
    void PlayGlowAnim();
    /// The flash and a toast that says how energy is earned.
    void PlayNotEnoughEnergyAnim();
    void Show();
    void Hide();

    engine::Ref<ShowableComponent> showable;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Image> countEnergyFillImage;
    engine::Ref<engine::Transform> energyBackTr;
    engine::Ref<engine::CanvasGroup> enoughEnergyImage;
    engine::Ref<engine::CanvasGroup> energyFullImage;

protected:
    void WhenDestroyed() override;

private:
    void Unfollow();

    engine::Ref<PlayerClassEnergy> personageEnergy;
    engine::Vec3 startScale{1};
    bool following = false;
};

} // namespace game
