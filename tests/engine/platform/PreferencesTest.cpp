/*
 * Sets preferences, makes them load again from disk and compares what comes back. Values are
 * written as they are set, with no separate save call, so a failed write shows up as a difference
 * between the value before a reload and the one after it.
 */
#include "PlatformFixture.h"

namespace {

using engine::Files;
using engine::Preferences;
using PreferencesTest = test::PlatformTest;

// Pointing the data folder away and back makes the preferences load again from disk.
void Reload(const std::filesystem::path& folder) {
    Files::SetDataFolder(folder / "elsewhere");
    // Nothing is stored in the other folder, so a volume set by the test must be missing here.
    EXPECT_FALSE(Preferences::Has("volume"));
    Files::SetDataFolder(folder);
}

TEST_F(PreferencesTest, ValuesSurviveAReload) {
    Preferences::SetInt("level", 12);
    Preferences::SetFloat("volume", 0.35f);
    Preferences::SetString("name", "Tab\there\nand a \\ slash");
    Preferences::SetString("gone", "soon");
    Preferences::Remove("gone");
    Reload(folder);
    EXPECT_EQ(Preferences::GetInt("level"), 12);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.35f);
    EXPECT_EQ(Preferences::GetString("name"), "Tab\there\nand a \\ slash");
    EXPECT_FALSE(Preferences::Has("gone"));

    Preferences::Clear();
    Reload(folder);
    EXPECT_FALSE(Preferences::Has("level"));
}

TEST_F(PreferencesTest, MissingOrMistypedValuesGiveTheFallback) {
    Preferences::SetString("word", "twelve");
    EXPECT_EQ(Preferences::GetInt("word", 7), 7);
    EXPECT_EQ(Preferences::GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(Preferences::GetString("missing", "none"), "none");
    Preferences::SetString("partly", "12abc");
    // Text that merely begins with a number is not read as far as it goes: "12abc" gives -1, not
    // 12.
    EXPECT_EQ(Preferences::GetInt("partly", -1), -1);
}

TEST_F(PreferencesTest, AFailedWriteKeepsTheValueForThisRun) {
    Preferences::SetInt("level", 1);
    Files::SimulateWriteFailure(true);
    Preferences::SetInt("level", 2);
    Files::SimulateWriteFailure(false);
    EXPECT_EQ(Preferences::GetInt("level"), 2);
    Reload(folder);
    // The refused write left the file with 1; the 2 was held in memory and went with the reload.
    EXPECT_EQ(Preferences::GetInt("level"), 1);
}

} // namespace
