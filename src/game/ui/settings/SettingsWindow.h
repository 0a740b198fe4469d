// The settings: music and sound volumes, vibration, the picture quality, the version and the two legal pages.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "game/ui/windows/WindowBase.h"

namespace engine {
class Button;
class Text;
class Toggle;
} // namespace engine

namespace game {

class LeftRightButtonsComponent;
class SliderComponent;

/// Everything it changes is applied at once; the sound service and the quality settings save it.
class SettingsWindow final : public WindowBase {
public:
    static void Describe(engine::Type<SettingsWindow>& type);

    static constexpr float kWindowSoundVolume = 0.7f;

    void Initialization(WindowType type) override;
    void OpenWindow() override;
    void CloseWindow() override;

    void OnMusicSliderSwitch(float value);
    void OnSoundsSliderSwitch(float value);
    void OnVibrationClick(bool on);
    /// Whether the stick is drawn under the finger; saved with the stick's own record.
    void OnShowJoystickToggleClick(bool on);
    void OnGraphicsSliderSwitch(int number);
    void ShowQualityName(int number);
    /// Silences the music, or brings it back at full volume; the speaker beside the slider.
    void OnMusicIconClick();
    void OnSoundIconClick();

protected:
    void WhenDestroyed() override;

private:
    void OnBackTap();
    void OnPrivacyPolicyButtonClick();
    void OnTermsOfServicesButtonClick();
    /// A silenced speaker goes dark.
    static void ShowSwitchedOn(engine::Button* icon, bool on);

    engine::Ref<SliderComponent> musicSliderComponent;
    engine::Ref<SliderComponent> soundsSliderComponent;
    engine::Ref<engine::Toggle> vibrationToggle;
    engine::Ref<engine::Button> backTapCloseButton;
    engine::Ref<engine::Toggle> showJoystickToggle;
    engine::Ref<engine::Text> graphicsVariantText;
    engine::Ref<LeftRightButtonsComponent> graphicsButtonsComponent;
    engine::Ref<engine::Text> versionText;
    engine::Ref<engine::Button> privacyPolicyButton;
    engine::Ref<engine::Button> termsOfServiceButton;
    engine::Ref<engine::Button> musicIconButton;
    engine::Ref<engine::Button> soundIconButton;
    /// Web pages; empty until the game has them. Only http and https addresses are ever opened.
    std::string privacyPolicyAddress;
    std::string termsOfServiceAddress;
};

} // namespace game
