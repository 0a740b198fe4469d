#include <gtest/gtest.h>

#include "../CoreFixture.h"
#include "BootWorld.h"
#include "Support.h"
#include "engine/platform/Platform.h"
#include "game/Game.h"
#include "game/core/boot/LevelsManager.h"
#include "game/core/device/FPSTest.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/ui/windows/WindowManager.h"

namespace {

using game::ApplicationLoader;
using game::SaveLoadDataManager;

int saves = 0;

class ApplicationLoaderTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The save and boot-step lists, and what the loader knows of the last start, begin empty.
        ApplicationLoader::ResetForTests();
        folder = core::FreshDataFolder();
        engine::Clock::Hold(kStart);
        test::journal.clear();
        saves = 0;
        test::RegisterScenes();
    }
    void TearDown() override {
        engine::Clock::Release();
        engine::Time::Reset();
        EngineTest::TearDown();
        ApplicationLoader::ResetForTests();
    }

    /// Starts the game as main does and plays until the first world is ready and the loading window is gone.
    void Launch() {
        game::Install();
        test::Frames(240, 1.0f / 30);
    }
    bool MainFileHolds(std::string_view text) const {
        const auto document = engine::Files::Read(folder / "QVDSave.json");
        return document && document->find(text) != std::string::npos;
    }
    bool BackupExists() const { return engine::Files::Exists(folder / "QVDSaveBackup.json"); }

    static constexpr double kStart = 1'767'000'000;
    std::filesystem::path folder;
};

TEST_F(ApplicationLoaderTest, FirstLaunchRunsTheDocumentedOrderThroughToTheFirstWorld) {
    ApplicationLoader::OnBootStep.Add([](std::string_view step) { test::journal.push_back(std::string(step)); });
    // Listeners of the engine's and the world's events go with this object, so that no later test writes here.
    engine::Object& listener = engine::Object::Create("Listener");
    listener.KeepAcrossLoads();
    engine::Scenes::OnLoaded.Add(
        {&listener, [](engine::Scene& scene, engine::LoadMode) { test::journal.push_back("loaded " + scene.Name()); }});
    game::WorldManager::OnInitialization.Add({&listener, [] { test::journal.push_back("world initialised"); }});
    game::WorldManager::OnAfterLoadingWindowInitialization.Add(
        {&listener, [] { test::journal.push_back("loading window closed"); }});
    Launch();

    EXPECT_EQ(test::journal,
              (std::vector<std::string>{"Log", "SoundManager", "SpriteManager", "Stock", "LocalesManager",
                                        "ServerRefreshTimer", "InventoryManager", "WindowManager", "DropManager",
                                        "Analytics", "CheckFPS", "loaded Boot", "loaded DuskholdTest2", "loaded Level0",
                                        "init 3000.1", "world initialised", "loading window closed"}));
    EXPECT_TRUE(ApplicationLoader::IsFirstLaunch());
    EXPECT_TRUE(ApplicationLoader::IsLoaded());
    EXPECT_FALSE(game::WindowManager::IsOpen(game::WindowType::LoadingWindow));
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    // The level load saved the document, not the backup, and it is valid for the next start.
    for (const char* key : {"\"SaveVersion\"", "\"QuestManagerSave\"", "\"LevelsManager_CurrentLevel\"",
                            "\"ServerRefreshTime\"", "\"SaveTime\""})
        EXPECT_TRUE(MainFileHolds(key)) << key << " in " << engine::Files::Read(folder / "QVDSave.json").value_or("");
    EXPECT_FALSE(BackupExists());

    // A restart reads the document back: the version is known, nothing is wiped.
    SaveLoadDataManager::Reset();
    ApplicationLoader::ResetForTests();
    ApplicationLoader::CheckSave();
    EXPECT_FALSE(ApplicationLoader::IsFirstLaunch());
    EXPECT_TRUE(SaveLoadDataManager::Contains("ServerRefreshTime"));
}

TEST(ShippedScenesTest, TheAuthoredBootMainAndFirstStationStartTheGame) {
    core::FreshDataFolder();
    game::Install();
    test::Frames(15 * 30, 1.0f / 30); // the four-second probe, the loads and the first tile pass
    std::vector<std::string> names;
    for (engine::Scene* scene : engine::Scenes::Loaded()) names.push_back(scene->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"DuskholdTest2", "Level0"}));
    ASSERT_NE(game::WorldManager::Instance(), nullptr);
    EXPECT_TRUE(game::WorldManager::Instance()->IsInitialization());
    EXPECT_FALSE(game::WindowManager::IsOpen(game::WindowType::LoadingWindow));
    EXPECT_EQ(engine::FindAny<game::FPSTest>(), nullptr); // the probe ran, and went with the boot scene
    const auto& sent = engine::AnalyticsPort::Sent();
    EXPECT_TRUE(
        std::any_of(sent.begin(), sent.end(), [](const auto& record) { return record.name.starts_with("test_fps"); }));
    EXPECT_TRUE(engine::Files::Exists(engine::Files::DataFolder() / "QVDSave.json"));
    EXPECT_EQ(engine::Log::UnexpectedErrors(), 0) << engine::Log::LastError();
}

TEST_F(ApplicationLoaderTest, VersionCheckWipesOnlyAMissingOrOtherVersion) {
    struct Case {
        std::optional<int> stored;
        bool wipes;
    };
    for (const Case& c : {Case{std::nullopt, true}, Case{1, true}, Case{2, false}}) {
        SaveLoadDataManager::ClearAll();
        ApplicationLoader::ResetForTests();
        if (c.stored) SaveLoadDataManager::SaveValue("SaveVersion", *c.stored);
        SaveLoadDataManager::Save("StockSave", "{}");
        engine::Preferences::SetInt("Music", 1);
        ApplicationLoader::CheckSave();
        EXPECT_EQ(ApplicationLoader::IsFirstLaunch(), c.wipes) << c.stored.value_or(-1);
        EXPECT_EQ(SaveLoadDataManager::Contains("StockSave"), !c.wipes);
        EXPECT_EQ(engine::Preferences::Has("Music"), !c.wipes);
        EXPECT_EQ(SaveLoadDataManager::LoadValue<int>("SaveVersion"), 2);
    }
}

TEST_F(ApplicationLoaderTest, LeavingSavesAtMostEveryTenSecondsAndAlsoAfterTheClockWentBack) {
    Launch();
    ApplicationLoader::SaveEvent.Add([] { ++saves; });
    struct Step {
        double shift;
        bool pause;
        int savesAfter;
    };
    // The level load saved at kStart; leaving within 10 s of it does not save again.
    const Step steps[] = {
        {5, true, 0},     {0, false, 0}, // focus loss in the same breath as the pause
        {6.5, true, 1},   {3, true, 1},  // over 10 s since the level's save; then too soon again
        {-3600, true, 2}, {5, false, 2}, // the clock went back an hour: the last save counts as old
        {11, false, 3},
    };
    for (const Step& step : steps) {
        engine::Clock::Shift(step.shift);
        if (step.pause) {
            engine::Loop::SetPaused(true);
            engine::Loop::SetPaused(false);
        } else {
            engine::Loop::SetFocused(false);
            engine::Loop::SetFocused(true);
        }
        EXPECT_EQ(saves, step.savesAfter) << "after a shift of " << step.shift;
    }
}

TEST_F(ApplicationLoaderTest, AFailingSaveMethodCostsTheOthersNothing) {
    ApplicationLoader::SaveEvent.Add([] { ++saves; });
    ApplicationLoader::SaveEvent.Add([] { throw std::runtime_error("broken record"); });
    ApplicationLoader::SaveEvent.Add([] {
        ++saves;
        SaveLoadDataManager::Save("Last", "kept");
    });
    ApplicationLoader::CallSaveEvent();
    EXPECT_EQ(saves, 2);
    EXPECT_DOUBLE_EQ(ApplicationLoader::LastSaveTime(), kStart);
    EXPECT_TRUE(MainFileHolds("\"Last\":\"kept\""));
}

TEST_F(ApplicationLoaderTest, PeriodicSaveCallsOneMethodAFrameAndWritesBothFilesWithTheLast) {
    Launch();
    static std::vector<std::int64_t> frames;
    frames.clear();
    const int others = int(ApplicationLoader::SaveEvent.Count()); // the services' own, called first
    for (int i = 0; i < 40; ++i) ApplicationLoader::SaveEvent.Add([] { frames.push_back(engine::Time::FrameCount()); });
    const double lastSave = ApplicationLoader::LastSaveTime();

    game::WorldManager::OnAfterAllInitialization.Raise(); // a new world restarts the period
    test::Frames(1200, 0.25f);                            // 300 s
    test::Frames(others, 0.25f);
    EXPECT_TRUE(frames.empty());
    test::Frames(39, 0.25f);
    ASSERT_EQ(frames.size(), 39u);
    EXPECT_FALSE(BackupExists());
    test::Frames(1, 0.25f);
    ASSERT_EQ(frames.size(), 40u);
    for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i], frames[i - 1] + 1);
    EXPECT_TRUE(BackupExists());
    EXPECT_DOUBLE_EQ(ApplicationLoader::LastSaveTime(), lastSave);
}

TEST_F(ApplicationLoaderTest, ANewWorldAbandonsAPassInProgress) {
    Launch();
    const int others = int(ApplicationLoader::SaveEvent.Count());
    ApplicationLoader::SaveEvent.Add([] { ++saves; });
    ApplicationLoader::SaveEvent.Add([] { ++saves; });
    game::WorldManager::OnAfterAllInitialization.Raise();
    test::Frames(1200 + others + 1, 0.25f); // the wait, the services' methods and the first of these two
    EXPECT_EQ(saves, 1);
    game::WorldManager::OnAfterAllInitialization.Raise();
    test::Frames(1190, 0.25f);
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(BackupExists());
    test::Frames(10 + others + 2, 0.25f);
    EXPECT_EQ(saves, 3);
    EXPECT_TRUE(BackupExists());
}

TEST_F(ApplicationLoaderTest, ALevelStartedThroughTheBootSceneKeepsNoStandInManagers) {
    Launch();
    engine::Object& standIn = engine::Object::Create("Fix run");
    standIn.Add<game::FixGameRun>().managers = {"Boot/Managers"};
    test::Frames(1);
    EXPECT_EQ(engine::FindAny<game::FixGameRun>(), nullptr);
    EXPECT_FALSE(game::FixGameRun::IsFIxGameRun());
    EXPECT_EQ(engine::FindAll<ApplicationLoader>().size(), 1u);
}

TEST_F(ApplicationLoaderTest, ALevelStartedOnItsOwnMakesTheBootObjectsOnceAndPlays) {
    core::FreshContentFolder();
    core::WriteContent("Templates/Boot/Managers.yaml", "name: Managers\ncomponents:\n  ApplicationLoader: {}\n");
    // The station alone: its stand-alone start, with no boot scene before it.
    engine::Scenes::Register("Level0", [](engine::Scene& scene) {
        test::BuildLevel(scene);
        engine::Object::CreateIn(scene, "Stand-alone start").Add<game::FixGameRun>().managers = {"Boot/Managers"};
    });
    engine::Scenes::LoadNow("Level0", engine::LoadMode::Single);
    test::Frames(240, 1.0f / 30);
    EXPECT_TRUE(game::FixGameRun::IsFIxGameRun());
    EXPECT_EQ(engine::FindAll<ApplicationLoader>().size(), 1u);
    // The level flow starts at once, without the frame-rate probe's main-scene load or the loading window.
    EXPECT_NE(engine::Scenes::Find("Level0"), nullptr);
    EXPECT_FALSE(game::WindowManager::IsOpen(game::WindowType::LoadingWindow));
}

} // namespace
