/*
 * Puts the stored sound, joystick and graphics state on the settings controls, then carries the
 * player's changes back to where they are kept. Initialization does the filling and hooks up the
 * handlers; from then on a handler takes the new value, writes it to the service that owns it and
 * brings the icon or label beside the control into line. The window holds no copy of the values
 * itself. Closing it raises the save event, and the two page buttons lead to OpenWebPageOrTell.
 * The controls are references that may be unset, so setup tests each before using it.
 */
#include "game/ui/settings/SettingsWindow.h"

#include "engine/platform/Platform.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/player/joystick/Joystick.h"
#include "game/ui/presentation/FadeAction.h"
#include "game/ui/settings/GraphicsSettings.h"
#include "game/ui/settings/WebPage.h"
#include "game/ui/showable/ButtonActive.h"
#include "game/ui/showable/LeftRightButtonsComponent.h"
#include "game/ui/showable/SliderComponent.h"
#include "game/ui/sound/SoundManager.h"

namespace game {
namespace {

// Indexed by the quality number that the arrows step through and ChangeGraphicsSettings takes, so
// the order matters: 0 shows "Low" and 2 shows "High".
constexpr const char* kQualityNames[] = {"Low", "Medium", "High"};

} // namespace

ENGINE_REGISTER(SettingsWindow);

void SettingsWindow::Describe(engine::Type<SettingsWindow>& type) {
    type.Base<WindowBase>();
    type.Field("musicSliderComponent", &SettingsWindow::musicSliderComponent).Required();
    type.Field("soundsSliderComponent", &SettingsWindow::soundsSliderComponent).Required();
    type.Field("vibrationToggle", &SettingsWindow::vibrationToggle);
    type.Field("showJoystickToggle", &SettingsWindow::showJoystickToggle);
    type.Field("backTapCloseButton", &SettingsWindow::backTapCloseButton);
    type.Field("graphicsVariantText", &SettingsWindow::graphicsVariantText);
    type.Field("graphicsButtonsComponent", &SettingsWindow::graphicsButtonsComponent).Required();
    type.Field("versionText", &SettingsWindow::versionText);
    type.Field("privacyPolicyButton", &SettingsWindow::privacyPolicyButton);
    type.Field("termsOfServiceButton", &SettingsWindow::termsOfServiceButton);
    type.Field("musicIconButton", &SettingsWindow::musicIconButton);
    type.Field("soundIconButton", &SettingsWindow::soundIconButton);
    type.Field("privacyPolicyAddress", &SettingsWindow::privacyPolicyAddress);
    type.Field("termsOfServiceAddress", &SettingsWindow::termsOfServiceAddress);
}

void SettingsWindow::Initialization(WindowType type) {
    // Without this a second call would add the handlers to the same controls again.
    if (IsInitialized()) return;
    WindowBase::Initialization(type);
    if (backTapCloseButton) backTapCloseButton->OnClick.Add({this, &SettingsWindow::OnBackTap});
    if (musicSliderComponent) {
        musicSliderComponent->GetSlider().OnValueChanged.Add({this, &SettingsWindow::OnMusicSliderSwitch});
        // Music that is switched off shows as 0 whatever its stored volume: at volume 0.6 with
        // music off, the slider stands at 0.
        musicSliderComponent->ChangeValue(SoundManager::MusicEnabled() ? SoundManager::MusicVolume() : 0.0f);
        ShowSwitchedOn(musicIconButton.Get(), SoundManager::MusicEnabled());
    }
    if (soundsSliderComponent) {
        soundsSliderComponent->GetSlider().OnValueChanged.Add({this, &SettingsWindow::OnSoundsSliderSwitch});
        soundsSliderComponent->ChangeValue(SoundManager::SoundEnabled() ? SoundManager::SoundVolume() : 0.0f);
        ShowSwitchedOn(soundIconButton.Get(), SoundManager::SoundEnabled());
    }
    if (vibrationToggle) {
        // The state goes in before the handler is added, so filling the toggle cannot write the
        // setting back.
        vibrationToggle->SetOn(SoundManager::VibrationEnabled(), false);
        vibrationToggle->OnValueChanged.Add({this, &SettingsWindow::OnVibrationClick});
    }
    if (showJoystickToggle) {
        showJoystickToggle->SetOn(Joystick::JoystickShow(), false);
        showJoystickToggle->OnValueChanged.Add({this, &SettingsWindow::OnShowJoystickToggleClick});
    }
    if (musicIconButton) musicIconButton->OnClick.Add({this, &SettingsWindow::OnMusicIconClick});
    if (soundIconButton) soundIconButton->OnClick.Add({this, &SettingsWindow::OnSoundIconClick});
    if (graphicsButtonsComponent) {
        // Both arrows share one handler because each passes the number already stepped to, not a
        // direction.
        graphicsButtonsComponent->Init({this, &SettingsWindow::OnGraphicsSliderSwitch},
                                       {this, &SettingsWindow::OnGraphicsSliderSwitch});
        const int current = int(GraphicsSettings::CurrentGraphicsSettingType());
        // The stored quality is applied directly here, without the fade that a tap on the arrows
        // gets. The label and the arrows then take the same number, so the next tap steps on from
        // it.
        GraphicsSettings::ChangeGraphicsSettings(current);
        ShowQualityName(current);
        graphicsButtonsComponent->UpdateCurrNum(current);
    }
    if (privacyPolicyButton) privacyPolicyButton->OnClick.Add({this, &SettingsWindow::OnPrivacyPolicyButtonClick});
    if (termsOfServiceButton) termsOfServiceButton->OnClick.Add({this, &SettingsWindow::OnTermsOfServicesButtonClick});
    if (versionText) versionText->SetText("Version " + engine::Device::ApplicationVersion());
}

void SettingsWindow::WhenDestroyed() {
    if (backTapCloseButton) backTapCloseButton->OnClick.Remove({this, &SettingsWindow::OnBackTap});
    WindowBase::WhenDestroyed();
}

void SettingsWindow::OpenWindow() {
    SoundManager::PlaySound("SettingsOp", false, false, 1, false, kWindowSoundVolume);
    Show();
}

// Leaving soon after a save writes nothing, so a choice made just before quitting would be lost: the player's
// settings are written as the window closes.
void SettingsWindow::CloseWindow() {
    SoundManager::PlaySound("SettingsCl", false, false, 1, false, kWindowSoundVolume);
    Hide();
    ApplicationLoader::CallSaveEvent();
}

void SettingsWindow::OnBackTap() { WindowManager::CloseWindow(*this); }

// The volume doubles as the on/off switch: 0.3 enables the music at 0.3 and lights the icon, while
// 0 disables it and darkens the icon. Initialization adds this handler when the slider component
// is set, which is why it is used here without a test.
void SettingsWindow::OnMusicSliderSwitch(float value) {
    SoundManager::SetMusicEnabled(value > 0);
    SoundManager::SetMusicVolume(value);
    musicSliderComponent->ChangeValue(value);
    ShowSwitchedOn(musicIconButton.Get(), value > 0);
}

void SettingsWindow::OnSoundsSliderSwitch(float value) {
    SoundManager::SetSoundEnabled(value > 0);
    SoundManager::SetSoundVolume(value);
    soundsSliderComponent->ChangeValue(value);
    ShowSwitchedOn(soundIconButton.Get(), value > 0);
}

// Does nothing when the icon is unset or its object has no ButtonActive. Just the look changes, so
// a dark icon can still be tapped to bring the sound back.
void SettingsWindow::ShowSwitchedOn(engine::Button* icon, bool on) {
    if (ButtonActive* look = icon ? icon->GetObject().Get<ButtonActive>() : nullptr) look->ActiveButton(on);
}

// Moves the slider and leaves the sound service to OnMusicSliderSwitch, which listens to that
// slider. The earlier volume is not remembered: from 0.3 one tap goes to 0 and the next to 1.
void SettingsWindow::OnMusicIconClick() {
    musicSliderComponent->ChangeValue(musicSliderComponent->GetSlider().Value() > 0 ? 0.0f : 1.0f);
}

void SettingsWindow::OnSoundIconClick() {
    soundsSliderComponent->ChangeValue(soundsSliderComponent->GetSlider().Value() > 0 ? 0.0f : 1.0f);
}

void SettingsWindow::OnVibrationClick(bool on) { SoundManager::SetVibrationEnabled(on); }

void SettingsWindow::OnShowJoystickToggleClick(bool on) { Joystick::SetJoystickShow(on); }

void SettingsWindow::OnGraphicsSliderSwitch(int number) {
    // The picture dips through black while the new quality takes hold, so that shadows and sharpness do not pop;
    // the game plays on behind it.
    FadeAction::Fade(engine::Unowned([number] { GraphicsSettings::ChangeGraphicsSettings(number); }), false);
    ShowQualityName(number);
}

// A number outside the table leaves the text as it was. With three names, 2 is the last one
// accepted.
void SettingsWindow::ShowQualityName(int number) {
    if (!graphicsVariantText) return;
    if (number >= 0 && number < int(std::size(kQualityNames))) graphicsVariantText->SetText(kQualityNames[number]);
}

// The result can be dropped, since a failure has already been told to the player in a tip placed
// by this button.
void SettingsWindow::OnPrivacyPolicyButtonClick() {
    OpenWebPageOrTell(privacyPolicyAddress, privacyPolicyButton.Get());
}

void SettingsWindow::OnTermsOfServicesButtonClick() {
    OpenWebPageOrTell(termsOfServiceAddress, termsOfServiceButton.Get());
}

} // namespace game
