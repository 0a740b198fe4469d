/*
 * Grows crops in a garden bed, which ties together a craft, a warehouse for the harvest and a view
 * of the plant. The fixture holds the clock still and defines a bed of two crops that take 60
 * seconds. Tests plant with TryStartCraft or a button, move the clock by hand and read the three
 * parts. Emptying the warehouse is what lets the next crop in, so several tests turn on what
 * TakeAll does.
 */
#include <gtest/gtest.h>

#include "../BaseFixture.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Object.h"
#include "game/base/crafting/Craft.h"
#include "game/base/garden/GardenBedBuilding.h"
#include "game/base/warehouse/Warehouse.h"

namespace {

using game::GardenBedBuilding;

constexpr double kNoon = 1'800'000'000;
constexpr int kBed = 10770;
constexpr int kHerb = 130;
constexpr int kReed = 131;

// A bed of two crops that grow in a minute, built from the start, with a four-stage view of the herb.
class GardenBedTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        engine::Clock::Hold(kNoon);
        game::GardenBedBuildingDataComponent data;
        data.CraftResources = {kHerb, kReed};
        data.CraftTimeInSeconds = 60;
        Define(kBed, game::EntityType::Building, data);
        Define(kHerb, game::EntityType::Resource);
        Define(kReed, game::EntityType::Resource);
    }
    GardenBedBuilding& Bed() {
        engine::Object& object = engine::Object::Create("Bed");
        object.Add<game::IDComponent>().ID = kBed;
        object.Add<game::Warehouse>();
        object.Add<game::Craft>();
        engine::Object& herb = engine::Object::Create("Herb", &object);
        // The order matters: child 0 is the ripe plant and child 4 the bare soil, so the stage
        // number counts down as the crop grows.
        for (const char* stage : {"Grown", "Tall", "Leafy", "Shoots", "Bare"}) engine::Object::Create(stage, &herb);
        view = &herb.Add<game::StagesView>();
        view->single = true;
        GardenBedBuilding& bed = object.Add<GardenBedBuilding>();
        bed.craftViews[kHerb] = view;
        bed.unitId = 3;
        bed.Initialize();
        return bed;
    }
    game::StagesView* view = nullptr;
};

TEST_F(GardenBedTest, OnlyOwnedCropsGrowAndSwitchingCropsLosesTheFirstWithoutAHarvest) {
    // Adding none is enough to make the herb count as owned. The reed has no stock entry at all,
    // so it is not offered.
    game::Stock::Add(kHerb, 0);
    GardenBedBuilding& bed = Bed();
    EXPECT_EQ(bed.GetAvailableForCraft(), std::vector<int>{kHerb});
    EXPECT_FALSE(bed.TryStartCraft(kReed)) << "never owned";
    EXPECT_EQ(bed.GetCraft()->GetCurrentCraftId(), 0);

    game::Stock::Add(kReed, 1);
    ASSERT_TRUE(bed.TryStartCraft(kHerb));
    engine::Clock::Shift(50);
    // Switched after 50 of the 60 seconds. The herb's time is neither passed to the reed nor
    // turned into a harvest.
    ASSERT_TRUE(bed.TryStartCraft(kReed));
    EXPECT_EQ(bed.GetCraft()->GetCurrentCraftId(), kReed);
    EXPECT_FALSE(bed.GetWarehouse()->HasSomething());
    EXPECT_EQ(bed.GetCraft()->GetCurrentCraftData().elapsedSeconds, 0) << "the new crop starts from seed";
    EXPECT_EQ(game::Stock::GetCount(kReed), 1) << "planting is free";
}

TEST_F(GardenBedTest, ACropRipensWhileTheGameIsClosedAndIsReplantedAfterTheHarvest) {
    game::Stock::Add(kHerb, 1);
    GardenBedBuilding* bed = &Bed();
    ASSERT_TRUE(bed->TryStartCraft(kHerb));
    SaveAndRestart();
    engine::Object::DestroyImmediate(bed->GetObject());

    // Ninety seconds is one full growth and a half, but only one herb is waiting: the next crop
    // cannot start while the harvest lies in the warehouse.
    engine::Clock::Shift(90);
    bed = &Bed();
    EXPECT_EQ(bed->GetWarehouse()->GetCount(kHerb), 1);
    EXPECT_EQ(bed->LastCraftId(), kHerb);
    EXPECT_EQ(view->CurrentStage(), 0) << "a ripe bed shows the grown plant";
    // The call reports success although nothing is planted.
    EXPECT_TRUE(bed->TryStartCraft(kHerb));
    EXPECT_EQ(bed->GetCraft()->GetCurrentCraftId(), 0) << "nothing grows while the harvest waits";

    // Emptying the warehouse replants by itself, with no further TryStartCraft, and the view goes
    // back from 0 to 4.
    bed->GetWarehouse()->TakeAll();
    EXPECT_EQ(bed->GetCraft()->GetCurrentCraftId(), kHerb) << "the same crop goes back in";
    EXPECT_EQ(view->CurrentStage(), 4);
}

TEST_F(GardenBedTest, TheViewGrowsWithTheShareOfTimePassed) {
    game::Stock::Add(kHerb, 1);
    GardenBedBuilding& bed = Bed();
    ASSERT_TRUE(bed.TryStartCraft(kHerb));
    struct Case {
        double seconds;
        int stage;
    };
    // Each of the four growing stages lasts 15 of the 60 seconds: 14 s is still stage 4, 16 s is
    // 3, 30 s is 2 and 59 s is 1. Stage 0 is kept for the ripe plant.
    for (const Case& at : {Case{14, 4}, Case{16, 3}, Case{30, 2}, Case{59, 1}}) {
        engine::Clock::Hold(kNoon + at.seconds);
        // The frames let the view refresh while the clock stays held. If they moved it, the two
        // seconds would carry the 14 s case past the change at 15.
        test::Frames(2, 1);
        EXPECT_EQ(view->CurrentStage(), at.stage) << at.seconds << " s into a minute";
    }
}

TEST_F(GardenBedTest, TheCollectorKnockingAtAnEmptyBedDoesNotRipenTheCrop) {
    game::Stock::Add(kHerb, 1);
    GardenBedBuilding& bed = Bed();
    ASSERT_TRUE(bed.TryStartCraft(kHerb));
    engine::Clock::Shift(10);
    // TakeAll also starts the replanting, so a call that finds nothing must leave the growing crop
    // and its 10 seconds as they are.
    bed.GetWarehouse()->TakeAll();
    EXPECT_FALSE(bed.GetWarehouse()->HasSomething());
    EXPECT_EQ(bed.GetCraft()->GetCurrentCraftId(), kHerb);
    EXPECT_EQ(bed.GetCraft()->GetCurrentCraftData().elapsedSeconds, 10);
}

TEST_F(GardenBedTest, TappingTheGrowingCropsButtonRipensItAtOnce) {
    game::Stock::Add(kHerb, 1);
    GardenBedBuilding& bed = Bed();
    bed.OnButtonClick(0);
    ASSERT_EQ(bed.GetCraft()->GetCurrentCraftId(), kHerb);
    // The same button plants when the bed is idle and ripens when its crop is growing. The clock
    // has not moved, so the herb can only come from the click.
    bed.OnButtonClick(0);
    EXPECT_EQ(bed.GetWarehouse()->GetCount(kHerb), 1);
    EXPECT_EQ(bed.GetCraft()->GetCurrentCraftId(), 0);
}

} // namespace
