/*
 * Exercises the inventory and the equipment slots together: handing out unique ids, refusing
 * items, sorting, levelling, wearing, and what survives a restart. Both managers are static and
 * speak through events, so the fixture subscribes to them and writes what they raise into log,
 * where a test can compare the exact order. Gear is defined first, then Start opens the inventory,
 * and after that SpawnHero can raise the world event through which a hero receives the boosts of
 * worn items. Restart saves, clears the static state and starts again from the record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../base/BaseFixture.h"
#include "game/base/stock/Stock.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/data/StaticIds.h"
#include "game/equipment/inventory/InventoryEquipmentManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/InventoryLevelUpgradeCost.h"
#include "game/equipment/items/PlayerCharacteristicsBoost.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/ui/windows/WindowManager.h"

namespace {

using game::EquipmentType;
using game::InventoryEquipmentManager;
using game::InventoryManager;
using game::RarityType;
using game::WeaponType;

constexpr int kStaff = 189;
constexpr int kWand = 190;
constexpr int kOtherWand = 191;
constexpr int kHat = 192;
constexpr int kChest = 193;
constexpr int kBoots = 194;
constexpr int kResource = 195;
constexpr float kStaffPower = 10;
constexpr float kWandPower = 25;

// Definitions made in code, a started inventory, and every inventory and slot event written down in order.
class InventoryTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        Reset();
        DefineGear(kStaff, EquipmentType::Weapon, RarityType::Common, WeaponType::Pistol, kStaffPower);
        DefineGear(kWand, EquipmentType::Weapon, RarityType::Rare, WeaponType::Riffle, kWandPower);
        DefineGear(kOtherWand, EquipmentType::Weapon, RarityType::Epic, WeaponType::Riffle, 99);
        DefineGear(kHat, EquipmentType::Head, RarityType::Uncommon, WeaponType::None, 20);
        DefineGear(kChest, EquipmentType::Chest, RarityType::Rare, WeaponType::None, 40);
        DefineGear(kBoots, EquipmentType::Boots, RarityType::Epic, WeaponType::None, 5);
        Define(kResource, game::EntityType::Resource);
    }
    void TearDown() override {
        Reset();
        BaseTest::TearDown();
    }
    // OnCloseWindow and OnInitialization belong to other classes but carry the inventory's
    // listeners, so they are cleared along with it.
    static void Reset() {
        InventoryManager::ResetForTests();
        InventoryEquipmentManager::ResetForTests();
        game::PlayerCharacteristicsBoost::ResetForTests();
        game::WindowManager::OnCloseWindow.Clear();
        game::WorldManager::OnInitialization.Clear();
    }
    // Power must stay the first boost, because a level bonus is added to the first one alone; the
    // fixed CritChance of 1 behind it lets a test see that. With WeaponType::None the item is
    // defined without a weapon component.
    static void DefineGear(int id, EquipmentType kind, RarityType rarity, WeaponType family, float power) {
        game::EquipmentTypeComponent type;
        type.Type = kind;
        game::RarityTypeComponent rare;
        rare.RarityType = rarity;
        game::CharacteristicBoostList boosts;
        boosts.Boosts = {{game::CharacteristicIds::Power, power, 0}, {game::CharacteristicIds::CritChance, 1, 0}};
        if (family == WeaponType::None) return Define(id, game::EntityType::Equipment, type, rare, boosts);
        game::WeaponTypeDataComponent weapon;
        weapon.WeaponType = family;
        Define(id, game::EntityType::Equipment, type, rare, weapon, boosts);
    }
    void Start() {
        // Comes before the subscriptions, so the starting staff is handed out without leaving
        // entries in log.
        InventoryManager::Initialization();
        auto note = [this](std::string what) {
            return [this, what](int uniqueId, int definitionId) {
                log.push_back(what + " " + std::to_string(uniqueId) + ":" + std::to_string(definitionId));
            };
        };
        InventoryManager::OnAdd.Add(engine::Unowned(note("add")));
        InventoryManager::OnTake.Add(engine::Unowned(note("take")));
        InventoryManager::OnUpdateItem.Add(engine::Unowned(note("level")));
        InventoryEquipmentManager::OnEquipedItem.Add(engine::Unowned(note("equip")));
        InventoryEquipmentManager::OnDequipedItem.Add(engine::Unowned(note("dequip")));
        InventoryEquipmentManager::OnEquipUpdate.Add({Listeners(), [this] { log.push_back("update"); }});
    }
    void Restart() {
        // The save has to come before Reset, which empties the managers. The scene is not touched,
        // so a hero spawned earlier is still there afterwards.
        SaveAndRestart();
        Reset();
        log.clear();
        Start();
    }
    /// A hero in the scene, and the world initialisation that hands it its gear.
    game::Characteristics& SpawnHero() {
        engine::Object& hero = engine::Object::Create("Hero");
        hero.Add<game::PlayerBackPack>();
        game::Characteristics& stats = hero.Add<game::Characteristics>();
        game::WorldManager::OnInitialization.Raise();
        return stats;
    }
    static std::vector<int> Order() {
        std::vector<int> ids;
        for (const auto& [uniqueId, item] : InventoryManager::GetInventoryItems()) ids.push_back(uniqueId);
        return ids;
    }

    std::vector<std::string> log;
};

TEST_F(InventoryTest, ANewGameOwnsAndWearsTheStartingStaff) {
    Start();
    ASSERT_EQ(Order(), std::vector<int>{1});
    EXPECT_EQ(InventoryManager::GetInventoryItemId(1), kStaff);
    EXPECT_EQ(InventoryManager::GetInventoryItemLevel(1), 0);
    EXPECT_EQ(InventoryManager::GetNewInventoryItems(), std::vector<int>{1});
    EXPECT_EQ(InventoryEquipmentManager::GetEquipmentByType(EquipmentType::Weapon), 1);

    game::Characteristics& hero = SpawnHero();
    // A worn item's boost is named Equipment plus the item's unique id. The total below equals the
    // staff's 10, so this hero has no Power of his own.
    EXPECT_TRUE(hero.IsContainsBoost("Equipment1"));
    EXPECT_FLOAT_EQ(hero.GetCharacteristic(game::CharacteristicIds::Power), kStaffPower);
}

TEST_F(InventoryTest, AFoundWeaponIsWornChangesTheAttackAndSurvivesARestart) {
    Start();
    // The weapon slot is taken by the staff, so a found wand waits in the bag until the player wears it.
    InventoryManager::Add(kWand, 0);
    int wand = 2;
    EXPECT_FALSE(InventoryEquipmentManager::IsEquipedItem(wand));
    game::Characteristics& hero = SpawnHero();
    log.clear();
    InventoryEquipmentManager::EquipItem(wand);
    // A change of weapon is two complete steps, the staff coming off and the wand going on, and
    // each ends with its own update.
    EXPECT_EQ(log, (std::vector<std::string>{"dequip 1:189", "update", "equip 2:190", "update"}));
    EXPECT_FLOAT_EQ(hero.GetCharacteristic(game::CharacteristicIds::Power), kWandPower);
    EXPECT_FALSE(hero.IsContainsBoost("Equipment1"));

    Restart();
    EXPECT_EQ(InventoryEquipmentManager::GetEquipmentByType(EquipmentType::Weapon), wand);
    // Marks for new items do not survive a restart, and the loaded staff is not marked again.
    EXPECT_TRUE(InventoryManager::GetNewInventoryItems().empty());
    // The first hero outlived Restart, so it is removed before the world event is raised for the
    // second.
    engine::Object::DestroyImmediate(hero.GetObject());
    game::Characteristics& reborn = SpawnHero();
    EXPECT_FLOAT_EQ(reborn.GetCharacteristic(game::CharacteristicIds::Power), kWandPower);
}

TEST_F(InventoryTest, UniqueIdsSkipOwnedOnesAndRestartFromZero) {
    Start();
    InventoryManager::Take(1);
    // Adding with a given id does not move the generator, which stands at 1 after the staff. It
    // finds 2 owned and gives 3, finds 4 owned and gives 5, then gives 6. Item 3 comes and goes
    // without turning it back, so 7 follows. After the restart it counts from 0 again, and with 1
    // and 2 owned the next free id is 3.
    for (int id : {1, 2, 4}) InventoryManager::Add(id, kHat, 0);
    EXPECT_EQ(InventoryManager::GenerateUniqueItemId(), 3);
    EXPECT_EQ(InventoryManager::GenerateUniqueItemId(), 5);
    EXPECT_EQ(InventoryManager::GenerateUniqueItemId(), 6);
    InventoryManager::Add(3, kHat, 0);
    InventoryManager::Take(3);
    EXPECT_EQ(InventoryManager::GenerateUniqueItemId(), 7);
    Restart();
    EXPECT_EQ(InventoryManager::GenerateUniqueItemId(), 3);
}

TEST_F(InventoryTest, RefusedAddsStoreNothingAndRaiseNothing) {
    Start();
    InventoryManager::Add(kWand, 0);
    log.clear();
    InventoryManager::AddRange(kWand, 3);     // same definition
    InventoryManager::Add(kOtherWand, 0);     // same weapon family
    InventoryManager::AddRange(kResource, 2); // no equipment
    InventoryManager::AddRange(kHat, 0);
    InventoryManager::Add(2, kHat, 0); // unique id already owned
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Order(), (std::vector<int>{1, 2}));
    // Every refused item of a range still spent its id.
    EXPECT_EQ(InventoryManager::GenerateUniqueItemId(), 9);

    InventoryManager::AddRange(kHat, 2);
    EXPECT_EQ(Order(), (std::vector<int>{1, 2, 10, 11}));
    // Only the first hat fills the empty head slot.
    EXPECT_EQ(InventoryEquipmentManager::GetEquipmentByType(EquipmentType::Head), 10);
}

TEST_F(InventoryTest, SortingOrdersByRarityKindDefinitionAndLevel) {
    Start();
    InventoryManager::Take(1);
    InventoryManager::Add(1, kChest, 2);
    InventoryManager::Add(2, kBoots, 0);
    InventoryManager::Add(3, kChest, 5);
    InventoryManager::Add(4, kWand, 0);
    InventoryManager::Add(5, kChest, 5);
    InventoryManager::GetSortedInventoryItems();
    // The Epic boots come first, then the Rare items, the wand ahead of the chests. Among the
    // chests, which share a definition, level 5 precedes level 2, and items 3 and 5, equal in
    // everything, stay in the order they were added. The call rearranges the stored items
    // themselves, and the restart below shows that the new order is saved.
    EXPECT_EQ(Order(), (std::vector<int>{2, 4, 3, 5, 1}));
    Restart();
    EXPECT_EQ(Order(), (std::vector<int>{2, 4, 3, 5, 1}));
}

TEST_F(InventoryTest, LevelChangesPayAndReboostOnlyWornItems) {
    Start();
    InventoryManager::Add(kHat, 4);
    InventoryManager::Add(kChest, 0);
    // The chest, item 3, went into its empty slot when it was added, so it is taken off to give
    // the test an owned item that is not worn.
    InventoryEquipmentManager::DequipItem(3);
    game::Characteristics& hero = SpawnHero();
    log.clear();

    InventoryManager::LevelUpItem(2, game::InventoryLevelUpgradeCost::GetItemUpgradeCost(4));
    EXPECT_TRUE(log.empty()) << "the stock holds no gold yet";
    EXPECT_EQ(InventoryManager::GetInventoryItemLevel(2), 4);

    game::Stock::Add(game::StaticIds::Gold, 1000);
    // Going up from level 4 costs 350 of the 1000 gold. The hat is then worth 20 plus the level 5
    // bonus of 210, and because it is worn the hero's total changes at once.
    InventoryManager::LevelUpItem(2, game::InventoryLevelUpgradeCost::GetItemUpgradeCost(4));
    EXPECT_EQ(game::Stock::GetCount(game::StaticIds::Gold), 650);
    EXPECT_EQ(InventoryManager::GetInventoryItemLevel(2), 5);
    EXPECT_FLOAT_EQ(hero.GetCharacteristic(game::CharacteristicIds::Power), kStaffPower + 20 + 210);
    // The bonus rides on the first boost only.
    EXPECT_FLOAT_EQ(hero.GetCharacteristic(game::CharacteristicIds::CritChance), 2);

    InventoryManager::MaxLevelItem(3, game::CostData({game::Cost(game::StaticIds::Gold, 50)}), 8);
    EXPECT_EQ(InventoryManager::GetInventoryItemLevel(3), 8);
    EXPECT_FALSE(hero.IsContainsBoost("Equipment3"));

    // One call goes from level 5 straight to 0 and pays back the given sum. 850 is what levels 0
    // to 4 cost: 50 + 100 + 150 + 200 + 350. The chest took 50 and left 600, so the stock comes to
    // 1450.
    InventoryManager::LevelDownItem(2, game::CostData({game::Cost(game::StaticIds::Gold, 850)}));
    EXPECT_EQ(game::Stock::GetCount(game::StaticIds::Gold), 1450);
    EXPECT_EQ(InventoryManager::GetInventoryItemLevel(2), 0);
    EXPECT_FLOAT_EQ(hero.GetCharacteristic(game::CharacteristicIds::Power), kStaffPower + 20);

    log.clear();
    // No item has id 42. The downgrade must not pay out its 5 gold for an item that is not there.
    InventoryManager::LevelUpItem(42, {});
    InventoryManager::LevelDownItem(42, game::CostData({game::Cost(game::StaticIds::Gold, 5)}));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(game::Stock::GetCount(game::StaticIds::Gold), 1450);
}

TEST_F(InventoryTest, PricesAndStatGrowthFollowTheTable) {
    // The index is the item's current level. Gold rises by 50 a level up to level 3, then by 150,
    // 450 and 1350, the step tripling every four levels. The bonus steps of 30, 90 and 270 change
    // one level later: 210 at level 5 is the first to rise by 90.
    const int gold[] = {50, 100, 150, 200, 350, 500, 650, 800, 1250, 1700, 2150, 2600, 3950};
    const float bonus[] = {0, 30, 60, 90, 120, 210, 300, 390, 480, 750, 1020, 1290, 1560};
    for (int level = 0; level < 13; ++level) {
        EXPECT_EQ(game::InventoryLevelUpgradeCost::GetItemUpgradeCost(level).GetCost(game::StaticIds::Gold)->Count,
                  gold[level])
            << level;
        EXPECT_FLOAT_EQ(game::EquipmentCharacteristicUpgrade::GetStatUpgradeValue(level), bonus[level]) << level;
    }
    const std::pair<RarityType, int> craft[] = {{RarityType::Common, 4},      {RarityType::Uncommon, 20},
                                                {RarityType::Rare, 60},       {RarityType::Mythic, 500},
                                                {RarityType::Legendary, 999}, {RarityType::Epic, 999}};
    for (auto [rarity, count] : craft)
        EXPECT_EQ(game::InventoryLevelUpgradeCost::GetWeaponCraftCost(rarity)
                      .GetCost(game::StaticIds::WeaponBlueprint)
                      ->Count,
                  count);
}

TEST_F(InventoryTest, StaleSlotsClearSilentlyAndAWornKindEndsTheStartWalk) {
    Start();
    InventoryManager::Add(kHat, 0);
    InventoryManager::Take(1);
    // A taken item still holds its slot until a corrected read clears it.
    EXPECT_TRUE(InventoryEquipmentManager::HasEquipedItemType(EquipmentType::Weapon));
    log.clear();
    // This read drops a slot whose item is no longer owned and gives 0 for it, without a dequip or
    // update event.
    EXPECT_EQ(InventoryEquipmentManager::GetInventoryEquipedItemsDva()[game::InventoryEquipmentSlotType::Weapon], 0);
    EXPECT_TRUE(log.empty());

    // The worn hat comes first in stored order, so the start walk stops before the wand.
    InventoryManager::Add(kWand, 0);
    // The wand, item 3, went into the weapon slot that was just cleared, so it is taken off to
    // leave that slot empty for the restart.
    InventoryEquipmentManager::DequipItem(3);
    Restart();
    EXPECT_EQ(InventoryEquipmentManager::GetEquipmentByType(EquipmentType::Head), 2);
    EXPECT_EQ(InventoryEquipmentManager::GetEquipmentByType(EquipmentType::Weapon), 0);
}

TEST_F(InventoryTest, OnlyClosingTheBagClearsTheNewMarks) {
    Start();
    InventoryManager::AddRange(kHat, 2);
    InventoryManager::ResetNewStatus(2);
    EXPECT_EQ(InventoryManager::GetNewInventoryItems(), (std::vector<int>{1, 3}));
    // The event is raised by hand, with no window opened. Another window's type leaves the marks
    // on the staff and the second hat alone.
    game::WindowManager::OnCloseWindow.Raise(game::WindowType::LoadingWindow);
    EXPECT_EQ(InventoryManager::GetNewInventoryItems().size(), 2u);
    game::WindowManager::OnCloseWindow.Raise(game::WindowType::InventoryWindow);
    EXPECT_TRUE(InventoryManager::GetNewInventoryItems().empty());
}

} // namespace
