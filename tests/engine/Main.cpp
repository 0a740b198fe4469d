#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/Platform.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // The tests play with the developer's stand-ins for ads, purchases and pages, whether the runner asked for them
    // or not; a test of the player's build turns the switch off itself.
    ::setenv("DUSKHOLD_DEVELOPER", "1", 0);
    // Whether each test case runs as its own process or the whole binary runs in one: give the run its own data
    // folder, so that parallel runs never share saves or preferences, and none of them touches the user's.
    std::string folder = (std::filesystem::temp_directory_path() / "duskhold-test-XXXXXX").string();
    if (::mkdtemp(folder.data())) engine::Files::SetDataFolder(folder);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}
