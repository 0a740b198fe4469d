/*
 * Works the settings window through its buttons, sliders and switch, and checks that the choices
 * reach the sound, graphics and joystick services and last over a restart. Those services keep
 * their state in statics, so the fixture pairs Start with Stop, and Restart runs both again
 * without emptying the data folder. What the window shows after a restart must therefore come from
 * what was saved. Other tests step a chosen number of frames to catch the rows' pop-in and the
 * fade around a quality change part-way.
 */
#include <gtest/gtest.h>

#include "../../core/CoreFixture.h"
#include "Support.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/PauseManager.h"
#include "game/player/joystick/Joystick.h"
#include "game/ui/presentation/FadeAction.h"
#include "game/ui/settings/GraphicsSettings.h"
#include "game/ui/settings/SettingsWindow.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/WindowManager.h"

namespace {

using game::GraphicsSettings;
using game::GraphicsSettingType;
using game::SoundManager;
using game::WindowManager;
using game::WindowType;

class SettingsWindowTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The folder is emptied here and not in Start, because Restart also calls Start and has to
        // find the files saved before it.
        core::FreshDataFolder();
        Start();
    }
    void TearDown() override {
        Stop();
        EngineTest::TearDown();
    }
    // As the boot does: the services, then the window found and initialised.
    void Start() {
        // The save manager is reset before the sound manager starts, so the settings are read
        // afresh and not from values kept in memory. The twenty frames at the end give the window
        // time to open before a test touches it.
        game::SaveLoadDataManager::Reset();
        SoundManager::Initialization();
        root = &engine::Templates::Instantiate("Windows/SettingsWindow");
        WindowManager::Register(WindowType::SettingsWindow, *root->Get<game::SettingsWindow>());
        WindowManager::OpenWindow(WindowType::SettingsWindow);
        test::Frames(20);
    }
    // Clears the static state that would otherwise leak into the next test or survive a simulated
    // restart. Engine time is included because the Low quality changes its target frame rate.
    void Stop() {
        WindowManager::Reset();
        GraphicsSettings::Reset();
        game::Joystick::Reset();
        SoundManager::Reset();
        engine::Time::Reset();
    }
    void Restart() {
        // Saving has to come first, since Stop drops the settings held in memory. The old window
        // is destroyed before Start creates another and points root at it, so a reference taken
        // from the old window must not be used after this call.
        game::ApplicationLoader::CallSaveEvent();
        engine::Object::DestroyImmediate(*root);
        Stop();
        Start();
    }
    void Tap(std::string_view path) { root->Find(path)->Get<engine::Button>()->Click(); }
    std::string Text(std::string_view path) { return root->Find(path)->Get<engine::Text>()->text; }
    float Slider(std::string_view path) { return root->Find(path)->Get<engine::Slider>()->Value(); }

    engine::Object* root = nullptr;
};

TEST_F(SettingsWindowTest, MutingAndALowerQualityApplyAtOnceAndLastARestart) {
    // With an empty data folder the quality starts at High.
    EXPECT_EQ(Text("Panel/Quality/Stepper/Value"), "High");
    EXPECT_EQ(engine::RenderSettings::GetQuality().multisampling, 2);

    Tap("Panel/Music/Icon");
    EXPECT_FALSE(SoundManager::MusicEnabled());
    EXPECT_FALSE(SoundManager::MusicSource()->Enabled());
    // High goes to Medium, then to Low. No FadeAction is in this scene, so the level takes effect
    // without any frames being run.
    for (int i = 0; i < 3; ++i) Tap("Panel/Quality/Stepper/Left"); // the third does nothing at Low
    EXPECT_EQ(Text("Panel/Quality/Stepper/Value"), "Low");
    EXPECT_EQ(engine::RenderSettings::GetQuality().renderWidth, 480);
    EXPECT_EQ(engine::RenderSettings::GetQuality().multisampling, 1);
    EXPECT_FLOAT_EQ(engine::RenderSettings::GetQuality().shadowDistance, 25);
    EXPECT_FALSE(engine::RenderSettings::PostProcessing());
    EXPECT_EQ(engine::Time::TargetFrameRate(), 30);

    Restart();
    // The saved level must also be applied to the renderer again at start, not merely shown as a
    // name in the window.
    EXPECT_EQ(GraphicsSettings::CurrentGraphicsSettingType(), GraphicsSettingType::Low);
    EXPECT_EQ(engine::RenderSettings::GetQuality().renderWidth, 480);
    EXPECT_FALSE(engine::RenderSettings::PostProcessing());
    EXPECT_EQ(Text("Panel/Quality/Stepper/Value"), "Low");
    EXPECT_FALSE(SoundManager::MusicEnabled());
    // Muted music is shown as a slider at zero.
    EXPECT_FLOAT_EQ(Slider("Panel/Music/Slider"), 0);
    // The level is stored by its name, so renaming it would orphan existing saves.
    EXPECT_NE(game::SaveLoadDataManager::Load("GraphicsSetting").find("\"Low\""), std::string::npos);
}

// The switch is read when the window is set up, and the choice is saved with the stick's record even when no stick
// is in the scene.
TEST_F(SettingsWindowTest, TheStickCanBeSwitchedOffAndStaysOff) {
    auto& stick = *root->Find("Panel/Joystick/Switch")->Get<engine::Toggle>();
    EXPECT_TRUE(stick.IsOn());
    stick.SetOn(false);
    EXPECT_FALSE(game::Joystick::JoystickShow());
    Restart();
    EXPECT_FALSE(game::Joystick::JoystickShow());
    // The switch is looked up again because the one held in stick went away with the old window.
    EXPECT_FALSE(root->Find("Panel/Joystick/Switch")->Get<engine::Toggle>()->IsOn());
    EXPECT_EQ(game::SaveLoadDataManager::Load("Joystick"), R"({"Show":false})");
}

TEST_F(SettingsWindowTest, ASliderUpFromZeroSwitchesTheMusicBackOnAtThatVolume) {
    engine::Slider& slider = *root->Find("Panel/Music/Slider")->Get<engine::Slider>();
    // Zero on the slider counts as muting; moving up to 0.4 both unmutes and sets the volume, with
    // no tap on the icon.
    slider.SetValue(0);
    EXPECT_FALSE(SoundManager::MusicEnabled());
    slider.SetValue(0.4f);
    EXPECT_TRUE(SoundManager::MusicEnabled());
    EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), 0.4f);
    Tap("Panel/Quality/Stepper/Right");
    EXPECT_EQ(Text("Panel/Quality/Stepper/Value"), "High") << "the right arrow at High does nothing";

    Tap("Back");
    // The manager stops counting the window as open at once, while its closing animation has yet
    // to run.
    EXPECT_FALSE(WindowManager::IsSomeWindowOpen());
}

// Opening, the rows pop in one after another and the close button with them; closing, they all go.
TEST_F(SettingsWindowTest, RowsPopInOneByOneAndTheCloseButtonWithThem) {
    const auto scale = [this](const char* path) { return root->Find(path)->GetTransform().LocalScale().x; };
    WindowManager::CloseWindow(WindowType::SettingsWindow);
    // Sixty frames are enough for the closing to finish, which leaves the rows at scale zero and
    // the close button switched off.
    test::Frames(60);
    EXPECT_FLOAT_EQ(scale("Panel/Music"), 0);
    EXPECT_FALSE(root->Find("Panel/Close")->ActiveSelf());

    WindowManager::OpenWindow(WindowType::SettingsWindow);
    // Nine frames fall inside the staggered opening: the first row is already growing while the
    // last is still at zero. A change to the delay between rows or to their speed can move this
    // moment.
    test::Frames(9);
    EXPECT_GT(scale("Panel/Music"), 0);
    EXPECT_FLOAT_EQ(scale("Panel/Links"), 0) << "the last row waits its turn";
    EXPECT_TRUE(root->Find("Panel/Close")->ActiveSelf());
    test::Frames(60);
    for (const char* part :
         {"Panel/Music", "Panel/Sound", "Panel/Vibration", "Panel/Quality", "Panel/Links", "Panel/Close"})
        EXPECT_FLOAT_EQ(scale(part), 1) << part;
}

// With the screen's fade in the scene, a new quality takes hold once the picture is black, and the game is not
// paused for it.
TEST_F(SettingsWindowTest, ANewQualityTakesHoldBehindADipToBlack) {
    engine::Object& overlay = engine::Object::Create("Fade");
    auto& image = overlay.Add<engine::Image>();
    // The image is assigned before the first frame, so the fade has it by the time it runs.
    overlay.Add<game::FadeAction>().fadeImage = &image;
    test::Frames(1);

    Tap("Panel/Quality/Stepper/Left");
    EXPECT_EQ(Text("Panel/Quality/Stepper/Value"), "Medium") << "the name changes at once";
    // The window's text runs ahead of the real setting, which stays at High until the screen is
    // dark. Thirty frames later it is Medium, and after thirty more the overlay is transparent
    // again.
    EXPECT_EQ(GraphicsSettings::CurrentGraphicsSettingType(), GraphicsSettingType::High);
    EXPECT_FALSE(game::PauseManager::IsPause());
    test::Frames(30);
    EXPECT_EQ(GraphicsSettings::CurrentGraphicsSettingType(), GraphicsSettingType::Medium);
    test::Frames(30);
    EXPECT_FLOAT_EQ(image.color.a, 0) << "and the picture comes back";
}

} // namespace
