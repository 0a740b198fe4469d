// What every test shares: a test fails on any contained error it did not ask for.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/Content.h"
#include "engine/render/Draw2D.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

namespace test {

/// Runs `count` frames of `seconds` each.
inline void Frames(int count, float seconds = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) engine::Loop::Frame(seconds);
}

/// Base fixture: a fresh empty scene, and a check for unexpected errors at the end. Every scene the test made or
/// loaded, and the lasting one, goes with it, so that nothing it built is found by the next test in the process;
/// and the clock, the random numbers, the tweens, the content and data folders and the render settings are as a fresh
/// process has them, and so are the screen's size and the answers of the developer's stand-in ad and store.
class EngineTest : public testing::Test {
protected:
    void SetUp() override {
        // An earlier test's own errors were its failure, not this one's.
        engine::Log::ExpectErrors(engine::Log::UnexpectedErrors());
        errorsBefore_ = engine::Log::ErrorCount();
        contentFolder_ = engine::Files::ContentFolder();
        dataFolder_ = engine::Files::DataFolder();
        quality_ = engine::RenderSettings::GetQuality();
        ambient_ = engine::RenderSettings::GetAmbient();
        postProcessing_ = engine::RenderSettings::PostProcessing();
        window_ = engine::Draw2D::WindowSize();
        // The clock starts at nothing and the shared random numbers at their first, as in a process of its own.
        engine::Time::Reset();
        engine::Random::Global() = engine::Random();
        engine::Scenes::CreateEmpty("Test");
    }
    void TearDown() override {
        // Before anything else is torn down: the test's locals that these listeners write to are gone already.
        if (engine::Object* owner = listeners_.Get()) engine::Object::DestroyImmediate(*owner);
        listeners_.Reset();
        engine::Scenes::Shutdown();
        engine::tween::KillAll();
        EXPECT_EQ(engine::Log::UnexpectedErrors(), 0) << "last error: " << engine::Log::LastError();
        if (engine::Files::ContentFolder() != contentFolder_) engine::Content::SetFolder(contentFolder_.string());
        engine::Files::SetDataFolder(dataFolder_);
        engine::RenderSettings::SetQuality(quality_);
        engine::RenderSettings::SetAmbient(ambient_);
        engine::RenderSettings::SetPostProcessing(postProcessing_);
        engine::Draw2D::SetScreenSize(window_);
        // A test that made the stand-ins skip or fail leaves them answering as they do by default.
        engine::AdPort::SetStandInResult(engine::AdResult::Completed);
        engine::StorePort::SetStandInResult(engine::PurchaseResult::Purchased);
    }
    /// The owner of listeners that a test adds to a static event and that capture its own locals, as in
    /// `Stock::OnAddResource.Add({Listeners(), [&](int, int) {...}})`: they leave with the test, so that no later
    /// test in the same process calls into one that has finished.
    static engine::Object* Listeners() {
        if (!listeners_) {
            listeners_ = &engine::Object::Create("Test listeners");
            listeners_->KeepAcrossLoads();
        }
        return listeners_.Get();
    }
    /// Every contained error this test has logged, expected or not.
    static int ErrorsLogged() { return engine::Log::ErrorCount() - errorsBefore_; }

private:
    static inline int errorsBefore_ = 0;
    static inline engine::Ref<engine::Object> listeners_;
    std::filesystem::path contentFolder_, dataFolder_;
    engine::Quality quality_;
    engine::Ambient ambient_;
    bool postProcessing_ = true;
    engine::IVec2 window_{0};
};

} // namespace test
