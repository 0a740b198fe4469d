/*
 * Checks a building that makes one load at a time: paying, waiting, handing over through its
 * warehouse, its single button, random crafts and the tutorial's short craft. The fixture defines
 * a mill's data under an id, and Mill builds an object that looks its data up by that id. A load
 * goes from TryStartCraft into the craft queue and, once the held clock has passed its time, into
 * the warehouse, where it blocks the next load until it is taken.
 */
#include <gtest/gtest.h>

#include <set>

#include "../../quests/QuestFixture.h"
#include "../BaseFixture.h"
#include "engine/platform/Platform.h"
#include "game/base/crafting/Craft.h"
#include "game/base/crafting/OneItemCraftBuilding.h"
#include "game/base/warehouse/Warehouse.h"
#include "game/ui/interaction/ButtonInteractionData.h"

namespace {

using game::OneItemCraftBuilding;

constexpr double kNoon = 1'800'000'000;
constexpr int kMill = 10700;
constexpr int kWood = 7;
constexpr int kBoard = 32;

class OneItemCraftBuildingTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        engine::Clock::Hold(kNoon);
        // One load turns 6 wood into 2 boards in 60 s; the stock figures in the tests follow from
        // this.
        game::OneItemCraftBuildingDataComponent data;
        data.CraftId = kBoard;
        data.CountPerCraft = 2;
        data.CraftTimeInSeconds = 60;
        data.Cost = Price({{kWood, 6}});
        Define(kMill, game::EntityType::Building, data);
    }
    // The warehouse and the craft queue are added before Initialize, which needs both on the
    // object. The unit id stays 5, so a mill built again after a restart finds its old record.
    // Tests with data of their own pass another id.
    OneItemCraftBuilding& Mill(int id = kMill) {
        engine::Object& object = engine::Object::Create("Mill");
        object.Add<game::IDComponent>().ID = id;
        object.Add<game::Warehouse>();
        object.Add<game::Craft>();
        OneItemCraftBuilding& mill = object.Add<OneItemCraftBuilding>();
        mill.unitId = 5;
        mill.Initialize();
        return mill;
    }
};

TEST_F(OneItemCraftBuildingTest, ALoadStartedBeforeQuittingWaitsAtTheDoorOnReturnAndBlocksTheNext) {
    game::Stock::Add(kWood, 20);
    OneItemCraftBuilding* mill = &Mill();
    ASSERT_TRUE(mill->TryStartCraft());
    EXPECT_EQ(game::Stock::GetCount(kWood), 14);
    EXPECT_FALSE(mill->TryStartCraft()) << "one load at a time";
    SaveAndRestart();
    engine::Object::DestroyImmediate(mill->GetObject());

    // Ninety seconds are more than the 60 a load takes. No frame runs before the checks, so the
    // load is finished while the mill is being initialized.
    engine::Clock::Hold(kNoon + 90);
    mill = &Mill();
    EXPECT_EQ(mill->GetWarehouse()->GetCount(kBoard), 2);
    EXPECT_EQ(mill->GetCraft()->Record().InQueueCount, 0);
    // The queue is empty here, so it is the boards in the warehouse that refuse the load, and the
    // refusal costs no wood.
    EXPECT_FALSE(mill->TryStartCraft()) << "the boards must be collected first";
    EXPECT_EQ(game::Stock::GetCount(kWood), 14);
    mill->GetWarehouse()->TakeAll();
    EXPECT_TRUE(mill->TryStartCraft());
}

TEST_F(OneItemCraftBuildingTest, ALoadFinishesOnTheTickWhileTheGameRuns) {
    game::Stock::Add(kWood, 6);
    OneItemCraftBuilding& mill = Mill();
    ASSERT_TRUE(mill.TryStartCraft());
    engine::Clock::Hold(kNoon + 61);
    test::Frames(2, 1);
    EXPECT_EQ(mill.GetWarehouse()->GetCount(kBoard), 2);
}

// Nothing starts by itself: the button starts a load, turns into the speed-up while it saws, and is gone while
// the boards wait at the door.
TEST_F(OneItemCraftBuildingTest, TheButtonStartsALoadThenOffersTheSpeedUpThenWaitsForTheBoards) {
    game::Stock::Add(kWood, 20);
    OneItemCraftBuilding& mill = Mill();
    test::Frames(2, 1);
    EXPECT_EQ(mill.GetCraft()->Record().InQueueCount, 0) << "the mill waits for its button";
    ASSERT_EQ(mill.Buttons().size(), 1u);
    EXPECT_EQ(mill.Buttons()[0].Type, game::ButtonInteractionType::Free);
    EXPECT_EQ(mill.Buttons()[0].AdditionalText, "Craft");

    mill.OnButtonClick();
    EXPECT_EQ(game::Stock::GetCount(kWood), 14);
    EXPECT_EQ(mill.Buttons()[0].Type, game::ButtonInteractionType::Ad);
    EXPECT_TRUE(mill.Buttons()[0].CanShow);

    // The clock has not moved since the load began, so the boards checked below can only come from
    // this press.
    mill.OnButtonClick();
    EXPECT_EQ(game::Stock::GetCount(kWood), 14) << "the second press speeds the load up and pays nothing";
    EXPECT_EQ(mill.GetWarehouse()->GetCount(kBoard), 2);
    EXPECT_FALSE(mill.Buttons()[0].CanShow) << "no button while the boards wait";
    mill.GetWarehouse()->TakeAll();
    EXPECT_TRUE(mill.Buttons()[0].CanShow);
    EXPECT_EQ(mill.Buttons()[0].Type, game::ButtonInteractionType::Free);
}

// A random craft draws among the items the player has owned, or among all while he has owned none.
TEST_F(OneItemCraftBuildingTest, ARandomCraftPrefersKnownItems) {
    game::OneItemCraftBuildingDataComponent data;
    data.IsRandomCraft = true;
    data.OnlyKnownCrafts = true;
    data.Crafts = {kBoard, kBoard + 1, kBoard + 2};
    data.CraftTimeInSeconds = 0;
    Define(kMill + 1, game::EntityType::Building, data);
    OneItemCraftBuilding& mill = Mill(kMill + 1);
    std::set<int> drawn;
    // If the three items are equally likely, the chance that 60 draws miss one of them is below
    // one in a billion.
    for (int draw = 0; draw < 60; ++draw) drawn.insert(mill.GetCraftId());
    EXPECT_EQ(drawn, (std::set<int>{kBoard, kBoard + 1, kBoard + 2})) << "nothing known yet: any of them";
    // Owning a single one of the three narrows the draw to that item, which is why each further
    // draw must return it.
    game::Stock::Add(kBoard + 2, 1);
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(mill.GetCraftId(), kBoard + 2);
    ASSERT_TRUE(mill.TryStartCraft());
    EXPECT_EQ(mill.GetCraft()->Record().CraftedObjectId, kBoard + 2);
    engine::Clock::Hold(kNoon + 1);
    test::Frames(2, 1);
    EXPECT_EQ(mill.GetWarehouse()->GetCount(kBoard + 2), 1) << "a time of 0 counts as 1 s";
}

// While a quest of the tutorial map is current a craft takes the tutorial's 3 s and a random one makes the mapped
// item; a fixed one still makes its own. The next quest brings back the draw and the building's own time.
TEST_F(OneItemCraftBuildingTest, ATutorialQuestMakesTheFirstCraftQuickAndTheNextQuestEndsIt) {
    constexpr int kLesson = 500;
    struct Case {
        bool random;
        int tutorialItem;
    };
    for (const Case& c : {Case{true, kBoard}, Case{false, kBoard + 5}}) {
        SCOPED_TRACE(c.random ? "random" : "fixed");
        // Both cases share one test, so the quests are cleared to make the lesson current again
        // for the second case.
        quests::ForgetAll();
        // The clock stays where the previous case left it, so the times below count from here and
        // not from kNoon.
        const double start = engine::Clock::UtcSeconds();
        game::OneItemCraftBuildingDataComponent data;
        data.IsRandomCraft = c.random;
        // In the random case the mapped item is not among Crafts, so getting it proves that the
        // map was used and not the draw. In the fixed case the map names a different item, which
        // must be ignored.
        data.CraftId = kBoard;
        data.Crafts = {kBoard + 1, kBoard + 2};
        data.CraftTimeInSeconds = 60;
        data.Cost = Price({{kWood, 1}});
        data.TutorialCraft.InsertOrAssign(kLesson, c.tutorialItem);
        Define(kMill + 2, game::EntityType::Building, data);
        quests::Author({quests::Quest(kLesson), quests::Quest(kLesson + 1)});
        // Two wood pay for exactly the two loads, one during the lesson and one after it.
        game::Stock::Add(kWood, 2);
        OneItemCraftBuilding& mill = Mill(kMill + 2);

        ASSERT_TRUE(mill.TryStartCraft());
        EXPECT_EQ(mill.GetCraft()->Record().CraftedObjectId, kBoard);
        // One second short of the tutorial's 3 s the warehouse must still be empty, which pins the
        // time from both sides.
        engine::Clock::Hold(start + 2);
        test::Frames(2, 1);
        EXPECT_EQ(mill.GetWarehouse()->GetCount(kBoard), 0);
        engine::Clock::Hold(start + 3);
        test::Frames(2, 1);
        EXPECT_EQ(mill.GetWarehouse()->GetCount(kBoard), 1) << "the tutorial craft takes 3 s";
        mill.GetWarehouse()->TakeAll();

        game::QuestManager::MoveToNextQuest();
        ASSERT_TRUE(mill.TryStartCraft());
        const int item = mill.GetCraft()->Record().CraftedObjectId;
        // The random mill must now draw one of its own two items. The fixed mill makes kBoard,
        // which is neither, so the comparison is false there as expected.
        EXPECT_EQ(item == kBoard + 1 || item == kBoard + 2, c.random) << item;
        // The second load began at start + 3. Thirty seconds later is far beyond the tutorial's
        // time but only half of the building's 60.
        engine::Clock::Hold(start + 3 + 30);
        test::Frames(2, 1);
        EXPECT_EQ(mill.GetWarehouse()->GetCount(item), 0) << "past the quest the craft takes its own time";
        engine::Clock::Hold(start + 3 + 60);
        test::Frames(2, 1);
        EXPECT_EQ(mill.GetWarehouse()->GetCount(item), 1);

        engine::Object::DestroyImmediate(mill.GetObject());
        quests::ForgetAll();
        // Leftover stock would change the next case, where owned items and wood are counted anew.
        game::Stock::ResetForTests();
        game::Stock::Initialization();
    }
}

} // namespace
