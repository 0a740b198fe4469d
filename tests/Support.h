// What every test shares: a test fails on any contained error it did not ask for.
#pragma once

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace test {

/// Runs `count` frames of `seconds` each.
inline void Frames(int count, float seconds = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) engine::Loop::Frame(seconds);
}

/// Base fixture: a fresh empty scene, and a check for unexpected errors at the end. Every scene the test made or
/// loaded, and the lasting one, goes with it, so that nothing it built is found by the next test in the process.
class EngineTest : public testing::Test {
protected:
    void SetUp() override {
        // An earlier test's own errors were its failure, not this one's.
        engine::Log::ExpectErrors(engine::Log::UnexpectedErrors());
        engine::Scenes::CreateEmpty("Test");
    }
    void TearDown() override {
        engine::Scenes::Shutdown();
        EXPECT_EQ(engine::Log::UnexpectedErrors(), 0) << "last error: " << engine::Log::LastError();
    }
};

} // namespace test
