/*
 * Fills and empties a warehouse directly, then through the hero who comes near it. Store() builds
 * one and logs its add, take and full events in order. For the hero, CheckPlayer decides whether
 * the store is within reach and WarehouseCollector::Collect then empties the stores reached, so
 * the tests call the two in that order. What is collected goes to the stock or to the inventory,
 * depending on the kind of store.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../BaseFixture.h"
#include "engine/scene/Transform.h"
#include "game/base/loot/DropObjectManager.h"
#include "game/base/warehouse/Warehouse.h"
#include "game/base/warehouse/WarehouseCollector.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/EquipmentData.h"
#include "game/player/backpack/PlayerBackPack.h"

namespace {

using game::Warehouse;

constexpr int kWood = 7;
constexpr int kStone = 18;

class WarehouseTest : public base::BaseTest {
protected:
    void TearDown() override {
        // The collector's state is static, so a store reached in one test would otherwise still be
        // listed in the next.
        game::WarehouseCollector::Reset();
        BaseTest::TearDown();
    }
    // With `summed` the capacity is shared by the whole content; without it each item has that
    // much room to itself. The key names the saved record, so two stores with one key would share
    // it.
    Warehouse& Store(int capacity, bool summed, const char* key = "12_BuildingSave_") {
        Warehouse& store = engine::Object::Create("Camp").Add<Warehouse>();
        store.Initialization("Tile_1_0", key, capacity, summed);
        store.OnAdd.Add({&store, [this] { events.push_back("add"); }});
        store.OnTake.Add({&store, [this] { events.push_back("take"); }});
        store.OnFull.Add({&store, [this] { events.push_back("full"); }});
        return store;
    }
    std::vector<std::string> events;
};

// Each case fills a store, then adds once more and reads what stayed.
struct AddCase {
    // `added` is the result of the last Add, `stored` the count of its item afterwards, and `full`
    // tells whether the full event follows.
    const char* name;
    int capacity;
    bool summed;
    std::vector<std::pair<int, int>> before;
    int id;
    int count;
    bool added;
    int stored;
    bool full;
};

TEST_F(WarehouseTest, AddKeepsWhatFitsAndDropsTheRest) {
    const AddCase cases[] = {
        {"summed room taken by another item", 1, true, {{kWood, 1}}, kStone, 1, false, 0, true},
        {"per item, the rest of the room", 10, false, {{kWood, 8}}, kWood, 5, true, 10, true},
        {"per item, another item has its own room", 10, false, {{kWood, 8}}, kStone, 5, true, 5, false},
        {"a negative count adds nothing", 10, false, {}, kWood, -3, false, 0, false},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name serves as the key, which keeps each store's record apart from the others.
        Warehouse& store = Store(c.capacity, c.summed, c.name);
        for (auto [id, count] : c.before) store.Add(id, count);
        // Drops the events of the preparation, so only the last Add is compared.
        events.clear();
        // The result is true as soon as anything fits: 8 + 5 with room for 10 stores 10 and
        // returns true. The add event is raised even when nothing was stored.
        EXPECT_EQ(store.Add(c.id, c.count), c.added);
        EXPECT_EQ(store.GetCount(c.id), c.stored);
        EXPECT_NE(store.GetAll().Find(c.id), nullptr) << "a clamped add still makes its entry";
        const std::vector<std::string> expected =
            c.full ? std::vector<std::string>{"add", "full"} : std::vector<std::string>{"add"};
        EXPECT_EQ(events, expected);
    }
}

TEST_F(WarehouseTest, TakeIsAllOrNothingAndTakeAllEmptiesEvenAnEmptyStore) {
    Warehouse& store = Store(20, false);
    EXPECT_EQ(store.GetCount(0), 0);
    EXPECT_EQ(store.GetFirstItemId(), 0);
    EXPECT_EQ(store.GetFreeCapacityCount(0), 20) << "an empty per-item store has its whole room";
    store.Add(kWood, 2);
    store.Add(kStone, 4);
    events.clear();
    // Only 2 are kept, so asking for 3 takes none and raises no event.
    EXPECT_FALSE(store.Take(kWood, 3));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(store.Take(kWood, 2));
    EXPECT_EQ(store.GetAll().Find(kWood), nullptr);
    EXPECT_EQ(store.GetFirstItemId(), kStone) << "the oldest entry left is the first";
    EXPECT_EQ(store.GetCount(0), 4);
    const auto taken = store.TakeAll();
    EXPECT_EQ(*taken.Find(kStone), 4);
    EXPECT_FALSE(store.HasSomething());
    EXPECT_TRUE(store.TakeAll().Empty());
    // One event for the Take that succeeded and one for each TakeAll, the second of which found
    // the store empty.
    EXPECT_EQ(events, (std::vector<std::string>{"take", "take", "take"}));
}

TEST_F(WarehouseTest, TheRecordSurvivesARestartAndASecondInitialisationChangesNothing) {
    Warehouse& store = Store(10, false);
    store.Add(kWood, 6);
    // Other keys, a capacity of 1 and the summed mode are all ignored, because the store is
    // already initialised.
    store.Initialization("Elsewhere", "99_", 1, true);
    EXPECT_EQ(store.MaxCapacity(), 10);
    SaveAndRestart();
    // The warehouse adds its own suffix, "WarehouseSave_", to the key it was given.
    EXPECT_EQ(game::SaveLoadDataManager::Load("Tile_1_0", "12_BuildingSave_WarehouseSave_").empty(), false);
    Warehouse& again = Store(10, false);
    EXPECT_EQ(again.GetCount(kWood), 6);
}

TEST_F(WarehouseTest, TheHeroStrictlyInsideTheRangeEmptiesAStoreOfResourcesIntoTheStock) {
    engine::Object& hero = engine::Object::Create("Player");
    hero.Add<game::PlayerBackPack>();
    Warehouse& store = Store(10, false);
    store.warehouseRange = 3;
    store.Add(kWood, 5);
    hero.GetTransform().SetPosition({3, 0, 0});
    store.CheckPlayer();
    game::WarehouseCollector::Collect();
    EXPECT_EQ(game::WarehouseCollector::ReachedCount(), 0) << "exactly at the range is outside";
    EXPECT_EQ(game::Stock::GetCount(kWood), 0);
    hero.GetTransform().SetPosition({2.9f, 0, 0});
    store.CheckPlayer();
    game::WarehouseCollector::Collect();
    EXPECT_EQ(game::Stock::GetCount(kWood), 5);
    EXPECT_FALSE(store.HasSomething());
    hero.GetTransform().SetPosition({10, 0, 0});
    // Checking again from far away takes the store off the collector's list.
    store.CheckPlayer();
    EXPECT_EQ(game::WarehouseCollector::ReachedCount(), 0);
}

TEST_F(WarehouseTest, AStoreOfGearFillsTheInventoryAndShowsOnePieceFlying) {
    engine::Object& hero = engine::Object::Create("Player");
    hero.Add<game::PlayerBackPack>();
    Warehouse& store = Store(10, false);
    store.warehouseType = game::WarehouseType::Equipments;
    constexpr int kHelmet = 3450;
    game::EquipmentTypeComponent head;
    head.Type = game::EquipmentType::Head;
    Define(kHelmet, game::EntityType::Equipment, head);
    store.Add(kHelmet, 3);
    std::vector<int> pieces;
    game::DropObjectManager::OnSpawned.Add({Listeners(), [&pieces](int id, const std::vector<int>& counts) {
                                                // Adds one entry for each flying piece, not for each
                                                // item it stands for.
                                                pieces.insert(pieces.end(), counts.size(), id);
                                            }});
    store.CheckPlayer();
    game::WarehouseCollector::Collect();
    int items = 0;
    // Each piece of gear has its own entry in the inventory, so the entries are counted: 3 helmets
    // make 3.
    for (const auto& [unique, item] : game::InventoryManager::GetInventoryItems()) items += item.Id == kHelmet;
    EXPECT_EQ(items, 3);
    EXPECT_EQ(game::Stock::GetCount(kHelmet), 0) << "gear is not stock";
    EXPECT_LE(pieces.size(), 1u) << "one piece stands for the batch";
    EXPECT_FALSE(store.HasSomething());
    // The handler holds a reference to the local `pieces`, so it has to go before the test
    // returns.
    game::DropObjectManager::OnSpawned.Clear();
}

TEST_F(WarehouseTest, AStoreOfAnotherKindIsNeverEmptiedByTheHero) {
    engine::Object& hero = engine::Object::Create("Player");
    hero.Add<game::PlayerBackPack>();
    Warehouse& store = Store(10, false);
    store.warehouseType = game::WarehouseType::Other;
    store.Add(kWood, 5);
    store.CheckPlayer();
    game::WarehouseCollector::Collect();
    EXPECT_EQ(store.GetCount(kWood), 5);
    EXPECT_EQ(game::Stock::GetCount(kWood), 0);
}

} // namespace
