// The start-up probe: four seconds of measuring in the boot scene before the main scene loads.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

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

    /// Measures and then calls `onCheck` with the mean frame rate; sends "test_fps" and "app_install".
    static void CheckFPS(engine::Callback<int> onCheck);
    static PerformanceInfo& GetPerformanceInfo();
    static const std::string& QualitySetting();

    engine::Ref<engine::Object> camera;
    engine::Ref<engine::Object> container;
    engine::Ref<engine::Object> objectsParent;
    engine::Ref<engine::Object> UI;

    /// The probe panel's toggles.
    void OnUI(bool on);
    void OnObjects(bool on);

private:
    void Finish();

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

    int fpsToLowQuality = 28;

private:
    void WhenStarted() override;
    static void ApplyLowQuality();
};

} // namespace game
