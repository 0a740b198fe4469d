/*
 * Checks a store that keeps a fixed list of resources, the board that shows their counts, and a
 * worker camp that uses the store as its depot. The fixture defines both buildings with their
 * upgrade lines and adds gold to pay for them; Store() then builds the store and wires its board.
 * The tests put, take and upgrade, and read the results from the warehouse or from the text in the
 * board's cells.
 */
#include <gtest/gtest.h>

#include <string>

#include "../BaseFixture.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "game/base/warehouse/FewResourcesWarehouseBuilding.h"
#include "game/base/warehouse/Warehouse.h"
#include "game/base/workers/WorkersBuilding.h"
#include "game/ui/resources/CostItem.h"

namespace {

using game::FewResourcesWarehouseBuilding;

constexpr int kStore = 10610;
constexpr int kCamp = 10611;
constexpr int kWood = 7;
constexpr int kOre = 8000;
constexpr int kGold = 25;
constexpr int kGem = 18;

class FewResourcesWarehouseTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        game::FewResourcesWarehouseBuildingDataComponent kept;
        // The order decides the cells: wood goes to cell 0 and ore to cell 1.
        kept.StorageResources = {kWood, kOre};
        game::BuildingUpgradeComponent room;
        game::BuildingUpgrade line;
        line.MainCostResourceId = kGold;
        // The room is 50 for each resource before the upgrade and 80 after it; the upgrade costs 1
        // of the 5 gold added below.
        line.DefaultValue = 50;
        game::WorkerBuildingUpgradeLevelData level;
        level.SoftCost = 1;
        level.Value = 80;
        line.Levels.push_back(level);
        room.Upgrades = {line};
        Define(kStore, game::EntityType::Building, kept, room);
        game::WorkerBuildingDataComponent crew;
        crew.CollectResourceId = kWood;
        game::BuildingUpgradeComponent home;
        game::BuildingUpgrade hands = line;
        // The camp starts with one worker, and its own shelf holds 20. The order in the list
        // matters, as upgrades are told apart by their place in it.
        hands.DefaultValue = 1;
        game::BuildingUpgrade shelf = line;
        shelf.DefaultValue = 20;
        home.Upgrades = {hands, shelf};
        Define(kCamp, game::EntityType::Building, crew, home);
        game::Stock::Add(kGold, 5);
    }
    /// A built store (no site) with its board of `cells` counters.
    FewResourcesWarehouseBuilding& Store(int cells) {
        engine::Object& object = engine::Object::Create("Store");
        object.Add<game::IDComponent>().ID = kStore;
        object.Add<game::Warehouse>();
        FewResourcesWarehouseBuilding& store = object.Add<FewResourcesWarehouseBuilding>();
        store.unitId = 4;
        engine::Object& board = engine::Object::Create("Board", &object);
        game::FerResourcesWarehouseBuildingPanel& panel = board.Add<game::FerResourcesWarehouseBuildingPanel>();
        for (int i = 0; i < cells; ++i)
            panel.resourceItems.emplace_back(
                engine::Templates::Instantiate("Ui/RewardCell", &board).Get<game::CostItem>());
        // The board must be complete and attached before Initialize, which the tests expect to
        // leave it filled in.
        store.panel = &panel;
        test::Frames(1);
        store.Initialize();
        return store;
    }
    static std::string Count(const FewResourcesWarehouseBuilding& store, int cell) {
        // Reads the text on the board rather than the warehouse, so a count that changed without a
        // redraw is caught. A cell number beyond the board throws.
        return store.panel->resourceItems.at(cell)->GetObject().Find("Count")->Get<engine::Text>()->text;
    }
};

// The board gives the first cells the kept resources and hides the rest; the counts follow the store.
TEST_F(FewResourcesWarehouseTest, TheBoardShowsOneCellAKeptResourceAndFollowsTheStore) {
    FewResourcesWarehouseBuilding& store = Store(3);
    ASSERT_TRUE(store.IsWork());
    EXPECT_TRUE(store.panel->GetObject().ActiveSelf());
    EXPECT_TRUE(store.panel->resourceItems[0]->GetObject().ActiveSelf());
    EXPECT_TRUE(store.panel->resourceItems[1]->GetObject().ActiveSelf());
    EXPECT_FALSE(store.panel->resourceItems[2]->GetObject().ActiveSelf());
    EXPECT_EQ(Count(store, 0), "0");
    EXPECT_EQ(Count(store, 1), "0");

    ASSERT_TRUE(store.PutResource(kOre, 12));
    EXPECT_EQ(Count(store, 0), "0");
    EXPECT_EQ(Count(store, 1), "12");
    ASSERT_TRUE(store.Take(kOre, 5));
    EXPECT_EQ(Count(store, 1), "7");
}

// Each kept resource has its own room, which the upgrade widens at once; anything else is refused outright.
TEST_F(FewResourcesWarehouseTest, ItKeepsOnlyItsResourcesEachUpToTheRoomItsUpgradeGives) {
    FewResourcesWarehouseBuilding& store = Store(2);
    EXPECT_EQ(store.Capacity(), 50);
    ASSERT_TRUE(store.PutResource(kWood, 50));
    ASSERT_TRUE(store.PutResource(kOre, 3));
    // `free` is the room left for that resource after the attempt. It is 0 both for a full room
    // and for a resource the store does not keep.
    struct Case {
        const char* what;
        int id;
        int count;
        bool put;
        int free;
    };
    const Case cases[] = {
        {"a resource it does not keep", kGem, 1, false, 0},
        {"wood into a full room", kWood, 10, false, 0},
        {"ore with room to spare", kOre, 10, true, 37},
    };
    // The rows share one store, so their order counts: the 3 ore from above and the 10 from the
    // last row make 13, which leaves 37 of 50.
    for (const Case& c : cases) {
        EXPECT_EQ(store.PutResource(c.id, c.count), c.put) << c.what;
        EXPECT_EQ(store.GetFreeCapacityCount(c.id), c.free) << c.what;
    }
    EXPECT_EQ(store.GetWareHouse()->GetCount(kGem), 0);
    // Taking is all or nothing, so the refused 14 leaves the 13 untouched.
    EXPECT_FALSE(store.Take(kOre, 14)) << "13 are kept";
    EXPECT_EQ(store.GetWareHouse()->GetCount(kOre), 13);

    ASSERT_TRUE(store.TryUpgrade(FewResourcesWarehouseBuilding::kCapacityUpgrade));
    EXPECT_EQ(store.Capacity(), 80);
    // Wood was full at 50; the wider room takes 10 more without a restart or a frame in between.
    EXPECT_TRUE(store.PutResource(kWood, 10));
    EXPECT_EQ(store.GetWareHouse()->GetCount(kWood), 60);
}

// A crew told to use the store stacks its loads there while it has room, and the rest at home.
TEST_F(FewResourcesWarehouseTest, ACrewStacksItsLoadsInTheStoreWhileItHasRoom) {
    FewResourcesWarehouseBuilding& store = Store(2);
    // 45 of 50 leaves room for 5. Of the first load of 8, 5 go to the store and 3 stay at home;
    // the next 4 find the store full and bring home to 7.
    ASSERT_TRUE(store.PutResource(kWood, 45));
    engine::Object& object = engine::Object::Create("Camp");
    object.Add<game::IDComponent>().ID = kCamp;
    game::Warehouse& home = object.Add<game::Warehouse>();
    game::WorkersBuilding& camp = object.Add<game::WorkersBuilding>();
    camp.unitId = 5;
    // Set before Initialize, so the camp knows its depot from the start.
    camp.depot = &store;
    camp.Initialize();

    camp.PutResource(8);
    EXPECT_EQ(store.GetWareHouse()->GetCount(kWood), 50);
    EXPECT_EQ(home.GetCount(kWood), 3) << "what the store had no room for";
    camp.PutResource(4);
    EXPECT_EQ(store.GetWareHouse()->GetCount(kWood), 50);
    EXPECT_EQ(home.GetCount(kWood), 7);
}

} // namespace
