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

/// Base fixture: a fresh empty scene, and a check for unexpected errors at the end.
class EngineTest : public testing::Test {
protected:
    void SetUp() override { engine::Scenes::CreateEmpty("Test"); }
    void TearDown() override {
        EXPECT_EQ(engine::Log::UnexpectedErrors(), 0) << "last error: " << engine::Log::LastError();
    }
};

} // namespace test
