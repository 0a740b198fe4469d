/*
 * Plays tiles from definition to opening: entities are defined, tiles are built under a root
 * object, a TilesManager is started over them, wood is delivered to their sites, and the tests
 * read back states, save keys, stock, events and analytics. The fixture shares the root, the
 * manager and two logs that event handlers fill. Definitions and tiles have to exist before
 * StartWorld, because the frame it runs sets the tiles' first states. Progress is found again
 * through keys made of the tile id and a level, so a restart test has to add its tiles again with
 * the same ids.
 */
#include <gtest/gtest.h>

#include "../BaseFixture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/base/delivery/NeedResources.h"
#include "game/base/nodes/TileResource.h"
#include "game/base/tiles/Tile.h"
#include "game/base/tiles/TileUnitSaveKey.h"
#include "game/base/tiles/TilesManager.h"
#include "game/base/tiles/TilesScaler.h"
#include "game/base/tiles/TilesTimerAnalytics.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/quests/QuestEvent.h"
#include "game/travel/train/TrainPlayerImmortal.h"

namespace {

using game::Tile;
using game::TilesManager;
using game::TileState;

constexpr int kWood = 7;
constexpr int kTree = 600;

// A station of tiles built in code: each tile has an id, a price in wood, a condition, a zone and a tree.
class TilesTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        root = &engine::Object::Create("Station");
        game::ResourceObjectData tree;
        tree.CollectResourceID = kWood;
        // The restart test reads this 3 back through CurrentCapacity once the tree has started.
        tree.Capacity = 3;
        tree.ResourcesPerCapacity = 2;
        tree.RecoveryTime = 30;
        Define(kTree, game::EntityType::ResourceObject, tree);
        quests.clear();
        // The three names are joined into one string, such as "Tile/Tile_500_0/Open", so a single
        // comparison checks them all.
        game::QuestEvent::OnEvent.Add({Listeners(), [this](const game::QuestEventData& event) {
                                           quests.push_back(event.FirstName + "/" + event.SecondName + "/" +
                                                            event.EventName);
                                       }});
        opened.clear();
        TilesManager::OnOpenNewTile.Add({Listeners(), [this](const std::string& key) { opened.push_back(key); }});
    }
    // Both events are reached through their classes, not through the fixture, while the handlers
    // capture `this` or a test's local variables. Clearing them here keeps a handler from
    // outliving what it writes to.
    void TearDown() override {
        game::QuestEvent::OnEvent.Clear();
        TilesManager::OnOpenNewTile.Clear();
        BaseTest::TearDown();
    }

    // The condition is weighed against the number of tiles opened so far: 0 is offered at the
    // start, 1 after the first opening, and 2 is still hidden then.
    void DefineTile(int id, int price, int condition, float capacity = 1) {
        Define(id, game::EntityType::Tile, Price({{kWood, price}}), TileData(condition, capacity));
    }

    // Builds a tile at (x, 0, 0) with a Zone child and a Content child that holds the tree. The id
    // goes into the save key, so two tiles with one id stay apart only if they are made at
    // different levels.
    Tile& AddTile(int id, float x, TileState state = TileState::Hidden) {
        engine::Object& object = engine::Object::Create("Tile" + std::to_string(id), root);
        object.GetTransform().SetPosition({x, 0, 0});
        object.Add<game::IDComponent>().ID = id;
        Tile& tile = object.Add<Tile>();
        tile.State = state;
        // A tile that begins open was never paid for, and the manager leaves it out of its count
        // of open tiles.
        tile.IsDefaultOpen = state == TileState::Open;
        engine::Object& content = engine::Object::Create("Content", &object);
        engine::Object& tree = engine::Object::Create("Tree", &content);
        tree.Add<game::IDComponent>().ID = kTree;
        // This number begins the unit's part of the save key, as in "1_Resource_".
        tree.Add<game::TileResource>().unitId = 1;
        engine::Object& zone = engine::Object::Create("Zone", &object);
        zone.Add<base::FakeZone>();
        // Zone() reads the fake zone back through this pointer, so it must be set before a test
        // asks for the zone.
        tile.playerTrigger = &zone;
        return tile;
    }

    void StartWorld() {
        manager = &engine::Object::Create("Tiles", root).Add<TilesManager>();
        // Assigned before the frame below, so whatever runs in that frame already sees it.
        manager->worldId = 3;
        test::Frames(1);
    }

    // Saves, then destroys the station with its tiles and manager, so each pointer or reference to
    // them taken earlier is dead. The caller adds the tiles again and calls StartWorld, and until
    // then `manager` is null. The `quests` and `opened` logs keep their entries across the
    // restart.
    void Restart() {
        SaveAndRestart();
        engine::Object::DestroyImmediate(*root);
        root = &engine::Object::Create("Station");
        manager = nullptr;
    }

    static base::FakeZone& Zone(Tile& tile) { return *tile.playerTrigger->Get<base::FakeZone>(); }
    // Takes the first resource under the tile. AddTile puts exactly one there; a tile without any
    // would make front() undefined.
    static game::TileResource& Tree(Tile& tile) {
        return *tile.GetObject().GetAllInChildren<game::TileResource>(true).front();
    }
    // What the backpack does at a site: take from the stock, then hand it over.
    static void Deliver(Tile& tile, int count) {
        game::Stock::Take(kWood, count);
        tile.Site().AddResource(kWood, count);
    }

    engine::Object* root = nullptr;
    TilesManager* manager = nullptr;
    std::vector<std::string> quests;
    std::vector<std::string> opened;
};

// The price is 10 and the stock 12. Delivering 4 leaves 8 in stock and 6 owed, which must hold
// after the restart; delivering those 6 opens the tile and leaves 2.
TEST_F(TilesTest, AHalfPaidTileIsFinishedAfterARestartAndItsTreeStarts) {
    DefineTile(500, 10, 0);
    AddTile(500, 0);
    StartWorld();
    Tile* tile = manager->GetTiles().front();
    ASSERT_EQ(tile->State, TileState::WaitResources);
    EXPECT_TRUE(Zone(*tile).active);
    game::Stock::Add(kWood, 12);
    Zone(*tile).Enter();
    Deliver(*tile, 4);

    Restart();
    // The stock starts afresh as it would in a new launch, so the 8 checked below is 12 less the 4
    // delivered before it.
    game::Stock::ResetForTests();
    game::Stock::Initialization();
    AddTile(500, 0);
    StartWorld();
    tile = manager->GetTiles().front();
    ASSERT_EQ(tile->State, TileState::WaitResources);
    EXPECT_EQ(tile->Site().GetLeftResources(), game::CostData({{kWood, 6}}));
    EXPECT_EQ(game::Stock::GetCount(kWood), 8);

    Deliver(*tile, 6);
    EXPECT_EQ(tile->State, TileState::Open);
    EXPECT_FALSE(Zone(*tile).active);
    // The key is the tile id followed by the level, here 500 and 0.
    EXPECT_EQ(opened, std::vector<std::string>{"Tile_500_0"});
    EXPECT_EQ(game::Stock::GetCount(kWood), 2) << "nothing but the price left the stock";
    EXPECT_FALSE(Tree(*tile).IsInitialized()) << "units start a second after the opening";
    // The opening itself raises no quest event; that comes during the frames run below, while
    // OnOpenNewTile has already fired.
    EXPECT_TRUE(quests.empty());

    test::Frames(70);
    EXPECT_TRUE(Tree(*tile).IsInitialized());
    EXPECT_EQ(Tree(*tile).CurrentCapacity(), 3);
    EXPECT_EQ(quests, std::vector<std::string>{"Tile/Tile_500_0/Open"});
    EXPECT_EQ(manager->GetOpenTilesCount(), 1);
    EXPECT_EQ(tile->GetEventValue("Open"), 1);
    EXPECT_FALSE(tile->CanComplete("Open"));

    // Opened for good: the next start restores it open without asking for anything.
    Restart();
    AddTile(500, 0);
    StartWorld();
    EXPECT_EQ(manager->GetTiles().front()->State, TileState::Open);
    // The log still holds just the first opening, so restoring a tile as open adds no entry.
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(TilesTest, EachOpeningOffersTheHiddenTilesWhoseConditionItMeets) {
    DefineTile(501, 1, 0);
    DefineTile(502, 1, 1);
    DefineTile(503, 1, 1);
    DefineTile(504, 1, 2);
    // Added in falling order of condition, so the manager has to sort them. Tile 503 goes in
    // before 502, which is why it stays ahead of it at the equal condition 1.
    AddTile(504, 30);
    AddTile(503, 20);
    AddTile(502, 10);
    AddTile(501, 0);
    StartWorld();
    // The order is now 501, 503, 502, 504.
    std::vector<Tile*> tiles = manager->GetTiles();
    ASSERT_EQ(tiles.size(), 4u);
    // Sorted by condition, stable among equals.
    EXPECT_EQ(tiles[0]->GetTileId(), 501);
    EXPECT_EQ(tiles[1]->GetTileId(), 503);
    EXPECT_EQ(tiles[3]->GetTileId(), 504);
    EXPECT_EQ(tiles[0]->State, TileState::WaitResources);
    EXPECT_EQ(tiles[1]->State, TileState::Hidden);

    game::Stock::Add(kWood, 10);
    // One wood pays for 501 in full. With one tile opened, condition 1 is met for both 503 and
    // 502, and condition 2 of 504 is not.
    Deliver(*tiles[0], 1);
    EXPECT_EQ(tiles[1]->State, TileState::WaitResources);
    EXPECT_EQ(tiles[2]->State, TileState::WaitResources);
    EXPECT_EQ(tiles[3]->State, TileState::Hidden);
    // Tile 502 was placed at x = 10 and is third in the list; x = 5 lies between two tiles and
    // belongs to neither.
    EXPECT_EQ(manager->GetTile({10, 0}), tiles[2]);
    EXPECT_EQ(manager->GetTile({5, 0}), nullptr);
}

TEST_F(TilesTest, ATileWhosePaymentWasCompleteOpensDuringInitialisationAndReportsIt) {
    DefineTile(505, 5, 0);
    // The record equals the whole price but nothing says the tile is open. It is written before
    // the tile exists, so initialisation finds nothing left to pay and has to finish the opening
    // itself.
    game::SaveLoadDataManager::SaveValue("Tile_505_0", "Tile_NeedResources", game::CostData({{kWood, 5}}));
    Tile& tile = AddTile(505, 0);
    StartWorld();
    EXPECT_EQ(tile.State, TileState::Open);
    EXPECT_FALSE(Zone(tile).active);
    EXPECT_FALSE(Zone(tile).onEnter) << "an open tile takes no deliveries";
    EXPECT_EQ(opened, std::vector<std::string>{"Tile_505_0"});
}

TEST_F(TilesTest, AStationTileKeepsTheKeyOfTheLevelItWasBuiltIn) {
    DefineTile(506, 5, 0);
    Tile& tile = AddTile(506, 0);
    StartWorld();
    game::Stock::Add(kWood, 5);
    // A part payment, 2 of 5, leaves the site with something to save.
    Deliver(tile, 2);
    game::TileResource& tree = Tree(tile);

    // Departure moves the counter on while this station is still loaded and saves: the records must stay
    // under this level's keys, or the next station with the same ids starts paid, mined out or triggered.
    game::LevelsManager::SetNextLevel();
    EXPECT_EQ(game::TileExtension::GetTileKey(&tile), "Tile_506_0");
    EXPECT_EQ(game::TileUnitSaveKey::GetSaveKey(tree, "Resource"), (game::SaveKeyPair{"Tile_506_0", "1_Resource_"}));
    // Saving after the level has moved from 0 to 1 shows which key the site writes to: the record
    // must appear under _0 and not under _1.
    game::ApplicationLoader::SaveEvent.Raise();
    EXPECT_TRUE(game::SaveLoadDataManager::Load("Tile_506_1", "Tile_NeedResources").empty());
    EXPECT_FALSE(game::SaveLoadDataManager::Load("Tile_506_0", "Tile_NeedResources").empty());

    // A tile of the main scene follows the live counter.
    engine::Scene& main = engine::Scenes::CreateEmpty(game::LevelsManager::GetMainSceneName());
    engine::Object& object = engine::Object::CreateIn(main, "MainTile");
    Tile& mainTile = object.Add<Tile>();
    // This object has no id component, so the id is set by hand.
    mainTile.TileId = 9;
    EXPECT_EQ(game::TileExtension::GetTileKey(&mainTile), "Tile_9_1");
    game::LevelsManager::SetNextLevel();
    EXPECT_EQ(game::TileExtension::GetTileKey(&mainTile), "Tile_9_2");
    // A null tile yields an empty key.
    EXPECT_EQ(game::TileExtension::GetTileKey(nullptr), "");
}

TEST_F(TilesTest, UnitKeysByTileOrUniqueOrNone) {
    Tile& tile = AddTile(12, 0);
    // The level changes between the two tiles, and each keeps the one it was created at: 12_0 for
    // the first and 12_3 for the second, though the only frame runs at level 3.
    game::LevelsManager::SetLevel(3);
    Tile& later = AddTile(12, 5);
    test::Frames(1);
    game::TileResource& unit = Tree(later);
    unit.unitId = 4;
    EXPECT_EQ(game::TileUnitSaveKey::GetSaveKey(unit, "Alchemist"), (game::SaveKeyPair{"Tile_12_3", "4_Alchemist_"}));
    EXPECT_EQ(game::TileUnitSaveKey::GetUniqueId(unit, "DropSave"), "Tile_12_3_4_DropSave_");
    // With this flag the tile no longer matters: "Unique" takes the place of its key.
    unit.isUniqueIdByWorld = true;
    unit.unitId = 7;
    EXPECT_EQ(game::TileUnitSaveKey::GetSaveKey(unit, "BuildingSave"),
              (game::SaveKeyPair{"Unique", "7_BuildingSave_"}));
    // The two parts of the pair are joined by an underscore, so an empty name leaves "Unique" +
    // "_" + "7__".
    EXPECT_EQ(game::TileUnitSaveKey::GetUniqueId(unit, ""), "Unique_7__");
    unit.isUniqueIdByWorld = false;
    // Without a tile and without the flag, the first half of the key is empty.
    unit.SetParentTile(nullptr);
    EXPECT_EQ(game::TileUnitSaveKey::GetSaveKey(unit, "Resource").first, "");
    EXPECT_EQ(game::TileExtension::GetTileKey(&tile), "Tile_12_0");
}

TEST_F(TilesTest, TheScalerScalesPricesAndCapacityAndTheEndlessLoopOverridesIt) {
    DefineTile(507, 10, 0, 1.5f);
    game::TilesScaler& scaler = engine::Object::Create("Scaler", root).Add<game::TilesScaler>();
    scaler.CostMultiplier = 2;
    Tile& tile = AddTile(507, 0);
    StartWorld();
    EXPECT_EQ(tile.Site().GetCost(), game::CostData({{kWood, 20}}));
    EXPECT_FLOAT_EQ(tile.GetTileData().ResourceCapacityMultiplier, 1.5f);
    // Only the tile's own cost is scaled. The shared definition stays at 10; were it changed,
    // tiles built later from it would be scaled again.
    EXPECT_EQ(game::EntitiesDataManager::FindComponent<game::CostList>(507)->Cost, game::CostData({{kWood, 10}}));

    Restart();
    // One level past the last begins the endless loop. The same factor of 30 then applies to both
    // values: 10 becomes 300 and 1.5 becomes 45.
    game::LevelsManager::SetLevel(game::LevelsManager::maxLevel + 1);
    engine::Object::Create("Scaler", root).Add<game::TilesScaler>();
    Tile& looped = AddTile(507, 0);
    StartWorld();
    EXPECT_EQ(looped.Site().GetCost(), game::CostData({{kWood, 300}}));
    EXPECT_FLOAT_EQ(looped.GetTileData().ResourceCapacityMultiplier, 45);
    EXPECT_FLOAT_EQ(TilesManager::UnitsPowerMultiplier(), 100);
}

TEST_F(TilesTest, ADefaultOpenTileNeverCountsAndOpensNothing) {
    DefineTile(508, 3, 1);
    Tile& platform = AddTile(508, 0, TileState::Open);
    DefineTile(509, 3, 1);
    Tile& next = AddTile(509, 10);
    StartWorld();
    EXPECT_TRUE(platform.IsDefaultOpen);
    EXPECT_EQ(platform.GetEventValue("Open"), 0);
    EXPECT_EQ(manager->GetOpenTilesCount(nullptr), 0);
    // The next tile needs one opening. If the platform counted as one, this tile would already be
    // waiting for resources.
    EXPECT_EQ(next.State, TileState::Hidden);
    test::Frames(70);
    EXPECT_TRUE(Tree(platform).IsInitialized());
    EXPECT_FALSE(Tree(next).IsInitialized());
    EXPECT_FALSE(Tree(next).IsCanCollect());
    // Opening a tile that is already open must raise nothing.
    manager->OpenTile(&platform);
    EXPECT_TRUE(opened.empty());
}

TEST_F(TilesTest, TheTimeBetweenOpeningsCountsOnlyOffTheTrainAndIsReportedWithEach) {
    DefineTile(510, 1, 0);
    DefineTile(511, 1, 0);
    Tile& first = AddTile(510, 0);
    Tile& second = AddTile(511, 10);
    std::vector<float> timers;
    // Reads the timer inside the event, where it still holds the elapsed time; once the delivery
    // returns it is back to 0.
    TilesManager::OnOpenNewTile.Add(
        {Listeners(), [&timers](const std::string&) { timers.push_back(game::TilesTimerAnalytics::Timer()); }});
    root->Add<game::TilesTimerAnalytics>();
    game::FrameUpdateEvent::CheckInstance();
    StartWorld();
    game::Stock::Add(kWood, 2);
    // Marks where this test's reports begin, so those sent during setup are skipped.
    const std::size_t sentBefore = engine::AnalyticsPort::Sent().size();

    Deliver(first, 1);
    test::Frames(30, 1);
    // Boarding and leaving as the train reports them: nobody else tells the timer.
    game::TrainPlayerImmortal::IsInTrain = true;
    game::TrainPlayerImmortal::OnEnterTrain.Raise();
    test::Frames(30, 1);
    game::TrainPlayerImmortal::IsInTrain = false;
    game::TrainPlayerImmortal::OnExitTrain.Raise();
    test::Frames(30, 1);
    Deliver(second, 1);
    ASSERT_EQ(timers.size(), 2u);
    // 30 seconds before boarding and 30 after leaving count, the 30 aboard do not. The tolerance
    // is one frame of one second.
    EXPECT_NEAR(timers[1], 60, 1);
    EXPECT_EQ(game::TilesTimerAnalytics::Timer(), 0);

    std::vector<std::string> names;
    const auto& sent = engine::AnalyticsPort::Sent();
    for (std::size_t i = sentBefore; i < sent.size(); ++i) names.push_back(sent[i].name);
    const auto has = [&names](std::string_view prefix) {
        return std::any_of(names.begin(), names.end(),
                           [prefix](const std::string& name) { return name.starts_with(prefix); });
    };
    EXPECT_TRUE(has("open_tile:Tile_511_0:2:Tile511")) << "the second opening, named by its object";
    EXPECT_TRUE(has("TileTimer:Tile_511_0"));
}

} // namespace
