// The start-up probe: four seconds of measuring in the boot scene before the main scene loads.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Slider;
class Toggle;
} // namespace engine

namespace game {

/// What the device was found able to draw; read by the camera and by analytics.
struct PerformanceInfo {
    bool NeedShadows = true;
    int StartTestFPS = 30;
    bool NeedPostEffects = true;
};

/// Lives on the boot scene's probe object; without one the start goes on at once with 30.
class FPSTest final : public engine::Component {
public:
    static void Describe(engine::Type<FPSTest>& type);

    /// Frames per second assumed when there is nothing to measure with.
    static constexpr int kDefaultFps = 30;
    /// Seconds of game time the probe measures.
    static constexpr float kProbeSeconds = 4;
    /// Seconds the probe's cover takes to clear once the measuring is done.
    static constexpr float kBackFadeSeconds = 1;
    /// Metres of shadow the probe's switch turns on.
    static constexpr float kShadowDistance = 25;
    /// Samples the probe's anti-aliasing switch asks for.
    static constexpr int kProbeMultisampling = 4;

    /// Measures and then calls `onCheck` with the mean frame rate; sends "test_fps" and "app_install".
    static void CheckFPS(engine::Callback<int> onCheck);
    static PerformanceInfo& GetPerformanceInfo();
    static const std::string& QualitySetting();

    engine::Ref<engine::Object> camera;
    engine::Ref<engine::Object> container;
    engine::Ref<engine::Object> objectsParent;
    engine::Ref<engine::Object> UI;
    /// The probe panel's switches and render-scale slider; each is optional.
    engine::Ref<engine::Toggle> shadows;
    engine::Ref<engine::Toggle> antialiasing;
    engine::Ref<engine::Slider> renderSlider;
    engine::Ref<engine::Toggle> objects;
    engine::Ref<engine::Toggle> ui;
    /// Covers the screen while the probe measures; it clears over a second at the end.
    engine::Ref<engine::Image> backImage;

    /// The probe panel's handlers.
    void OnUI(bool on);
    void OnObjects(bool on);
    /// `value` of the window's width, 0..1.
    void OnRenderScale(float value);
    void OnAnti(bool on);
    void OnShadows(bool on);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void Finish();
    // The presets, kept for tuning by hand: no flow of the game applies them.
    static void SetLowQuality();
    static void SetMediumQuality();
    static void SetHighQuality();
    /// The picture drawn `width` pixels wide, the height following the window's proportions.
    static void SetResolution(int width);

    engine::Callback<int> onCheckAction;
    int currentFps = kDefaultFps;
};

/// Switches to low quality when the measured frame rate is at or below the threshold, 5 s after it starts.
class AutoQuality final : public engine::Component {
public:
    static void Describe(engine::Type<AutoQuality>& type);

    static constexpr float kCheckDelay = 5;

    /// Once set, every later AutoQuality applies low quality at once.
    static bool NeedLowQuality();
    static void ResetForTests();
    /// No anti-aliasing and no shadows, also for the main camera.
    static void ApplyLowQuality();

    int fpsToLowQuality = 28;

private:
    void WhenStarted() override;
};

} // namespace game
