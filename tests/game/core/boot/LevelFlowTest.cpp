/*
 * Follows the level flow from the level counter to the loaded scenes: which scene a level number
 * gives, how a level or world change saves, unloads and loads, and how a finished level's result
 * is kept. The fixture writes saves, loads and unloads into one shared journal, so the tests
 * compare the order of steps and not just the end state. Scene changes need frames to complete, so
 * each test runs frames before it looks at the scenes. The level, world and result are static
 * state, which is why the tests set the level they depend on.
 */
#include <gtest/gtest.h>

#include "../CoreFixture.h"
#include "BootWorld.h"
#include "Support.h"
#include "engine/platform/Platform.h"
#include "game/core/boot/GameManager.h"
#include "game/core/boot/LevelLoader.h"
#include "game/core/boot/LevelsManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/PauseManager.h"
#include "game/travel/TravelManager.h"
#include "game/units/spawn/SpawnZone.h"

namespace {

using game::GameManager;
using game::LevelsManager;

using LevelFlowTest = test::SceneFlowTest;

TEST_F(LevelFlowTest, LevelNumbersMapToScenesAndSoftCounts) {
    // Levels 0 and 1 have their own ids, and from 2 on the ids 2, 3, 4 repeat: level 10 gives 2 +
    // (10 - 2) % 3 = 4.
    const int ids[] = {0, 1, 2, 3, 4, 2, 3, 4, 2, 3, 4};
    for (int level = 0; level <= 10; ++level) EXPECT_EQ(LevelsManager::GetLevelId(level), ids[level]) << level;

    struct Case {
        int level;
        int softCount;
        std::string bonusScene;
        std::string nameIndex;
    };
    // The name index is the level plus one, so level 12 reads "13"; an empty scene name means that
    // the level has no bonus scene.
    for (const Case& c : {Case{0, 50, "", "1"}, Case{2, 50, "Level0b", "3"}, Case{5, 50, "Level6b", "6"},
                          Case{9, 300, "", "10"}, Case{12, 75, "Level3b", "13"}}) {
        LevelsManager::SetLevel(c.level);
        EXPECT_EQ(LevelsManager::GetSoftCount(), c.softCount) << c.level;
        EXPECT_EQ(LevelsManager::GetBonusLevelSceneName(), c.bonusScene) << c.level;
        EXPECT_EQ(LevelsManager::GetLevelNameIndex(), c.nameIndex) << c.level;
    }
    LevelsManager::SetLevel(4);
    EXPECT_TRUE(LevelsManager::IsNextLevelBonus());
    // Setting a bonus type makes level 4 count as its own bonus level: the name gains "_b", the
    // next level is no longer a bonus, and SetNextLevel leaves the counter at 4.
    GameManager::BonusLevelType = game::BonusLevelType::Speed;
    EXPECT_FALSE(LevelsManager::IsNextLevelBonus());
    EXPECT_EQ(LevelsManager::GetSoftCount(), 200);
    EXPECT_EQ(LevelsManager::GetLevelNameIndex(), "5_b");
    LevelsManager::SetNextLevel();
    EXPECT_EQ(LevelsManager::CurrentLevel(), 4);
}

TEST_F(LevelFlowTest, ANewGameLoadsTheMainSceneThenLevelZeroAdditively) {
    engine::Scenes::LoadNow("Boot", engine::LoadMode::Single);
    GameManager::PrepareLevel(true);
    test::Frames(120, 1.0f / 30);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"DuskholdTest2", "Level0"}));
    EXPECT_EQ(engine::Scenes::Active().Name(), "DuskholdTest2");
    EXPECT_TRUE(game::TilesManager::Instance()->Initialized());
    EXPECT_EQ(LevelsManager::CurrentLevel(), 0);
}

TEST_F(LevelFlowTest, ALevelChangeSavesUnloadsTheOldLevelAndThenLoadsTheNext) {
    static int beforeUnload = 0, spawnsCleared = 0;
    // A static initialiser runs only once per process, so the counters are set to zero again here
    // for a repeated run.
    beforeUnload = spawnsCleared = 0;
    engine::Object& listener = engine::Object::Create("Listener");
    // The single-mode load below replaces the current scene; without this the listener would go
    // with it and both counters would stay at 0.
    listener.KeepAcrossLoads();
    game::LevelLoader::OnBeforeUnloadScene.Add({&listener, [] { ++beforeUnload; }});
    game::SpawnZone::OnDestroyAll.Add({&listener, [] { ++spawnsCleared; }});
    engine::Scenes::LoadNow("DuskholdTest2", engine::LoadMode::Single);
    test::journal.clear();
    game::LevelLoader::LoadLevel();
    test::Frames(10);
    // No level is loaded yet, so there is nothing to unload and the event must stay silent.
    EXPECT_EQ(beforeUnload, 0);
    EXPECT_EQ(test::journal, (std::vector<std::string>{"save", "loaded Level0"}));

    test::journal.clear();
    LevelsManager::SetLevel(1);
    // RegisterScenes knows only Level0 among the levels, so the scene for level 1 has to be
    // registered before it is loaded.
    engine::Scenes::Register("Level1", &test::BuildLevel);
    game::LevelLoader::LoadLevel();
    test::Frames(10);
    EXPECT_EQ(beforeUnload, 1);
    EXPECT_EQ(spawnsCleared, 1);
    EXPECT_EQ(test::journal, (std::vector<std::string>{"save", "unloaded Level0", "loaded Level1"}));
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"DuskholdTest2", "Level1"}));
}

// A world load opens the world's main scene, named apart from the load; only the rail country adds a station.
TEST_F(LevelFlowTest, WorldTravelSavesFirstEveryTimeAndUnpausesAfterTheWorldLoads) {
    struct Journey {
        int world;
        std::vector<std::string> journal;
        std::vector<std::string> scenes;
    };
    // The rows depend on their order: the second journey starts in the world where the first one
    // ended, hence its "unloaded FarIsland". The second "save" in each row comes from the level
    // flow once the world is loaded.
    const Journey journeys[] = {
        {1, {"save", "unloaded DuskholdTest2", "loaded FarIsland", "save"}, {"FarIsland"}},
        {0,
         {"save", "unloaded FarIsland", "loaded DuskholdTest2", "save", "loaded Level0"},
         {"DuskholdTest2", "Level0"}},
    };
    engine::Scenes::LoadNow("DuskholdTest2", engine::LoadMode::Single);
    for (const Journey& journey : journeys) {
        // The travel service has already written down where the hero is going.
        game::SaveLoadDataManager::Save(game::TravelSave::SaveKey,
                                        "{\"worldName\":" + std::to_string(journey.world) + "}");
        game::TravelManager::LoadSave();
        test::journal.clear();
        GameManager::LoadScene(journey.world);
        // The save comes before the old world's components leave the save event.
        EXPECT_EQ(test::journal, (std::vector<std::string>{"save"})) << journey.world;
        EXPECT_TRUE(game::PauseManager::IsPause());
        test::Frames(4, 1.0f / 30); // the load, at time scale 0
        EXPECT_TRUE(game::PauseManager::IsPause());
        // The wait has to run on real time, since at time scale 0 a wait in game time would never
        // end.
        test::Frames(6, 1.0f / 30); // 0.1 s of real time later the level flow resumes
        EXPECT_FALSE(game::PauseManager::IsPause());
        test::Frames(4, 1.0f / 30);
        EXPECT_EQ(test::journal, journey.journal) << journey.world;
        EXPECT_EQ(SceneNames(), journey.scenes) << journey.world;
        EXPECT_EQ(GameManager::WorldId, journey.world);
        EXPECT_EQ(game::TravelManager::GetCurrentSceneId(), journey.world);
    }
}

TEST_F(LevelFlowTest, AStoredResultIsTakenOverOnlyForTheLevelJustPlayedByThisVersion) {
    struct Case {
        int storedLevel;
        std::string version;
        int currentLevel;
        bool taken;
    };
    // A result is taken only if its level is one below the current one and its version is "0.1.0":
    // 3 before 4 passes, while 3 before 5 and 4 before 4 do not. IsComplete is true in every row,
    // so it does not decide.
    for (const Case& c : {Case{3, "0.1.0", 4, true}, Case{3, "0.0.9", 4, false}, Case{3, "0.1.0", 5, false},
                          Case{4, "0.1.0", 4, false}}) {
        game::LevelResult stored;
        stored.Level = c.storedLevel;
        stored.Version = c.version;
        stored.IsComplete = true;
        game::SaveLoadDataManager::SaveValue(game::LevelResult::SaveKey, stored);
        LevelsManager::SetLevel(c.currentLevel);
        // The first row leaves a result in static state, so loading must also clear the old one
        // when it refuses the stored one, or the second row would fail.
        GameManager::LoadSave();
        EXPECT_EQ(GameManager::GetLevelResult().has_value(), c.taken) << c.storedLevel << " " << c.version;
    }
}

TEST_F(LevelFlowTest, AFinishedLevelRecordsItsResultAndMovesTheCounterOn) {
    engine::Clock::Hold(1000);
    LevelsManager::SetLevel(2);
    GameManager::OnTap();
    EXPECT_TRUE(GameManager::IsGameStarted());
    // The fraction is cut off, not rounded: 42.9 s is recorded as 42.
    engine::Clock::Shift(42.9);
    GameManager::FinishLevel();
    EXPECT_FALSE(GameManager::IsGameStarted());
    const auto& result = GameManager::GetLevelResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Level, 2);
    EXPECT_EQ(result->LevelTime, 42);
    // The name belongs to the level just played, 2 + 1 = 3, so it must be taken before the counter
    // moves on; afterwards it would be "4".
    EXPECT_EQ(result->LevelNameIndex, "3");
    EXPECT_EQ(LevelsManager::CurrentLevel(), 3);
    // The fixture's TearDown does not release the clock, so the test that holds it lets it go.
    engine::Clock::Release();
}

} // namespace
