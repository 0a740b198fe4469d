#include <gtest/gtest.h>

#include "../BaseFixture.h"
#include "engine/platform/Platform.h"
#include "game/base/crafting/Craft.h"
#include "game/base/crafting/OneItemCraftBuilding.h"
#include "game/base/warehouse/Warehouse.h"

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
        game::OneItemCraftBuildingDataComponent data;
        data.CraftId = kBoard;
        data.CountPerCraft = 2;
        data.CraftTimeInSeconds = 60;
        data.Cost = Price({{kWood, 6}});
        Define(kMill, game::EntityType::Building, data);
    }
    OneItemCraftBuilding& Mill() {
        engine::Object& object = engine::Object::Create("Mill");
        object.Add<game::IDComponent>().ID = kMill;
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

    engine::Clock::Hold(kNoon + 90);
    mill = &Mill();
    EXPECT_EQ(mill->GetWarehouse()->GetCount(kBoard), 2);
    EXPECT_EQ(mill->GetCraft()->Record().InQueueCount, 0);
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

} // namespace
