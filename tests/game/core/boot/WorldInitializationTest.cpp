/*
 * Checks the order in which a world comes to life: first the units on the tiles, then the world's
 * events. The first test hands tiles straight to the loader and reads the order from a shared
 * journal, which SetUp empties because it outlasts a test. The second builds whole scenes, steps
 * frames past the timed stages and counts how often each event reaches its listeners.
 */
#include <gtest/gtest.h>

#include "BootWorld.h"
#include "Support.h"
#include "game/core/boot/WorldLoader.h"
#include "game/core/world/OptimizationCellManager.h"
#include "game/ui/windows/WindowManager.h"

namespace {

using game::TileUnitType;
using game::WindowManager;
using game::WindowType;
using game::WorldManager;

class WorldInitializationTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        test::journal.clear();
    }
};

// A journal entry holds the tile's number and then the kind's, so "init 2.6" is the Resource of
// tile 2. The kinds go 1, 2, 6, 4, 3, 5 across both tiles, not tile by tile. The None unit, the
// tile already marked Initialized and the broken building leave no entry, and the enemy still
// follows the broken building.
TEST_F(WorldInitializationTest, UnitsInitialiseKindByKindAcrossAllTiles) {
    engine::Scene& scene = engine::Scenes::Active();
    game::Tile& first = test::AddTile(scene, 1, {TileUnitType::Enemy, TileUnitType::Animal, TileUnitType::Building});
    game::Tile& second = test::AddTile(
        scene, 2, {TileUnitType::PlayerActivity, TileUnitType::Resource, TileUnitType::None, TileUnitType::Dungeon});
    game::Tile& done = test::AddTile(scene, 3, {TileUnitType::Resource});
    done.Initialized = true;
    engine::Object::Create("Broken", first.GetObject().Child(0))
        .Add<test::JournalUnit>("1.broken", TileUnitType::Building, true);

    game::WorldLoader::InitializeTiles({&first, &second, &done});
    EXPECT_EQ(test::journal,
              (std::vector<std::string>{"init 2.1", "init 1.2", "init 2.6", "init 2.4", "init 1.3", "init 1.5"}));
    EXPECT_TRUE(first.Initialized);
    EXPECT_TRUE(second.Initialized);
    EXPECT_EQ(first.GetUnits().front()->ParentTile(), &first);

    // A tile initialised before and an empty list both do nothing.
    test::journal.clear();
    game::WorldLoader::InitializeTiles({&first});
    game::WorldLoader::InitializeTiles({});
    EXPECT_TRUE(test::journal.empty());
}

TEST_F(WorldInitializationTest, WorldEventsComeOncePerWorldEvenWhenTheTilesInitialiseAgain) {
    static int initialised = 0, afterAll = 0, afterWindow = 0, before = 0;
    // The static initialisers run once per process, so a repeated run needs this to start from 0.
    initialised = afterAll = afterWindow = before = 0;
    // Held by a lasting object of the test's, so that the lists drop them when the test is over.
    engine::Object& listener = engine::Object::Create("Listener");
    listener.KeepAcrossLoads();
    WorldManager::OnBeforeInitialization.Add({&listener, [] { ++before; }});
    WorldManager::OnInitialization.Add({&listener, [] { ++initialised; }});
    // A listener that throws must not stop the start: the later events are still expected to come
    // once each.
    WorldManager::OnInitialization.Add({&listener, [] { throw std::runtime_error("a listener broke"); }});
    WorldManager::OnAfterAllInitialization.Add({&listener, [] { ++afterAll; }});
    WorldManager::OnAfterLoadingWindowInitialization.Add({&listener, [] { ++afterWindow; }});
    WindowManager::OpenWindow(WindowType::LoadingWindow);
    WindowManager::OpenWindow(WindowType::InventoryWindow);

    test::BuildMainScene(engine::Scenes::Active());
    test::BuildLevel(engine::Scenes::Active());
    EXPECT_EQ(before, 1);
    WorldManager* world = WorldManager::Instance();
    ASSERT_NE(world, nullptr);
    // 62 frames at 60 a second are about 1.03 s, just past the one-second wait.
    test::Frames(62); // the tiles manager starts and, a second later, finishes
    EXPECT_TRUE(world->IsInitialization());
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(afterAll, 1);

    // The inventory window was open as well; closing it must not pass for the end of loading.
    WindowManager::CloseWindow(WindowType::InventoryWindow);
    EXPECT_EQ(afterWindow, 0);
    test::Frames(92); // 1.5 s later the loading window closes and the culling grid starts
    EXPECT_FALSE(WindowManager::IsOpen(WindowType::LoadingWindow));
    EXPECT_EQ(afterWindow, 1);
    EXPECT_TRUE(game::OptimizationCellManager::IsWork());

    // The 200 frames that follow are about 3.3 s, longer than both waits of the first start
    // together, so a repeated event would have had time to show in the counts.
    game::TilesManager::Instance()->Initialize(); // a level reload through the bed
    WindowManager::OpenWindow(WindowType::LoadingWindow);
    test::Frames(200);
    WindowManager::CloseWindow(WindowType::LoadingWindow);
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(afterAll, 1);
    EXPECT_EQ(afterWindow, 1);
}

} // namespace
