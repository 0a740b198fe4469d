/*
 * Measures the frame rate at startup with a probe scene, and holds the quality settings that the
 * rest of the game reads. CheckFPS shows the probe, starts FPSDisplay and schedules Finish, which
 * stores the mean, reports it and hands it to the caller. The probe panel's controls and the
 * presets write straight to RenderSettings. AutoQuality works separately: it looks at the running
 * average after a delay and may switch to low quality. Both share one static State, so a
 * low-quality decision outlasts the component that made it.
 */
#include "game/core/device/FPSTest.h"

#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/boot/StartUpTimer.h"
#include "game/core/device/FPSDisplay.h"
#include "game/core/time/DelayCallManager.h"

namespace game {
namespace {

// What each preset costs: width in pixels, anti-aliasing samples, shadow metres, and the name analytics reports.
struct ProbePreset {
    int width;
    int multisampling;
    float shadowDistance;
    const char* name;
};
// Low and Medium differ only in width, Medium and High only in anti-aliasing samples.
constexpr ProbePreset kLowPreset{480, 1, 25, "Low"};
constexpr ProbePreset kMediumPreset{720, 1, 25, "Medium"};
constexpr ProbePreset kHighPreset{720, 2, 25, "High"};

struct State {
    PerformanceInfo performance;
    std::string qualitySetting = "Default";
    engine::Ref<FPSTest> instance;
    bool needLowQuality = false;
};

State* state = nullptr;

// Created on first use and never deleted, so the references handed out by GetPerformanceInfo and
// QualitySetting stay valid.
State& S() {
    if (!state) state = new State();
    return *state;
}

} // namespace

ENGINE_REGISTER(FPSTest);
ENGINE_REGISTER(AutoQuality);

void FPSTest::Describe(engine::Type<FPSTest>& type) {
    type.Field("camera", &FPSTest::camera);
    type.Field("container", &FPSTest::container);
    type.Field("objectsParent", &FPSTest::objectsParent);
    type.Field("UI", &FPSTest::UI);
    type.Field("shadows", &FPSTest::shadows);
    type.Field("antialiasing", &FPSTest::antialiasing);
    type.Field("renderSlider", &FPSTest::renderSlider);
    type.Field("backImage", &FPSTest::backImage);
    type.Field("objects", &FPSTest::objects);
    type.Field("ui", &FPSTest::ui);
    type.Action("OnUI", &FPSTest::OnUI);
    type.Action("OnObjects", &FPSTest::OnObjects);
    type.Action("OnRenderScale", &FPSTest::OnRenderScale);
    type.Action("OnAnti", &FPSTest::OnAnti);
    type.Action("OnShadows", &FPSTest::OnShadows);
}

// Each control is optional. WhenDestroyed must remove the same pairs of object and method, or a
// control that outlives the probe would call into a destroyed object.
void FPSTest::WhenCreated() {
    if (shadows) shadows->OnValueChanged.Add({this, &FPSTest::OnShadows});
    if (antialiasing) antialiasing->OnValueChanged.Add({this, &FPSTest::OnAnti});
    if (renderSlider) renderSlider->OnValueChanged.Add({this, &FPSTest::OnRenderScale});
    if (objects) objects->OnValueChanged.Add({this, &FPSTest::OnObjects});
    if (ui) ui->OnValueChanged.Add({this, &FPSTest::OnUI});
}

void FPSTest::WhenDestroyed() {
    if (shadows) shadows->OnValueChanged.Remove({this, &FPSTest::OnShadows});
    if (antialiasing) antialiasing->OnValueChanged.Remove({this, &FPSTest::OnAnti});
    if (renderSlider) renderSlider->OnValueChanged.Remove({this, &FPSTest::OnRenderScale});
    if (objects) objects->OnValueChanged.Remove({this, &FPSTest::OnObjects});
    if (ui) ui->OnValueChanged.Remove({this, &FPSTest::OnUI});
}

PerformanceInfo& FPSTest::GetPerformanceInfo() { return S().performance; }

const std::string& FPSTest::QualitySetting() { return S().qualitySetting; }

void FPSTest::CheckFPS(engine::Callback<int> onCheck) {
    State& s = S();
    // Asked while the boot scene is still waking, before the probe's own object is active.
    if (!s.instance) s.instance = engine::FindAny<FPSTest>(true);
    // Without a probe the caller is answered at once, before CheckFPS returns, and no wait is
    // begun on StartUpTimer. Otherwise the answer comes later from Finish, so callers must cope
    // with both.
    if (!s.instance) {
        onCheck(kDefaultFps);
        return;
    }
    FPSTest& probe = *s.instance;
    // Stored before Finish is scheduled, since Finish calls it. There is one slot, so a second
    // call during a probe replaces the first callback.
    probe.onCheckAction = std::move(onCheck);
    if (probe.camera) probe.camera->SetActive(true);
    if (probe.container) probe.container->SetActive(true);
    StartUpTimer::BeginWait();
    DelayCallManager::DelayCall({&probe, &FPSTest::Finish}, kProbeSeconds);
    FPSDisplay::StartWriteFPS();
}

// Closes what CheckFPS opened, both the wait on StartUpTimer and the measurement. If no sample was
// taken the mean is 0, and that 0 is what is stored, reported and passed on.
void FPSTest::Finish() {
    StartUpTimer::EndWait();
    currentFps = FPSDisplay::GetFPS().mean;
    S().performance.StartTestFPS = currentFps;
    Analytics::CustomEvent("test_fps", {{"fps", currentFps}});
    Analytics::AppInstallSource();
    if (engine::Image* cover = backImage.Get())
        engine::tween::Alpha(*cover, &engine::Image::color, 0.0f, kBackFadeSeconds).SetRealTime();
    // The caller hears the result while the container still exists; its destruction is asked for
    // only afterwards.
    onCheckAction(currentFps);
    if (container) engine::Object::Destroy(*container);
}

// The probe panel's toggles cross over: each shows the other's group.
void FPSTest::OnUI(bool on) {
    if (objectsParent) objectsParent->SetActive(on);
}

void FPSTest::OnObjects(bool on) {
    if (UI) UI->SetActive(on);
}

void FPSTest::OnRenderScale(float value) {
    // Clamping keeps the target no wider than the screen: on a 1080 pixel screen 0.5 gives 540,
    // and 1.5 gives 1080.
    const float scale = std::clamp(value, 0.0f, 1.0f);
    engine::RenderSettings::SetRenderWidth(engine::RoundToInt(float(engine::Draw2D::ScreenSize().x) * scale));
}

void FPSTest::OnAnti(bool on) { engine::RenderSettings::SetMultisampling(on ? kProbeMultisampling : 1); }

void FPSTest::OnShadows(bool on) { engine::RenderSettings::SetShadowDistance(on ? kShadowDistance : 0); }

namespace {

// Writes both the render settings and the record other code reads, so the two agree. Each preset
// asks for shadows and turns post effects off; the low-quality flag of AutoQuality is left alone.
void ApplyPreset(const ProbePreset& preset) {
    engine::RenderSettings::SetRenderWidth(preset.width);
    engine::RenderSettings::SetMultisampling(preset.multisampling);
    engine::RenderSettings::SetShadowDistance(preset.shadowDistance);
    PerformanceInfo& performance = S().performance;
    performance.NeedShadows = true;
    performance.NeedPostEffects = false;
    S().qualitySetting = preset.name;
}

} // namespace

void FPSTest::SetLowQuality() {
    SetResolution(kLowPreset.width);
    ApplyPreset(kLowPreset);
}

void FPSTest::SetMediumQuality() {
    SetResolution(kMediumPreset.width);
    ApplyPreset(kMediumPreset);
}

void FPSTest::SetHighQuality() {
    SetResolution(kHighPreset.width);
    ApplyPreset(kHighPreset);
}

// The world target keeps the window's proportions, so the width alone sets the resolution.
void FPSTest::SetResolution(int width) { engine::RenderSettings::SetRenderWidth(width); }

void AutoQuality::Describe(engine::Type<AutoQuality>& type) {
    type.Field("fpsToLowQuality", &AutoQuality::fpsToLowQuality);
}

// Becomes true only when the delayed check finds a low average, and stays so for later scenes
// until ResetForTests.
bool AutoQuality::NeedLowQuality() { return S().needLowQuality; }

void AutoQuality::ResetForTests() { S().needLowQuality = false; }

void AutoQuality::WhenStarted() {
    // The decision was made earlier, so it is applied again without measuring: the shadow switch
    // sits on a camera, and the main camera may be a different one by now.
    if (S().needLowQuality) return ApplyLowQuality();
    // Unowned: the boot scene that holds this component is gone long before the check, which must still run.
    const int threshold = fpsToLowQuality;
    DelayCallManager::DelayCall(engine::Unowned([threshold] {
                                    const int average = FPSDisplay::GetCurrentAverageFPS();
                                    // -1 means there are no samples, and it needs its own test
                                    // because it would otherwise count as a very low average. An
                                    // average equal to the threshold still lowers quality: with
                                    // 30, an average of 30 switches and 31 does not.
                                    if (average == -1 || average > threshold) return;
                                    S().needLowQuality = true;
                                    ApplyLowQuality();
                                }),
                                kCheckDelay);
}

// Leaves the render width and the quality name as they were, so QualitySetting can still say
// "High" after this.
void AutoQuality::ApplyLowQuality() {
    engine::RenderSettings::SetMultisampling(1);
    engine::RenderSettings::SetShadowDistance(0);
    // Changes just the camera that is main at this moment, and does without one if there is none.
    if (engine::Camera* camera = engine::Camera::Main()) camera->renderShadows = false;
    PerformanceInfo& performance = S().performance;
    performance.NeedShadows = false;
    performance.NeedPostEffects = false;
}

} // namespace game
