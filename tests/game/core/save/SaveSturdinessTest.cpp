#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../CoreFixture.h"
#include "Support.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/Content.h"
#include "game/core/save/SaveLoadDataManager.h"

namespace {

using game::SaveLoadDataManager;
namespace fs = std::filesystem;

// The long forms are run by hand before a release: DUSKHOLD_LONG_CHECKS=1 ctest -R SaveSturdiness.
bool LongForm() { return std::getenv("DUSKHOLD_LONG_CHECKS") != nullptr; }

constexpr int kFirstSaveTimeoutMs = 20000;

/// The late save of the finished game, as `_finished-save.play` keeps it and the save reader's fuzz corpus holds it.
std::filesystem::path LateSaveFile() {
    const fs::path programContent = engine::Files::FontFolder().parent_path() / "content";
    std::error_code error;
    const fs::path source = fs::canonical(programContent, error).parent_path();
    return source / "tools" / "save-fuzz" / "corpus" / "late-save.json";
}

// Every kind of record the finished game keeps: the stock, bag, quests and train; the dungeons, the fast arena, the
// bone gully's event and the chests; the class, spells, lab, wheel and shop; the last tile of each station and of the
// Far Island, whose chain is played to its end.
constexpr std::string_view kLateRecordKinds[] = {"StockSave",
                                                 "Inventory",
                                                 "InventoryEqupment",
                                                 "QuestManagerSave",
                                                 "TrainBaseSave",
                                                 "TrainQuestManagerSave",
                                                 "Dungeon",
                                                 "FastDungeon",
                                                 "FastArenaSave",
                                                 "Tile_13042_4",
                                                 "RewardChestRedRock",
                                                 "LootboxOpenSave",
                                                 "PlayerClassesManager",
                                                 "PersonageClassUpgradeManager",
                                                 "PlayerSpellSave",
                                                 "LabResearchManagerSave",
                                                 "LabUpgradeManagerSave",
                                                 "FortuneWheel",
                                                 "ShopWindowSave",
                                                 "CutScene",
                                                 "TilesSave0",
                                                 "TilesSave1",
                                                 "Tile_13007_0",
                                                 "Tile_13017_1",
                                                 "Tile_13027_2",
                                                 "Tile_13037_3",
                                                 "Tile_13047_4",
                                                 "Tile_13937_0"};

/// One record of the late save: its key and its text as the game reads it back.
struct Record {
    std::string key;
    std::string text;
};

/// The late save's records, read by the game's own reader from a copy of the file; empty when it cannot be read.
std::vector<Record> ReadLateSave() {
    const std::optional<std::string> document = engine::Files::Read(LateSaveFile());
    if (!document) return {};
    engine::Files::WriteAtomically(engine::Files::DataFolder() / "QVDSave.json", *document);
    SaveLoadDataManager::Reset();
    std::vector<Record> records;
    const engine::Value parsed = engine::Content::Parse(*document, "late save");
    if (!parsed.IsMap()) return {};
    for (const auto& [key, value] : parsed.AsMap()) {
        // The time of the save is written by each save itself.
        if (key == "SaveTime") continue;
        records.push_back({key, SaveLoadDataManager::Load(key)});
    }
    SaveLoadDataManager::ClearAll();
    engine::Files::Remove(engine::Files::DataFolder() / "QVDSave.json");
    SaveLoadDataManager::Reset();
    return records;
}

// Every record of one generation that holds an object names that generation, so a document stitched from two
// saves, or cut short, shows at once; the rest are written as the game wrote them.
std::string RecordText(const Record& record, int generation) {
    if (!record.text.starts_with('{')) return record.text;
    return engine::Format("{{\"gen\":{}{}", generation, record.text == "{}" ? "" : ",") + record.text.substr(1);
}

void WriteGeneration(const std::vector<Record>& records, int generation) {
    SaveLoadDataManager::Save("Generation", std::to_string(generation));
    for (const Record& record : records) SaveLoadDataManager::Save(record.key, RecordText(record, generation));
    SaveLoadDataManager::SaveAll(false);
}

/// The generation of the document on disk, or -1 when its records do not all belong to it.
int ReadGeneration(const std::vector<Record>& records) {
    SaveLoadDataManager::Reset();
    const std::string stored = SaveLoadDataManager::Load("Generation");
    if (stored.empty()) return 0;
    const int generation = std::atoi(stored.c_str());
    for (const Record& record : records)
        if (SaveLoadDataManager::Load(record.key) != RecordText(record, generation)) return -1;
    return generation;
}

class SaveSturdiness : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder = core::FreshDataFolder();
        SaveLoadDataManager::Reset();
        records = ReadLateSave();
        ASSERT_GT(records.size(), 100u) << "the late save was not found at " << LateSaveFile();
        int objects = 0;
        for (const Record& record : records) objects += record.text.starts_with('{');
        ASSERT_GT(objects, 90) << "the late save's records did not read back";
        for (const std::string_view kind : kLateRecordKinds)
            ASSERT_TRUE(std::ranges::any_of(records, [&](const Record& record) { return record.key == kind; }))
                << "the late save is not the finished game's: it has no " << kind;
    }
    fs::path folder;
    std::vector<Record> records;
};

// A writer process saves the finished game's late save, generation after generation, and reports each one once SaveAll
// has returned; it is killed at random moments. Each next start must find a whole document no older than the save
// before the last one reported.
TEST_F(SaveSturdiness, KilledAtRandomMomentsTheNextStartLoadsARecentWholeSave) {
    const int kills = LongForm() ? 1000 : 40;
    engine::Random random(20261228);
    int lastReported = 0;
    int loadedGenerations = 0;
    for (int kill = 0; kill < kills; ++kill) {
        int channel[2];
        ASSERT_EQ(::pipe(channel), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            ::close(channel[0]);
            for (int generation = lastReported + 1;; ++generation) {
                WriteGeneration(records, generation);
                if (::write(channel[1], &generation, sizeof generation) != sizeof generation) ::_exit(3);
            }
        }
        ::close(channel[1]);
        // A save takes from a few milliseconds to far longer on a loaded machine or under the sanitizers, so the
        // kill falls at a random moment of the saves that follow the first one reported, whatever their pace.
        const auto forked = std::chrono::steady_clock::now();
        pollfd first{channel[0], POLLIN, 0};
        ASSERT_EQ(::poll(&first, 1, kFirstSaveTimeoutMs), 1) << "no save was reported at kill " << kill;
        const auto oneSave =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - forked);
        ::usleep(static_cast<useconds_t>(random.Range(0, static_cast<int>(2 * oneSave.count()) + 1)));
        ::kill(writer, SIGKILL);
        int status = 0;
        ::waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself at kill " << kill;
        int reported = 0;
        while (::read(channel[0], &reported, sizeof reported) == sizeof reported) lastReported = reported;
        ::close(channel[0]);

        const int loaded = ReadGeneration(records);
        ASSERT_GE(loaded, 0) << "a torn document at kill " << kill;
        // The one after the last reported may have finished just before the kill.
        ASSERT_GE(loaded, lastReported - 1) << "kill " << kill;
        ASSERT_LE(loaded, lastReported + 1) << "kill " << kill;
        lastReported = loaded;
        loadedGenerations += loaded > 0;
    }
    EXPECT_GT(loadedGenerations, kills / 2) << "most kills should come after at least one save";
}

// A full disk, made real by a file size limit: the write fails, the game reports it and goes on, the files on
// disk stay as they were, and the next save after room is made succeeds.
TEST_F(SaveSturdiness, AFullDiskReportsSaveErrorAndLeavesTheFilesWhole) {
    WriteGeneration(records, 1);
    const std::string main = engine::Files::Read(folder / "QVDSave.json").value_or("");
    const std::string backup = engine::Files::Read(folder / "QVDSaveBackup.json").value_or("");
    ASSERT_FALSE(main.empty());
    const std::size_t sentBefore = engine::AnalyticsPort::Sent().size();

    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = before;
    full.rlim_cur = main.size() / 2;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);
    engine::Log::ExpectErrors(0);
    WriteGeneration(records, 2);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &before), 0);
    std::signal(SIGXFSZ, oldSignal);

    std::vector<std::string> errors;
    const auto& sent = engine::AnalyticsPort::Sent();
    for (std::size_t i = sentBefore; i < sent.size(); ++i)
        if (sent[i].name.starts_with("SaveError:") && sent[i].parameters.at(0).second == "game")
            errors.push_back(sent[i].name.substr(10));
    EXPECT_EQ(errors, std::vector<std::string>{"SaveToPathError"});
    EXPECT_EQ(engine::Files::Read(folder / "QVDSave.json").value_or(""), main);
    EXPECT_EQ(engine::Files::Read(folder / "QVDSaveBackup.json").value_or(""), backup);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find(".writing"), std::string::npos) << entry.path();
    EXPECT_EQ(ReadGeneration(records), 1);

    WriteGeneration(records, 3);
    EXPECT_EQ(ReadGeneration(records), 3);
}

} // namespace
