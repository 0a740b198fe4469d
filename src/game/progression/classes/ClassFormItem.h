// The HUD's form button: the class icon, the form's time, and the tap that turns the hero into his class's form.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace game {

class EnergyItem;
class Health;
class PlayGlowItemComponent;
class PlayerClassEnergy;
class ShowableComponent;

/// Covered while the class system is locked. Each world's hero is taken anew, while the tap and every
/// subscription stay attached exactly once, so one tap always acts once.
class ClassFormItem final : public engine::Component {
public:
    static void Describe(engine::Type<ClassFormItem>& type);

    /// Seconds after switching the form on during which taps do nothing.
    static constexpr float ClassFormCooldown = 1.0f;
    static constexpr float kCoverSeconds = 0.1f;

    /// The tap.
    void OnClick();
    bool IsUnlocked() const { return unlocked; }
    bool IsCooldown() const { return isCoodlwon; }

    engine::Ref<engine::Button> activateFormButton;
    engine::Ref<EnergyItem> energyItem;
    engine::Ref<engine::Text> timeText;
    engine::Ref<ShowableComponent> timeShowable;
    engine::Ref<engine::CanvasGroup> fadeImage;
    engine::Ref<engine::Image> classImage;
    /// A radial fill that shows the charge; optional.
    engine::Ref<engine::Image> chargeImage;
    /// Pulses round the button from the kill that fills the energy until the form is taken; optional.
    engine::Ref<PlayGlowItemComponent> readyGlow;

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void SetUp();
    void Unlock();
    void ShowClassIcon();
    void OnDurationUpdate(float seconds);
    void OnFormTimeOut();
    void OnEnergyUpdate(float energy);
    void OnFormCharged();
    void Cover(float alpha);
    void Listen(PlayerClassEnergy* energy);
    void Unlisten();

    engine::Ref<PlayerClassEnergy> playerClassEnergy;
    engine::Ref<Health> playerHealth;
    bool unlocked = false;
    bool isCoodlwon = false;
    int cooldownCall = 0;
};

} // namespace game
