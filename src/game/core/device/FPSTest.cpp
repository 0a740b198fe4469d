#include "game/core/device/FPSTest.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/device/FPSDisplay.h"
#include "game/core/time/DelayCallManager.h"

namespace game {
namespace {

struct State {
    PerformanceInfo performance;
    std::string qualitySetting = "Default";
    engine::Ref<FPSTest> instance;
    bool needLowQuality = false;
};

State* state = nullptr;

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
    type.Action("OnUI", &FPSTest::OnUI);
    type.Action("OnObjects", &FPSTest::OnObjects);
}

PerformanceInfo& FPSTest::GetPerformanceInfo() { return S().performance; }

const std::string& FPSTest::QualitySetting() { return S().qualitySetting; }

void FPSTest::CheckFPS(engine::Callback<int> onCheck) {
    State& s = S();
    // Asked while the boot scene is still waking, before the probe's own object is active.
    if (!s.instance) s.instance = engine::FindAny<FPSTest>(true);
    if (!s.instance) {
        onCheck(kDefaultFps);
        return;
    }
    FPSTest& probe = *s.instance;
    probe.onCheckAction = std::move(onCheck);
    if (probe.camera) probe.camera->SetActive(true);
    if (probe.container) probe.container->SetActive(true);
    DelayCallManager::DelayCall({&probe, &FPSTest::Finish}, kProbeSeconds);
    FPSDisplay::StartWriteFPS();
}

void FPSTest::Finish() {
    currentFps = FPSDisplay::GetFPS().mean;
    S().performance.StartTestFPS = currentFps;
    Analytics::CustomEvent("test_fps", {{"fps", currentFps}});
    Analytics::AppInstallSource();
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

void AutoQuality::Describe(engine::Type<AutoQuality>& type) {
    type.Field("fpsToLowQuality", &AutoQuality::fpsToLowQuality);
}

bool AutoQuality::NeedLowQuality() { return S().needLowQuality; }

void AutoQuality::ResetForTests() { S().needLowQuality = false; }

void AutoQuality::WhenStarted() {
    if (S().needLowQuality) return ApplyLowQuality();
    // Unowned: the boot scene that holds this component is gone long before the check, which must still run.
    const int threshold = fpsToLowQuality;
    DelayCallManager::DelayCall(engine::Unowned([threshold] {
                                    const int average = FPSDisplay::GetCurrentAverageFPS();
                                    if (average == -1 || average > threshold) return;
                                    S().needLowQuality = true;
                                    ApplyLowQuality();
                                }),
                                kCheckDelay);
}

void AutoQuality::ApplyLowQuality() {
    PerformanceInfo& performance = S().performance;
    performance.NeedShadows = false;
    performance.NeedPostEffects = false;
}

} // namespace game
