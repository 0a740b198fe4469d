/*
 * Drives a WeaponUpgradeNotification through stock, inventory and train events and reads what the
 * player would see: the banner's text on the panel, or the watcher's own IsShow. SetUp builds a
 * world in which a banner can come, and the tests then add blueprints or take one of its
 * conditions away. A test that needs another starting weapon, bench or rack arranges it before
 * Watch, which starts the watcher on the state it finds. The managers behind this are static, so
 * Reset runs both before and after a test.
 */
#include <gtest/gtest.h>

#include <string>

#include "../../base/BaseFixture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/stock/Stock.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/data/StaticIds.h"
#include "game/equipment/inventory/InventoryEquipmentManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/EquipmentData.h"
#include "game/equipment/items/InventoryLevelUpgradeCost.h"
#include "game/equipment/widgets/WindowStand.h"
#include "game/travel/train/TrainPlayerImmortal.h"
#include "game/ui/notifications/GameNotificationPanel.h"
#include "game/ui/notifications/GameNotifications.h"
#include "game/ui/notifications/WeaponUpgradeNotification.h"
#include "game/ui/windows/WindowBase.h"
#include "game/ui/windows/WindowManager.h"

namespace {

using game::EquipmentType;
using game::InventoryEquipmentManager;
using game::InventoryLevelUpgradeCost;
using game::InventoryManager;
using game::RarityType;
using game::StaticIds;
using game::Stock;
using game::WeaponUpgradeNotification;

constexpr int kStaff = 189;
constexpr int kOtherStaff = 190;
constexpr int kRareWand = 191;

// The train's weapon bench, where the banners send the player.
class Bench final : public game::WindowBase {
public:
    void OpenWindow() override { ShowImmediately(); }
    void CloseWindow() override { HideImmediately(); }
};

// A common starting staff in hand, the banner panel on screen, and the watcher started after the world is ready.
class WeaponUpgradeNotificationTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        Reset();
        // The three items are defined before InventoryManager::Initialization, which relies on
        // them for the staff the player starts with.
        Gear(kStaff, RarityType::Common);
        Gear(kOtherStaff, RarityType::Common);
        Gear(kRareWand, RarityType::Rare);
        engine::Object& canvas = engine::Object::Create("Interface");
        canvas.Add<engine::RectTransform>();
        canvas.Add<engine::Canvas>().referenceResolution = {1080, 1920};
        panel = &engine::Templates::Instantiate("Ui/Notifications", &canvas);
        InventoryManager::Initialization();
        engine::Object& bench = engine::Object::Create("Bench", &canvas);
        bench.Add<engine::CanvasGroup>().alpha = 0;
        game::WindowManager::Register(game::WindowType::WeaponsWindow, bench.Add<Bench>());
        rack = &engine::Object::Create("Weapon rack");
        // The rack opens the same window type the bench is registered under. A banner needs both,
        // the registered window and an active rack; two tests below remove one of them and expect
        // silence.
        rack->Add<game::WindowStand>().windowToOpen = game::WindowType::WeaponsWindow;
        // Read from the cost table, so that adding this many lands exactly on the price even if
        // the table changes.
        blueprints = InventoryLevelUpgradeCost::GetWeaponCraftCost(RarityType::Common).Cost.at(0).Count;
    }
    void TearDown() override {
        // The rack has no parent, so it would not go with the canvas.
        engine::Object::DestroyImmediate(*rack);
        Reset();
        BaseTest::TearDown();
    }
    static void Reset() {
        InventoryManager::ResetForTests();
        InventoryEquipmentManager::ResetForTests();
        game::GameNotifications::Reset();
        game::WindowManager::Reset();
        // Plain static flag that would otherwise carry over from a test that entered the train.
        game::TrainPlayerImmortal::IsInTrain = false;
    }
    static void Gear(int id, RarityType rarity) {
        game::EquipmentTypeComponent type;
        type.Type = EquipmentType::Weapon;
        game::RarityTypeComponent rare;
        rare.RarityType = rarity;
        Define(id, game::EntityType::Equipment, type, rare);
    }
    WeaponUpgradeNotification& Watch() {
        auto& watcher = engine::Object::Create("Watcher").Add<WeaponUpgradeNotification>();
        // The watcher gets a frame to start before the event is raised, so that it is already
        // listening when loading is reported as done.
        test::Frames(1);
        game::WorldManager::OnAfterLoadingWindowInitialization.Raise();
        return watcher;
    }
    // The banner's text once it has slid in, or nothing.
    std::string Banner() {
        // 40 frames of 0.05 s make 2 s: past the slide in, with the banner still held.
        test::Frames(40, 0.05f);
        const bool shown = panel->Find("Held/Banner")->Get<engine::CanvasGroup>()->alpha > 0;
        return shown ? panel->Find("Held/Banner/Text")->Get<engine::Text>()->text : "";
    }
    // What the banner shows a moment after, on the panel the service draws on: the first it finds, which need not
    // be this test's.
    static std::string BannerNow() {
        test::Frames(5, 0.05f);
        engine::Object& shown = engine::FindAny<game::GameNotificationPanel>(true)->GetObject();
        return shown.Find("Held/Banner")->Get<engine::CanvasGroup>()->alpha > 0
                   ? shown.Find("Held/Banner/Text")->Get<engine::Text>()->text
                   : "";
    }
    // Lets 12 s pass, so that a banner already up has gone. Without it the next Banner call could
    // read the old text and take it for a new message.
    void Wait() { test::Frames(12, 1); }

    engine::Object* panel = nullptr;
    engine::Object* rack = nullptr;
    int blueprints = 0;
};

TEST_F(WeaponUpgradeNotificationTest, TheUpgradeBannerComesOnceUntilAnotherWeaponIsTaken) {
    Watch();
    Stock::Add(StaticIds::WeaponBlueprint, blueprints);
    EXPECT_EQ(Banner(), WeaponUpgradeNotification::kUpgradeText);
    Wait();
    // The stock still covers the cost after this one, so only the memory of having told the player
    // keeps the banner away.
    Stock::Add(StaticIds::WeaponBlueprint, 1);
    EXPECT_EQ(Banner(), "") << "told once already";

    InventoryManager::Add(kOtherStaff, 0);
    // The 2 is the inventory's own number for the item just added, not its id 190; the rare wand,
    // id 191, is equipped by the same number below.
    InventoryEquipmentManager::EquipItem(2);
    Stock::Add(StaticIds::WeaponBlueprint, 1);
    EXPECT_EQ(Banner(), WeaponUpgradeNotification::kUpgradeText) << "a new weapon is news again";
}

TEST_F(WeaponUpgradeNotificationTest, InTheTrainTheMarkerShowsWhileTheStockCoversTheUpgrade) {
    WeaponUpgradeNotification& watcher = Watch();
    game::TrainPlayerImmortal::OnEnterTrain.Raise();
    EXPECT_FALSE(watcher.IsShow());
    Stock::Add(StaticIds::WeaponBlueprint, blueprints);
    EXPECT_TRUE(watcher.IsShow());
    EXPECT_EQ(Banner(), "") << "in the train the marker says it";
    // The stock is not touched here, so the marker goes out because of the exit alone.
    game::TrainPlayerImmortal::OnExitTrain.Raise();
    EXPECT_FALSE(watcher.IsShow());
}

TEST_F(WeaponUpgradeNotificationTest, AWatcherStartedWithARareWeaponStaysQuiet) {
    InventoryManager::Add(kRareWand, 0);
    InventoryEquipmentManager::EquipItem(2);
    // Guards the setup: silence below says something about rare weapons only if the wand really is
    // in hand.
    ASSERT_EQ(InventoryEquipmentManager::GetEquipmentByType(EquipmentType::Weapon), 2);
    Watch();
    Stock::Add(StaticIds::WeaponBlueprint, 1000);
    EXPECT_EQ(Banner(), "");
}

// A train with no weapon bench yet has nothing to level up or upgrade, so the banners would send the player nowhere.
TEST_F(WeaponUpgradeNotificationTest, WithoutAWeaponBenchNoBannerSendsThePlayerToTheTrain) {
    // Forgets the bench registered in SetUp while the rack stays active, so the missing window is
    // the only thing in the banner's way.
    game::WindowManager::Reset();
    Watch();
    Stock::Add(StaticIds::WeaponBlueprint, blueprints);
    Stock::Add(StaticIds::Gold, 1000);
    EXPECT_EQ(Banner(), "");
}

// Nor while the rack stands in a carriage still boarded up; once the carriage opens, the next blueprint is news.
TEST_F(WeaponUpgradeNotificationTest, ARackInABoardedCarriageWaitsForItToOpen) {
    rack->SetActive(false);
    Watch();
    Stock::Add(StaticIds::WeaponBlueprint, blueprints);
    Stock::Add(StaticIds::Gold, 1000);
    EXPECT_EQ(BannerNow(), "");

    rack->SetActive(true);
    // The first batch already covered the cost. If the silent check had been marked as told, this
    // extra blueprint would bring no banner.
    Stock::Add(StaticIds::WeaponBlueprint, 1);
    EXPECT_EQ(BannerNow(), WeaponUpgradeNotification::kUpgradeText);
}

} // namespace
