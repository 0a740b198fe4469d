/*
 * Follows the save document from memory to disk and back, including what happens when a file is
 * missing, damaged or cannot be written. SaveAll adds a time stamp, merges the groups and writes
 * the main file, and a periodic save then writes the backup too. Loading happens at the first use
 * after a Reset and turns to the backup when the main file does not hold the quest record. The
 * tests tell which path was taken from the values loaded and the analytics events sent.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../CoreFixture.h"
#include "Support.h"
#include "engine/platform/Platform.h"
#include "game/core/save/FileSaveLoadDataManagerOneDataWithBackup.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/quests/QuestManager.h"

namespace {

using game::SaveLoadDataManager;
namespace fs = std::filesystem;

// The half second is there to be seen in the stamp, which must come out as "1735827283.5".
constexpr double kNow = 1735827283.5;

// Gives each test an empty data folder, a stopped clock and a store that has not loaded yet.
class SaveDocument : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder = core::FreshDataFolder();
        engine::Clock::Hold(kNow);
        // The switch is static, so it is turned off here in case an earlier test ended while it
        // was on.
        engine::Files::SimulateWriteFailure(false);
        SaveLoadDataManager::Reset();
        // The log of sent records is not emptied here, so its present length marks where this
        // test's own records begin.
        sentBefore = engine::AnalyticsPort::Sent().size();
    }
    void TearDown() override {
        engine::Clock::Release();
        EngineTest::TearDown();
    }

    fs::path Main() const { return folder / "QVDSave.json"; }
    fs::path Backup() const { return folder / "QVDSaveBackup.json"; }

    // Binary mode keeps the bytes exactly as given, and the temporary stream closes the file at
    // the end of the statement, before anything reads it.
    static void Write(const fs::path& path, std::string_view text) { std::ofstream(path, std::ios::binary) << text; }
    static std::string Text(const fs::path& path) { return engine::Files::Read(path).value_or("<missing>"); }

    /// The "event" of every SaveError sent since the test began, in order.
    std::vector<std::string> SaveErrors() const {
        std::vector<std::string> events;
        const auto& sent = engine::AnalyticsPort::Sent();
        for (std::size_t i = sentBefore; i < sent.size(); ++i) {
            const auto& record = sent[i];
            // Counts a record only if its first parameter has the value "game"; the prefix dropped
            // below is ten characters long, so "SaveError:LoadBackupSave" gives "LoadBackupSave".
            if (record.name.starts_with("SaveError:") && record.parameters.at(0).second == "game")
                events.push_back(record.name.substr(10));
        }
        return events;
    }

    /// A restart: the next use reads the files again.
    static void Restart() { SaveLoadDataManager::Reset(); }

    fs::path folder;
    std::size_t sentBefore = 0;
};

TEST_F(SaveDocument, WritesTheDocumentInItsExactTextFormAndReadsItBack) {
    EXPECT_EQ(SaveLoadDataManager::LoadValue<int>("SaveVersion"), 0);
    SaveLoadDataManager::SaveValue("SaveVersion", 2);
    SaveLoadDataManager::Save("LanguageKey", "En");
    // With two keys the value goes into the group "Unique". The group is written as one string
    // that holds an object, hence the escaped quotes in the file.
    SaveLoadDataManager::SaveValue("Unique", "7_TriggerWithSave_", true);
    SaveLoadDataManager::SaveAll(true);

    // Member order means nothing; groups are merged in at the write, after the stamp.
    EXPECT_EQ(Text(Main()), R"({"SaveVersion":"2","LanguageKey":"En","SaveTime":"1735827283.5",)"
                            R"("Unique":"{\"7_TriggerWithSave_\":\"true\"}"})");
    EXPECT_FALSE(engine::Files::Exists(Backup())) << "a quit save skips the backup";
    EXPECT_EQ(engine::Preferences::GetString("SaveTime"), "1735827283.5");

    Restart();
    EXPECT_EQ(SaveLoadDataManager::LoadValue<int>("SaveVersion"), 2);
    EXPECT_EQ(SaveLoadDataManager::Load("LanguageKey"), "En");
    EXPECT_TRUE(SaveLoadDataManager::LoadValue<bool>("Unique", "7_TriggerWithSave_"));
    // The main file lacked the quest record, so the (missing) backup was tried.
    EXPECT_EQ(SaveErrors(), std::vector<std::string>{"LoadBackupSave"});
}

TEST_F(SaveDocument, FirstStartIsEmptyAndSilentAndWritesNothing) {
    EXPECT_EQ(SaveLoadDataManager::Load("StockSave"), "");
    EXPECT_FALSE(SaveLoadDataManager::Contains("StockSave"));
    // Nothing has been stored, so even a periodic save creates no file and a first start leaves no
    // trace.
    SaveLoadDataManager::SaveAll(false);
    EXPECT_FALSE(engine::Files::Exists(Main()));
    EXPECT_FALSE(engine::Files::Exists(Backup()));
    EXPECT_TRUE(SaveErrors().empty());
}

TEST_F(SaveDocument, PeriodicSaveWritesBothFilesAndTheQuestRecordMakesThemValid) {
    // Indexing creates the entry for world 0, and Save then hands the whole map to the store under
    // its own key.
    game::QuestManager::SaveData()[0].CurrentQuestIndex = 3;
    game::QuestManager::Save();
    SaveLoadDataManager::SaveAll(false);
    EXPECT_EQ(Text(Main()), Text(Backup()));
    EXPECT_EQ(Text(Main()), R"({"QuestManagerSave":"[{\"Key\":0,\"Value\":{\"WorldId\":0,\"CurrentQuestIndex\":3,)"
                            R"(\"Quests\":[]}}]","SaveTime":"1735827283.5"})");

    Restart();
    // The quest data has its own copy in memory, so it is reset too; otherwise the 3 could come
    // from there and not from the file.
    game::QuestManager::Reset();
    EXPECT_EQ(game::QuestManager::SaveData().At(0).CurrentQuestIndex, 3);
    EXPECT_TRUE(SaveErrors().empty()) << "a valid main file never opens the backup";
}

TEST_F(SaveDocument, FallsBackToTheBackupWithTheStatedEvents) {
    // The two texts differ in Gold, so the value loaded shows which file was used.
    const std::string valid = R"({"QuestManagerSave":"[]","Gold":"5"})";
    const std::string backup = R"({"QuestManagerSave":"[]","Gold":"4"})";
    // An unset text means the file does not exist. A missing main file leads to the backup without
    // an event, an empty one sends a single event, and one that cannot be parsed sends an error
    // first. The truncated text stops after 20 characters, right behind the colon of the quest
    // key.
    const struct {
        const char* name;
        std::optional<std::string> main;
        std::optional<std::string> backup;
        std::vector<std::string> events;
        std::string gold;
    } cases[] = {
        {"missing main", std::nullopt, backup, {}, "4"},
        {"empty main", "", backup, {"LoadBackupSave"}, "4"},
        {"truncated main", valid.substr(0, 20), backup, {"LoadSaveErrorEmpty", "LoadBackupSave"}, "4"},
        {"garbage main", "\x01\xFFnot a save", backup, {"LoadSaveErrorEmpty", "LoadBackupSave"}, "4"},
        {"main without quests", R"({"Gold":"9"})", backup, {"LoadBackupSave"}, "4"},
        // Neither holds the quest record: the older backup would drop what the main file wrote since.
        {"invalid backup keeps main", R"({"Gold":"9"})", R"({"Gold":"8"})", {"LoadBackupSave"}, "9"},
        {"garbage main, invalid backup", "{{", R"({"Gold":"8"})", {"LoadSaveErrorEmpty", "LoadBackupSave"}, "8"},
        {"missing backup keeps main", R"({"Gold":"9"})", std::nullopt, {"LoadBackupSave"}, "9"},
        {"empty backup keeps main", R"({"Gold":"9"})", "", {"LoadBackupSave"}, "9"},
        {"garbage backup keeps main", R"({"Gold":"9"})", "{{", {"LoadBackupSave", "LoadSaveErrorBackupEmpty"}, "9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(Main());
        fs::remove(Backup());
        if (c.main) Write(Main(), *c.main);
        if (c.backup) Write(Backup(), *c.backup);
        // Must come after the files are in place, since the Load below is what reads them.
        Restart();
        // Moves the mark forward so that events of the previous case are not counted again.
        sentBefore = engine::AnalyticsPort::Sent().size();
        EXPECT_EQ(SaveLoadDataManager::Load("Gold"), c.gold);
        EXPECT_EQ(SaveErrors(), c.events);
    }
}

TEST_F(SaveDocument, FailedWriteLeavesThePreviousFilesWhole) {
    game::QuestManager::Save();
    SaveLoadDataManager::Save("Gold", "1");
    SaveLoadDataManager::SaveAll(false);
    const std::string main = Text(Main());
    const std::string backup = Text(Backup());

    // Time moves on so that a write that got through would show in the stamp as well as in Gold.
    engine::Clock::Shift(60);
    SaveLoadDataManager::Save("Gold", "2");
    engine::Files::SimulateWriteFailure(true);
    SaveLoadDataManager::SaveAll(false);
    engine::Files::SimulateWriteFailure(false);

    EXPECT_EQ(SaveErrors(), std::vector<std::string>{"SaveToPathError"}) << "the backup is not even tried";
    EXPECT_EQ(Text(Main()), main);
    EXPECT_EQ(Text(Backup()), backup);
    // The stamp in the preferences also stays at the last save that succeeded.
    EXPECT_EQ(engine::Preferences::GetString("SaveTime"), "1735827283.5");

    Restart();
    // The value 2 was only in memory, so a restart goes back to the last whole file.
    EXPECT_EQ(SaveLoadDataManager::Load("Gold"), "1");
}

TEST_F(SaveDocument, UnreadableFileIsSetAsideInsteadOfCleared) {
    // Cut off inside the value of Gold, so the text has neither its closing quote nor its brace.
    const std::string broken = R"({"QuestManagerSave":"[]","Gold":"12)";
    Write(Main(), broken);
    // What the start-up version check does with an empty store.
    EXPECT_EQ(SaveLoadDataManager::LoadValue<int>("SaveVersion"), 0);
    SaveLoadDataManager::ClearAll();
    SaveLoadDataManager::SaveValue("SaveVersion", 2);

    // The name is derived from the path and the time, which the held clock makes predictable.
    const fs::path aside = game::FileSaveLoadDataManagerOneDataWithBackup::AsidePath(Main(), kNow);
    EXPECT_EQ(Text(aside), broken);
    // The broken file was moved, not copied, and SaveValue alone writes nothing to disk, so no
    // main file exists yet.
    EXPECT_FALSE(engine::Files::Exists(Main()));
}

TEST_F(SaveDocument, GroupsOpenOnceAndAreTheTruthForTheirKeys) {
    SaveLoadDataManager::Save("Tile_4", "[]");
    EXPECT_EQ(SaveLoadDataManager::Load("Tile_4", "unit"), "") << "a group whose text is not an object opens empty";
    SaveLoadDataManager::Save("Tile_4", "unit", "{\"Health\":3}");
    SaveLoadDataManager::Save("Fresh", "unit", "1");
    EXPECT_FALSE(SaveLoadDataManager::Contains("Fresh")) << "a group counts once a write has put it at the top";
    EXPECT_FALSE(SaveLoadDataManager::Contains("unit"));
    SaveLoadDataManager::SaveAll(true);
    EXPECT_TRUE(SaveLoadDataManager::Contains("Fresh"));
    // Once the group has been opened, its content replaces the "[]" stored under the same key.
    EXPECT_EQ(SaveLoadDataManager::Load("Tile_4"), R"({"unit":"{\"Health\":3}"})");

    SaveLoadDataManager::Save("Tile_4", "other", "2");
    // Removes the opened group along with its text, so the entry "other" saved just before is lost
    // as well.
    SaveLoadDataManager::RemoveKey("Tile_4");
    EXPECT_EQ(SaveLoadDataManager::Load("Tile_4", "unit"), "");
    SaveLoadDataManager::SaveAll(true);
    Restart();
    EXPECT_EQ(SaveLoadDataManager::Load("Tile_4"), "{}") << "reopened empty by the lookup above";
    EXPECT_EQ(SaveLoadDataManager::Load("Fresh", "unit"), "1");
}

} // namespace
