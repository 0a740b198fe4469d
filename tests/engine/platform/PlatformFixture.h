// A fresh data folder for each test, removed afterwards.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Support.h"
#include "engine/platform/Platform.h"

namespace test {

/// The environment and working folder that a test changes are put back after it.
class PlatformTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* name : kEnvironment)
            if (const char* value = std::getenv(name)) environment_.emplace_back(name, value);
        workingFolder_ = std::filesystem::current_path();
        // The process id keeps test programs that run side by side apart. Tests within one process
        // share the name, so what an earlier one left is deleted next.
        folder = std::filesystem::temp_directory_path() / ("duskhold-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        engine::Files::SetDataFolder(folder);
    }
    void TearDown() override {
        std::error_code ignored;
        // A test may have taken the write permission away, and the removal below needs it. The
        // error code keeps a missing folder from throwing.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(folder, ignored);
        // A variable that was not set before the test has no saved pair, so all are unset first
        // and the saved ones then put back.
        for (const char* name : kEnvironment) ::unsetenv(name);
        for (const auto& [name, value] : environment_) ::setenv(name.c_str(), value.c_str(), 1);
        std::filesystem::current_path(workingFolder_);
        EngineTest::TearDown();
    }

    std::filesystem::path folder;

private:
    // A test that changes another variable has to add it here, or the change outlasts the test.
    static constexpr const char* kEnvironment[] = {"DUSKHOLD_CONTENT", "DUSKHOLD_DATA", "DUSKHOLD_DEVELOPER",
                                                   "XDG_DATA_HOME"};
    std::vector<std::pair<std::string, std::string>> environment_;
    std::filesystem::path workingFolder_;
};

} // namespace test
