/*
 * Follows a lootbox from the tile where it is taken, through the opener, to its rewards in the
 * stock and the inventory. A box is taken by tapping the button of the promo window;
 * LootboxOpenManager then holds the box being opened, and the LootboxOpenBuilding shows that state
 * as its stage. The manager is static and shared by all boxes, so it is reset around each test.
 * Opening time runs on the wall clock, which the tests hold and shift by hand, while toasts and
 * checks for readiness need frames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../BaseFixture.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "game/base/lootboxes/Lootbox.h"
#include "game/base/lootboxes/LootboxBuildingWindow.h"
#include "game/base/lootboxes/LootboxOpenBuilding.h"
#include "game/base/lootboxes/LootboxOpenManager.h"
#include "game/base/lootboxes/LootboxWindow.h"
#include "game/base/tiles/Tile.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/EquipmentData.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/ui/notifications/GameNotifications.h"

namespace {

using game::Lootbox;
using game::LootboxOpenBuilding;
using game::LootboxOpenManager;

constexpr int kGold = 8000;
constexpr int kSword = 3000;
constexpr int kBox = 24000;
constexpr float kRareSeconds = 600;

class LootboxTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        // With the clock held, opening time passes by what a test shifts, not by how long the test
        // takes to run.
        engine::Clock::Hold(1'800'000'000);
        LootboxOpenManager::ResetForTests();
        game::InventoryManager::ResetForTests();
        game::InventoryManager::Initialization();
        Define(kGold, game::EntityType::Resource);
        game::EquipmentTypeComponent sword;
        sword.Type = game::EquipmentType::Weapon;
        Define(kSword, game::EntityType::Equipment, sword);
        game::LootboxDataComponent rewards;
        // One reward of each sort: gold is counted in the stock, while the sword, being equipment,
        // ends up in the inventory.
        rewards.RewardItems = {{kGold, 100}, {kSword, 1}};
        game::RarityTypeComponent rare;
        rare.RarityType = game::RarityType::Rare;
        Define(kBox, game::EntityType::Lootbox, rewards, rare);
        auto settings = std::make_unique<game::LootboxRewardDataManager>();
        settings->TimeOpen[game::RarityType::Common] = 60;
        settings->TimeOpen[game::RarityType::Rare] = kRareSeconds;
        game::EntitiesDataManager::AddManagerData(engine::Poly<game::IEManagerData>(std::move(settings)));
        promo = &engine::Templates::Instantiate("Windows/WorldPromoWindow");
    }
    void TearDown() override {
        LootboxOpenManager::ResetForTests();
        BaseTest::TearDown();
    }
    /// Box `unitId` of the lootbox definition on its own open tile.
    Lootbox& MakeBox(int tileId, int unitId = 1) {
        engine::Object& tileObject = engine::Object::Create("Tile " + std::to_string(tileId));
        auto& tile = tileObject.Add<game::Tile>();
        tile.TileId = tileId;
        tile.State = game::TileState::Open;
        engine::Object& object = engine::Object::Create("Box", &tileObject);
        object.Add<game::IDComponent>().ID = kBox;
        Lootbox& box = object.Add<Lootbox>();
        box.unitId = unitId;
        box.window = &object.Add<game::LootboxWindow>();
        box.activeZonePlayerTrigger = &engine::Object::Create("Zone", &object).Add<game::ActiveZonePlayerTrigger>();
        // The tile gathers its units once the box hangs under it with its ids set, and before the
        // box initializes.
        tile.GetUnits();
        box.Initialize();
        return box;
    }
    LootboxOpenBuilding& MakeOpener() {
        engine::Object& object = engine::Object::Create("Opener");
        auto& window = object.Add<game::LootboxBuildingWindow>();
        LootboxOpenBuilding& opener = object.Add<LootboxOpenBuilding>();
        opener.window = &window;
        opener.Initialize();
        return opener;
    }
    // Takes a box the way a player does, through the window's own button, so the link from window
    // to box is tested too. The box's window has to be filled and shown first, because the promo
    // window is shared and acts for the box that opened it.
    void TakeThroughWindow(Lootbox& box) {
        box.window->UpdateWindow(kBox, box.unitId, {}, box.Rewards());
        box.window->Show();
        promo->Find("Panel/Buttons/Free")->Get<engine::Button>()->Click();
    }
    engine::Object* promo = nullptr;
};

TEST_F(LootboxTest, OnlyTheBoxWhoseWindowWasTappedIsTakenAndItStaysGone) {
    Lootbox* near = &MakeBox(13001);
    // Both boxes have the same definition and the same unit id 1; the tile id alone tells them
    // apart.
    Lootbox* far = &MakeBox(13002);
    LootboxOpenBuilding& opener = MakeOpener();
    TakeThroughWindow(*near);
    EXPECT_TRUE(near->IsAlreadyTake());
    EXPECT_FALSE(far->IsAlreadyTake()) << "equal ids on another tile";
    EXPECT_EQ(LootboxOpenManager::GetCurrLootboxId(), kBox);
    EXPECT_EQ(opener.Stage(), LootboxOpenBuilding::OpenStage);

    // The opener is busy: the other box offers no second take.
    far->window->UpdateWindow(kBox, far->unitId, {}, far->Rewards());
    far->window->Show();
    EXPECT_FALSE(promo->Find("Panel/Buttons/Free")->ActiveInHierarchy());
    EXPECT_TRUE(promo->Find("Panel/Buttons/Plate")->ActiveInHierarchy());

    // The opener is emptied later; the box taken before stays gone after a reload all the same.
    LootboxOpenManager::Cleanup();
    // The manager is emptied before saving, so the taken state found after the restart must come
    // from the box's own record.
    SaveAndRestart();
    // Destroying the tile takes the old box with it, leaving room for a new one under the same
    // tile id 13001.
    engine::Object::DestroyImmediate(*near->GetObject().Parent());
    test::Frames(1);
    near = &MakeBox(13001);
    EXPECT_TRUE(near->IsAlreadyTake());
    EXPECT_FALSE(near->GetObject().ActiveSelf());
}

TEST_F(LootboxTest, TheArrivalToastShowsAfterTheBoxAndItsWindowAreGone) {
    engine::Templates::Instantiate("Ui/Notifications");
    Lootbox& box = MakeBox(13001);
    TakeThroughWindow(box);
    engine::Object::Destroy(*box.GetObject().Parent());
    // Another message takes up the display, so the arrival toast has to queue when it comes and
    // can be seen in WaitingCount.
    game::GameNotifications::Show("something else", 60);
    // The toast is delayed: nothing waits after four seconds, and one message does after six.
    test::Frames(4, 1);
    EXPECT_EQ(game::GameNotifications::WaitingCount(), 0);
    test::Frames(2, 1);
    EXPECT_EQ(game::GameNotifications::WaitingCount(), 1);
}

TEST_F(LootboxTest, ABoxOpensOnTheWallClockAcrossARestartAndDropsItsRewardsOnce) {
    Lootbox& box = MakeBox(13001);
    LootboxOpenBuilding* opener = &MakeOpener();
    TakeThroughWindow(box);
    // Half of the 600 seconds pass before the restart and 301 after it, so the box is ready only
    // if the time from before still counts.
    engine::Clock::Shift(kRareSeconds / 2);
    test::Frames(2);
    EXPECT_FALSE(opener->IsReady());

    engine::Object::DestroyImmediate(opener->GetObject());
    test::Frames(1);
    SaveAndRestart();
    // The state is saved first and dropped from memory after that, so the new opener has to take
    // it from the save. Reset before the save, the busy state would be lost.
    LootboxOpenManager::ResetForTests();
    opener = &MakeOpener();
    EXPECT_EQ(opener->Stage(), LootboxOpenBuilding::OpenStage) << "a busy opener looks busy after a restart";
    EXPECT_EQ(LootboxOpenManager::GetCurrLootboxId(), kBox);
    test::Frames(2);
    EXPECT_FALSE(opener->IsReady());

    // Ready: the hero has no interface here to show the marker on.
    engine::Log::ExpectErrors(1);
    engine::Clock::Shift(kRareSeconds / 2 + 1);
    test::Frames(2);
    EXPECT_TRUE(opener->IsReady());
    opener->OnOpenMoment();
    // A second opening moment must pay nothing: gold stays at 100 instead of reaching 200.
    opener->OnOpenMoment();
    EXPECT_EQ(game::Stock::GetCount(kGold), 100);
    EXPECT_TRUE(game::InventoryManager::ContainsInventoryItemId(kSword));
    EXPECT_TRUE(LootboxOpenManager::IsOpenerFree());
    EXPECT_EQ(opener->Stage(), LootboxOpenBuilding::FreeStage);
}

TEST_F(LootboxTest, OpenTimesFollowTheRarityAndABoxWithoutOneIsCommon) {
    // This box gets no rarity component, so its time is the 60 seconds of Common.
    Define(kBox + 1, game::EntityType::Lootbox, game::LootboxDataComponent{});
    EXPECT_EQ(LootboxOpenManager::GetOpenTime(kBox), kRareSeconds);
    EXPECT_EQ(LootboxOpenManager::GetOpenTime(kBox + 1), 60);
    // No box has been put in the opener, so there is no time to report.
    EXPECT_EQ(LootboxOpenManager::GetCurrOpenTime(), 0);
}

} // namespace
