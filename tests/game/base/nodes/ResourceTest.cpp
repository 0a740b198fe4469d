/*
 * Mines resource nodes on tiles and checks yields, quest events, regrowth and saving. DefineNode
 * writes the data of the node, Node builds a tile with one node on it, and the test calls
 * Initialize itself, since some cases look at the node before it starts. Hits lower the capacity
 * and raise quest events, which the fixture collects as text. Regrowth is driven by frames of one
 * second, and the held wall clock stands for the time the game was closed.
 */
#include <gtest/gtest.h>

#include "../BaseFixture.h"
#include "game/base/nodes/TileResource.h"
#include "game/base/pieces/ResourceViewAnimation.h"
#include "game/base/tiles/Tile.h"
#include "game/quests/QuestEvent.h"

namespace {

using game::TileResource;
using game::TileState;

constexpr int kWood = 7;
constexpr int kNode = 610;
constexpr double kNoon = 1'800'000'000;

class ResourceTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        engine::Clock::Hold(kNoon);
        quests.clear();
        // An event is kept as its name and count, such as "Collect 12", so one comparison covers
        // order, amounts and number of events.
        game::QuestEvent::OnEvent.Add({Listeners(), [this](const game::QuestEventData& event) {
                                           quests.push_back(event.EventName + " " + std::to_string(event.Count));
                                       }});
    }
    void TearDown() override {
        // The event list is static and the listener captures this fixture, so it must be gone
        // before the fixture is.
        game::QuestEvent::OnEvent.Clear();
        BaseTest::TearDown();
    }
    // A recovery time of 0 means that an emptied node stays empty.
    void DefineNode(int capacity, int perCapacity, float recovery, bool ignoreMultiplier = false) {
        game::ResourceObjectData data;
        data.CollectResourceID = kWood;
        data.Capacity = capacity;
        data.ResourcesPerCapacity = perCapacity;
        data.RecoveryTime = recovery;
        data.IgnoreMultiplier = ignoreMultiplier;
        Define(kNode, game::EntityType::ResourceObject, data);
    }
    TileResource& Node(float capacityMultiplier = 1, TileState state = TileState::Open) {
        engine::Object& tileObject = engine::Object::Create("Tile");
        tileObject.Add<game::IDComponent>().ID = 70;
        // The tile is defined once, so a new multiplier takes effect only after the definitions
        // have been reset.
        if (!game::EntitiesDataManager::GetEntity(70))
            Define(70, game::EntityType::Tile, TileData(0, capacityMultiplier));
        tile = &tileObject.Add<game::Tile>();
        tile->State = state;
        engine::Object& object = engine::Object::Create("Tree", &tileObject);
        object.Add<game::IDComponent>().ID = kNode;
        TileResource& node = object.Add<TileResource>();
        node.unitId = 1;
        tile->GetUnits();
        return node;
    }
    game::Tile* tile = nullptr;
    std::vector<std::string> quests;
};

TEST_F(ResourceTest, HitsTakeUpToThePowerAndTheLastEmptiesTheNodeOnce) {
    DefineNode(10, 3, 0);
    TileResource& node = Node();
    node.Initialize();
    int ended = 0;
    node.OnEndCapacity.Add({&node, [&](game::Resource*) { ++ended; }});
    std::vector<int> yields;
    // Power 4 on capacity 10 with 3 per unit: two hits take 4 units each and yield 12, the third
    // finds 2 left and yields 6, the fourth yields 0. The fourth still reports an ended node, but
    // raises neither OnEndCapacity nor a quest event.
    for (int i = 0; i < 4; ++i) {
        const game::ResourceHit hit = node.OnHit(4, nullptr, nullptr);
        yields.push_back(hit.collected);
        EXPECT_EQ(hit.ended, i >= 2);
    }
    EXPECT_EQ(yields, (std::vector<int>{12, 12, 6, 0}));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(quests, (std::vector<std::string>{"Collect 12", "Collect 12", "Collect 6"}));
    EXPECT_FALSE(node.IsCanCollect());
}

TEST_F(ResourceTest, TheHerosHitsReportTwiceAndAWrongToolTakesNothing) {
    DefineNode(5, 1, 0);
    TileResource& node = Node();
    node.Initialize();
    // The first field says whether the tool fits. The refused hit leaves all 5 units in place and
    // adds nothing to the quest list checked below.
    game::CorrectEquipLevelData wrong{false, 2, game::PlayerUpgradeType::Axe};
    const game::ResourceHit refused = node.OnHit(3, nullptr, &wrong);
    EXPECT_EQ(refused.collected, 0);
    EXPECT_FALSE(refused.ended);
    EXPECT_EQ(node.CurrentCapacity(), 5);
    game::CorrectEquipLevelData right{true, 2, game::PlayerUpgradeType::Axe};
    node.OnHit(3, nullptr, &right);
    EXPECT_EQ(quests, (std::vector<std::string>{"Collect 3", "CollectByPlayer 3"}));
}

TEST_F(ResourceTest, AFelledTreeRegrowsAfterTheRecoveryTimeCountedFromTheLastHit) {
    DefineNode(2, 1, 30);
    TileResource& node = Node();
    node.Initialize();
    node.OnHit(1, nullptr, nullptr);
    // The second hit comes 20 seconds after the first. Counted from the first hit, the tree would
    // be back 10 seconds later; it must still be empty after 29 and full after 31. Stage 3 is the
    // emptied look and stage 0 the full one.
    test::Frames(20, 1);
    node.OnHit(1, nullptr, nullptr);
    EXPECT_EQ(node.CurrentCapacity(), 0);
    EXPECT_EQ(node.Stage(), 3);
    test::Frames(29, 1);
    EXPECT_EQ(node.CurrentCapacity(), 0);
    test::Frames(2, 1);
    EXPECT_EQ(node.CurrentCapacity(), 2);
    EXPECT_EQ(node.Stage(), 0);
}

TEST_F(ResourceTest, TheTileScalesCapacityRoundingUpUnlessTheDataOptsOut) {
    struct Case {
        float multiplier;
        bool ignore;
        int capacity;
    };
    // Capacity 10 times 1.45 is 14.5, which becomes 15, the same as for 1.5; with the multiplier
    // ignored it stays 10.
    for (Case c : {Case{1.5f, false, 15}, Case{1.45f, false, 15}, Case{1.5f, true, 10}}) {
        game::EntitiesDataManager::Reset(true);
        DefineNode(10, 1, 0, c.ignore);
        TileResource& node = Node(c.multiplier);
        node.Initialize();
        EXPECT_EQ(node.CurrentCapacity(), c.capacity) << c.multiplier;
    }
}

TEST_F(ResourceTest, AnEmptiedNodeRefillsOnTimeCountingTheTimeTheGameWasClosed) {
    struct Case {
        double closedSeconds;
        int framesToRefill;
    };
    // Of the 600 seconds, 200 spent closed leave 400 to play: empty after 399 frames, full after
    // 401. After 700 the refill is overdue, yet the node still starts empty and fills within the
    // next frames.
    for (Case c : {Case{200, 400}, Case{700, 1}}) {
        core::FreshDataFolder();
        engine::Clock::Hold(kNoon);
        DefineNode(4, 1, 600);
        TileResource* node = &Node();
        node->Initialize();
        node->OnHit(4, nullptr, nullptr);
        SaveAndRestart();
        engine::Object::DestroyImmediate(*node->GetObject().Parent());
        // Calls left over from the node just destroyed must not run among the frames of the new
        // one.
        game::DelayCallManager::StopAll();

        engine::Clock::Hold(kNoon + c.closedSeconds);
        node = &Node();
        node->Initialize();
        EXPECT_EQ(node->CurrentCapacity(), 0);
        test::Frames(c.framesToRefill - 1, 1);
        if (c.framesToRefill > 1) EXPECT_EQ(node->CurrentCapacity(), 0);
        test::Frames(2, 1);
        EXPECT_EQ(node->CurrentCapacity(), 4) << "closed for " << c.closedSeconds;
        engine::Object::DestroyImmediate(*node->GetObject().Parent());
        game::EntitiesDataManager::Reset(true);
    }
}

TEST_F(ResourceTest, QuestsSeeNothingDoneByANodeThatHasNotStarted) {
    DefineNode(3, 1, 0);
    TileResource& node = Node();
    EXPECT_TRUE(node.CanComplete("Collect"));
    // Before Initialize the node counts as not yet done, although it holds no capacity that a hit
    // has left.
    EXPECT_EQ(node.GetEventValue("Collect"), 0);
    node.Initialize();
    node.OnHit(3, nullptr, nullptr);
    EXPECT_EQ(node.GetEventValue("Collect"), 1);
    EXPECT_EQ(node.GetEventValue("Open"), 0);
    EXPECT_FALSE(node.CanComplete("Collect")) << "empty for good";
}

TEST_F(ResourceTest, OnlyANodeOnAnOpenTileSavesOrCanBeMined) {
    DefineNode(3, 1, 0);
    TileResource& node = Node(1, TileState::Hidden);
    node.Initialize();
    EXPECT_FALSE(node.IsCanCollect());
    game::ApplicationLoader::SaveEvent.Raise();
    EXPECT_TRUE(game::SaveLoadDataManager::Load("Tile_70_0", "1_Resource_").empty());
    // The state is changed on the tile alone; the node follows it without being initialized again.
    tile->State = TileState::Open;
    EXPECT_TRUE(node.IsCanCollect());
    node.OnHit(1, nullptr, nullptr);
    game::ApplicationLoader::SaveEvent.Raise();
    // One unit of the 3 was mined, so the record under unit id 1 holds 2.
    EXPECT_EQ(game::SaveLoadDataManager::LoadValue<game::ResourceSave>("Tile_70_0", "1_Resource_").Capacity, 2);
}

} // namespace
