#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/Platform.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Each test case runs as its own process: give each its own data folder, so that parallel runs never share
    // saves or preferences, and none of them touches the user's.
    std::string folder = (std::filesystem::temp_directory_path() / "duskhold-test-XXXXXX").string();
    if (::mkdtemp(folder.data())) engine::Files::SetDataFolder(folder);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}
