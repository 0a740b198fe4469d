// A fresh data folder for each test, removed afterwards.
#pragma once

#include <unistd.h>

#include <filesystem>

#include "Support.h"
#include "engine/platform/Platform.h"

namespace test {

class PlatformTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder = std::filesystem::temp_directory_path() / ("duskhold-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        engine::Files::SetDataFolder(folder);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(folder, ignored);
        EngineTest::TearDown();
    }

    std::filesystem::path folder;
};

} // namespace test
