/*
 * Checks whole-file writes, reads, renames and removal in a real temporary folder, and how the
 * content and data folders are found. The fixture's folder serves as the data folder until a test
 * clears that setting to let the environment decide. Failed writes are brought about in three
 * ways: by a switch, by a folder in the way and by permissions.
 */
#include <cstdlib>

#include "PlatformFixture.h"

namespace {

using engine::Files;
/// The content folder as the program finds it by itself, none having been set.
class FilesTest : public test::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Done after the base SetUp, so that a folder set there would not survive.
        engine::Files::SetContentFolder({});
    }
};

TEST_F(FilesTest, WriteReplacesWholeAndLeavesNoTemporaryBehind) {
    const auto path = Files::DataFolder() / "save.json";
    ASSERT_TRUE(Files::WriteAtomically(path, "first"));
    ASSERT_TRUE(Files::WriteAtomically(path, std::string(100000, 'x')));
    EXPECT_EQ(Files::Read(path), std::string(100000, 'x'));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++entries;
    // The data folder is this very folder, so one entry means save.json and no leftover beside it.
    EXPECT_EQ(entries, 1);
}

TEST_F(FilesTest, FailedWriteLeavesTheOldFileWhole) {
    const auto path = Files::DataFolder() / "save.json";
    ASSERT_TRUE(Files::WriteAtomically(path, "old"));

    Files::SimulateWriteFailure(true);
    EXPECT_FALSE(Files::WriteAtomically(path, "new"));
    Files::SimulateWriteFailure(false);
    EXPECT_EQ(Files::Read(path), "old");

    // A folder in the way of the temporary file fails the write for real, even for root.
    std::filesystem::create_directory(folder / "save.json.writing");
    EXPECT_FALSE(Files::WriteAtomically(path, "new"));
    EXPECT_EQ(Files::Read(path), "old");
    // Cleared away so that the next refusal comes from the permissions alone.
    std::filesystem::remove(folder / "save.json.writing");

    // Root is not held back by permission bits, so the write below would succeed.
    if (::geteuid() == 0) return;
    // Without the write bit no entry can be added, yet the old file stays readable. The fixture
    // gives the permissions back before it deletes the folder.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(Files::WriteAtomically(path, "new"));
    EXPECT_EQ(Files::Read(path), "old");
}

TEST_F(FilesTest, MissingFilesReadAsNothingAndRemoveQuietly) {
    const auto path = Files::DataFolder() / "absent";
    EXPECT_EQ(Files::Read(path), std::nullopt);
    EXPECT_FALSE(Files::Exists(path));
    // Removing what is not there counts as success, while renaming it does not.
    EXPECT_TRUE(Files::Remove(path));
    EXPECT_FALSE(Files::Rename(path, Files::DataFolder() / "other"));
    // Neither folder on the way exists yet; the write makes them.
    ASSERT_TRUE(Files::WriteAtomically(Files::DataFolder() / "deeper/still/file", "made"));
    EXPECT_TRUE(Files::Rename(Files::DataFolder() / "deeper/still/file", path));
    EXPECT_EQ(Files::Read(path), "made");
}

TEST_F(FilesTest, ContentAndFontsAreFoundBesideTheProgram) {
    // Moves away from where the tests were started, so the fonts cannot be found through the old
    // working folder.
    std::filesystem::current_path(folder.parent_path());
    EXPECT_TRUE(std::filesystem::is_directory(Files::FontFolder())) << Files::FontFolder();
    EXPECT_EQ(Files::ContentFolder(), Files::FontFolder().parent_path() / "content");
}

TEST_F(FilesTest, ContentFolderCanBeNamedByTheEnvironment) {
    ::setenv("DUSKHOLD_CONTENT", folder.c_str(), 1);
    EXPECT_EQ(Files::ContentFolder(), folder);
}

TEST_F(FilesTest, DataFolderFollowsTheEnvironmentWhenNotSet) {
    ::unsetenv("DUSKHOLD_DATA");
    ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
    Files::SetDataFolder({});
    EXPECT_EQ(Files::DataFolder(), folder / "duskhold");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "duskhold"));

    ::setenv("DUSKHOLD_DATA", (folder / "own").c_str(), 1);
    // DUSKHOLD_DATA wins over XDG_DATA_HOME, which is still set, and is used as it stands with no
    // "duskhold" added.
    Files::SetDataFolder({});
    EXPECT_EQ(Files::DataFolder(), folder / "own");
}

} // namespace
