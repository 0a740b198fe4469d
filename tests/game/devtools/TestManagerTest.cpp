/*
 * Checks when a data set named in an environment variable may change how a new game starts, and
 * what such a start leaves behind. Two conditions must hold together, the developer switch and a
 * first launch, and the early tests break them one at a time. The last test runs the whole game
 * and compares it with the settings of the set. The managers and the environment keep their state
 * between cases, so each case resets or sets what it depends on first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "../core/CoreFixture.h"
#include "Support.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/Game.h"
#include "game/base/stock/Stock.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/boot/LevelsManager.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/devtools/TestManager.h"
#include "game/equipment/inventory/InventoryEquipmentManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/lab/LabUpgradesManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/story/IntroComponent.h"
#include "game/travel/train/TrainBaseManager.h"

namespace {

using game::TestManager;

// The SaveToLoad expected in every case of the first test, refused sets included, so there only
// Enabled tells a refused set from an accepted one.
constexpr int kRedRockSave = 15150;

// Sets or clears an environment variable for one test; each test runs in a process of its own.
void SetVariable(const char* name, const char* value) {
    // Null removes the variable, which is a different state from the text "0"; the cases below try
    // both.
    if (value)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
}

class TestManagerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        core::FreshDataFolder();
    }
    // The developer switch is left at "1" rather than removed, while the data set's name is
    // cleared.
    void TearDown() override {
        TestManager::ResetForTests();
        SetVariable("DUSKHOLD_DEVELOPER", "1");
        SetVariable(TestManager::kDataSetVariable, nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(TestManagerTest, OnlyTheDeveloperSwitchLetsATesterDataSetTurnTheShippedSwitchOn) {
    SetVariable("DUSKHOLD_DEVELOPER", nullptr);
    SetVariable(TestManager::kDataSetVariable, nullptr);
    const game::TestManagerData* shipped = TestManager::ActiveData();
    ASSERT_NE(shipped, nullptr);
    EXPECT_FALSE(shipped->Enabled) << "the game ships with its test start off";
    // The id must lead to an entity that carries the start settings, even though the shipped
    // switch is off.
    EXPECT_TRUE(game::EntitiesDataManager::HasComponent<game::TestSaveSettings>(shipped->SaveToLoad));

    struct Case {
        const char* developer;
        const char* dataSet;
        bool enabled;
    };
    // Only the last case has both the switch at "1" and the name of an existing set. A path or an
    // unknown name must still yield data, with Enabled false, rather than null.
    for (const Case& c :
         {Case{nullptr, "RedRock", false}, Case{"0", "RedRock", false}, Case{"1", nullptr, false},
          Case{"1", "../Entities/Save/TestStarts", false}, Case{"1", "NoSuchSet", false}, Case{"1", "RedRock", true}}) {
        // The reset comes before the variables are read again, so no choice from the previous case
        // carries over.
        TestManager::ResetForTests();
        SetVariable("DUSKHOLD_DEVELOPER", c.developer);
        SetVariable(TestManager::kDataSetVariable, c.dataSet);
        const game::TestManagerData* data = TestManager::ActiveData();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->Enabled, c.enabled)
            << (c.developer ? c.developer : "-") << " " << (c.dataSet ? c.dataSet : "-");
        EXPECT_EQ(data->SaveToLoad, kRedRockSave);
    }
}

TEST_F(TestManagerTest, NothingHappensWithoutAFirstLaunchOrWithoutTheDeveloperSwitch) {
    struct Case {
        const char* developer;
        bool firstLaunch;
    };
    // Each case fails one condition and meets the other. The first-launch case has to come first:
    // the data folder is made fresh once, in SetUp, and the version that CheckSave stores survives
    // the loader's ResetForTests.
    for (const Case& c : {Case{nullptr, true}, Case{"1", false}}) {
        TestManager::ResetForTests();
        // Level 0 and a false IgnoreIntro are set by hand, so finding them unchanged afterwards
        // shows that Initialization did nothing.
        game::IntroComponent::IgnoreIntro = false;
        game::LevelsManager::SetLevel(0);
        SetVariable("DUSKHOLD_DEVELOPER", c.developer);
        SetVariable(TestManager::kDataSetVariable, "RedRock");
        game::ApplicationLoader::ResetForTests();
        game::ApplicationLoader::CheckSave(); // a fresh store: a first launch
        if (!c.firstLaunch) {
            game::ApplicationLoader::ResetForTests();
            game::ApplicationLoader::CheckSave(); // the version is stored now: the second launch
        }
        ASSERT_EQ(game::ApplicationLoader::IsFirstLaunch(), c.firstLaunch);
        TestManager::Initialization();
        EXPECT_EQ(game::LevelsManager::CurrentLevel(), 0);
        EXPECT_FALSE(game::IntroComponent::IgnoreIntro);
    }
}

TEST_F(TestManagerTest, AFirstLaunchWithTheRedRockSetStartsAtRedRockPrepared) {
    // Both variables must be in place before the game is installed and its first frames run.
    SetVariable("DUSKHOLD_DEVELOPER", "1");
    SetVariable(TestManager::kDataSetVariable, "RedRock");
    game::Install();
    test::Frames(20 * 30, 1.0f / 30); // the probe, the loads, and both delayed steps
    EXPECT_NE(engine::Scenes::Find("Level4"), nullptr);
    EXPECT_TRUE(game::IntroComponent::IgnoreIntro);
    const game::TestSaveSettings& settings = TestManager::Settings();
    EXPECT_EQ(game::QuestManager::GetCurrentQuestId(), settings.StartQuestId);
    // Equipped pieces are known by unique id but the settings list item ids, so the worn pieces
    // are translated first. Their order is irrelevant, and other worn pieces are allowed.
    std::vector<int> worn;
    for (const auto& [type, uniqueId] : game::InventoryEquipmentManager::GetInventoryEquipedItems())
        worn.push_back(game::InventoryManager::GetInventoryItemId(uniqueId));
    for (int id : settings.Equipments) EXPECT_NE(std::find(worn.begin(), worn.end(), id), worn.end()) << id;
    // At least the listed amount is required, not exactly that, so stock from elsewhere in the
    // start does no harm.
    for (const game::Cost& cost : settings.Resources.Cost.Cost)
        EXPECT_GE(game::Stock::GetCount(cost.ResourceType), cost.Count) << cost.ResourceType;
    EXPECT_GE(game::TrainBaseManager::CurrentLevel(), settings.TrainLevel);
    // The experience of every lab level up to the chosen one, granted at once, reaches exactly that level.
    EXPECT_EQ(game::LabUpgradesManager::LabLevel(), settings.LabLevel);
    EXPECT_EQ(engine::Log::UnexpectedErrors(), 0) << engine::Log::LastError();
}

} // namespace
