// What every test shares: a test fails on any contained error it did not ask for.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/reflect/Content.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace test {

/// Runs `count` frames of `seconds` each.
inline void Frames(int count, float seconds = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) engine::Loop::Frame(seconds);
}

/// Base fixture: a fresh empty scene, and a check for unexpected errors at the end. Every scene the test made or
/// loaded, and the lasting one, goes with it, and a content folder of its own is given back, so that nothing it
/// built or wrote is found by the next test in the process.
class EngineTest : public testing::Test {
protected:
    void SetUp() override {
        // An earlier test's own errors were its failure, not this one's.
        engine::Log::ExpectErrors(engine::Log::UnexpectedErrors());
        contentFolder_ = engine::Content::Folder();
        engine::Scenes::CreateEmpty("Test");
    }
    void TearDown() override {
        engine::Scenes::Shutdown();
        if (engine::Content::Folder() != contentFolder_) {
            engine::Content::SetFolder(contentFolder_);
            engine::Content::Forget();
        }
        EXPECT_EQ(engine::Log::UnexpectedErrors(), 0) << "last error: " << engine::Log::LastError();
    }

private:
    std::string contentFolder_;
};

} // namespace test
