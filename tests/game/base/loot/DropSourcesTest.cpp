/*
 * Kills units and follows what falls, from the death through the release event to the stock or the
 * inventory. Three sources are covered: the list in a unit's definition, an enemy's own list,
 * whose releases are remembered in the save, and samples rolled when the enemy is activated. The
 * managers hold static state, so the fixture resets them before and after each test. Drops and
 * units are defined before DropManager::Initialization, and enemies are built after it through
 * Enemy().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BaseFixture.h"
#include "game/base/loot/DropManager.h"
#include "game/base/loot/DropSearcherManager.h"
#include "game/base/loot/LocalUnitDropManager.h"
#include "game/base/loot/UnitDropComponent.h"
#include "game/base/loot/UnitPrecalculateDropComponent.h"
#include "game/base/stock/Stock.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/effects/EffectReceiver.h"
#include "game/combat/health/Health.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/EquipmentData.h"
#include "game/units/enemies/TileEnemy.h"

namespace {

using game::DropLootData;
using game::DropSearcherManager;
using game::LocalUnitDropManager;

constexpr int kGold = 511;
constexpr int kGem = 512;
constexpr int kHat = 513;
constexpr int kGoldDrop = 910;
constexpr int kGemDrop = 911;
constexpr int kNothingDrop = 912;
constexpr int kHatDrop = 913;
constexpr int kLooter = 5150;
constexpr int kPlain = 5151;
constexpr int kSampleCarrier = 5152;
constexpr int kSample = 514;
constexpr int kSampleDrop = 914;

// A started drop manager and two kinds of unit: one whose definition lists gold, one that lists nothing.
class DropSourcesTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        game::DropManager::ResetForTests();
        LocalUnitDropManager::ResetForTests();
        DropSearcherManager::BlockDrop = false;
        DefineResourceDrop(kGoldDrop, kGold, 5);
        DefineResourceDrop(kGemDrop, kGem, 1);
        // An equipment drop with no ids to choose from has nothing to give, which is how a roll
        // that yields nothing is produced.
        DefineEquipmentDrop(kNothingDrop, {});
        DefineEquipmentDrop(kHatDrop, {kHat});
        game::DropLootSlotDataComponent slots;
        slots.DropLootDatas = {DropLootData{kGoldDrop}};
        game::CharacteristicBoostList stats;
        stats.Boosts = {{1, 10, 0}};
        Define(kLooter, game::EntityType::Enemy, stats, slots);
        Define(kPlain, game::EntityType::Enemy, stats);
        game::EquipmentTypeComponent hat;
        hat.Type = game::EquipmentType::Head;
        Define(kHat, game::EntityType::Equipment, hat);
        game::DropLootSlotTypeComponent sampleSlot;
        sampleSlot.DropSlotType = game::DropSlotType::PrecalculateUpgradeResources;
        game::DropDataComponent sample;
        sample.Ids = {kSample};
        Define(kSampleDrop, game::EntityType::DropLoot, sample, sampleSlot);
        game::DropLootSlotDataComponent carried;
        carried.DropLootDatas = {DropLootData{kSampleDrop}};
        game::CharacteristicBoostList bossStats;
        bossStats.Boosts = {{1, 10, 0}, {game::DropScaler::UnitNetWorthId, 8, 0}};
        Define(kSampleCarrier, game::EntityType::Enemy, bossStats, carried);
        game::DropManagerPrecalculateUpgradeResources::ResetForTests();
        game::DropManagerPrecalculateUpgradeResources::SetAvailableDrop({kSample});
        game::DropManager::Initialization();
        // Drop ids are recorded, not the ids of what a drop gives, so expectations name kGoldDrop
        // where the stock is asked for kGold.
        game::DropManager::OnDropRelease.Add({Listeners(), [this](const game::DropReleaseData& release) {
                                                  released.push_back(release.DropSourceData.DropLootData.DropId);
                                              }});
    }
    void TearDown() override {
        game::DropManager::ResetForTests();
        LocalUnitDropManager::ResetForTests();
        // Some tests switch the block on and leave it on, so without this it would carry over into
        // whatever runs next.
        DropSearcherManager::BlockDrop = false;
        BaseTest::TearDown();
    }
    static void DefineResourceDrop(int id, int resource, int count) {
        game::DropLootSlotTypeComponent type;
        type.DropSlotType = game::DropSlotType::Resource;
        game::DropDataComponent data;
        data.Ids = {resource};
        data.DefaultCount = count;
        Define(id, game::EntityType::DropLoot, data, type);
    }
    static void DefineEquipmentDrop(int id, std::vector<int> ids) {
        game::DropLootSlotTypeComponent type;
        type.DropSlotType = game::DropSlotType::Equipment;
        game::DropDataComponent data;
        data.Ids = std::move(ids);
        data.DefaultCount = 1;
        Define(id, game::EntityType::DropLoot, data, type);
    }

    // A tile enemy of `kind` with its own drops, on no tile; with `samples` it also rolls its lab samples.
    game::Health& Enemy(int kind, std::vector<DropLootData> drops, bool unlimited = false, bool samples = false) {
        // Built switched off, as content is, so that every field is set before anything is created.
        engine::Object& object = engine::Object::Create("Enemy");
        object.SetActive(false);
        object.Add<game::IDComponent>().ID = kind;
        object.Add<game::Characteristics>();
        auto& health = object.Add<game::Health>();
        health.SetHealthType(game::HealthType::Enemy);
        engine::Object::Create("Hit", &object).Add<game::EffectReceiver>();
        auto& enemy = object.Add<game::TileEnemy>();
        // Ids count up from 1 within a test, so two enemies share one only if lastUnitId is set
        // back.
        enemy.unitId = ++lastUnitId;
        enemy.respawnTime = 0.01f;
        auto& own = object.Add<game::UnitDropComponent>();
        own.dropLootDatas = std::move(drops);
        own.unlimited = unlimited;
        if (samples) object.Add<game::UnitPrecalculateDropComponent>().tileEnemy = &enemy;
        object.SetActive(true);
        test::Frames(1);
        enemy.Initialize();
        return health;
    }
    // Takes 100 health, then clears the death state and refills health, so the same unit can die
    // again in the next call. Callers check for drops right afterwards, with no frames in between,
    // so a release has to happen within the kill itself.
    static void KillAndRevive(game::Health& health) {
        health.ChangeHealth(-100, nullptr);
        health.SetDeathState(false);
        health.RestoreHealth();
    }

    std::vector<int> released;
    int lastUnitId = 0;
};

TEST_F(DropSourcesTest, EveryRealDeathDropsItsDefinitionsListUnlessBlocked) {
    game::Health& looter = Enemy(kLooter, {});
    game::Health& plain = Enemy(kPlain, {});
    // The plain unit has neither a definition list nor drops of its own, so its death releases
    // nothing; the looter's death releases one drop of 5 gold.
    KillAndRevive(plain);
    EXPECT_TRUE(released.empty());
    KillAndRevive(looter);
    EXPECT_EQ(released, (std::vector<int>{kGoldDrop}));
    EXPECT_EQ(game::Stock::GetCount(kGold), 5);
    // Neither this technical death nor the blocked kill below may add a release; the last check
    // covers both.
    looter.TechnicDeath();
    looter.SetDeathState(false);
    DropSearcherManager::BlockDrop = true;
    KillAndRevive(looter);
    EXPECT_EQ(released, (std::vector<int>{kGoldDrop}));
}

TEST_F(DropSourcesTest, AnEnemysOwnDropsComeOnceForTheGameEvenAcrossARestart) {
    game::Health& guard = Enemy(kPlain, {DropLootData{kGemDrop}, DropLootData{kHatDrop}});
    KillAndRevive(guard);
    EXPECT_EQ(released, (std::vector<int>{kGemDrop, kHatDrop}));
    EXPECT_EQ(game::InventoryManager::GetInventoryItems().Size(), 1u) << "equipment reaches the inventory";
    KillAndRevive(guard);
    EXPECT_EQ(released.size(), 2u);

    // A restart is played out: save first, then discard the loaded data and the manager's state,
    // so the record can come back only from what was saved. Setting lastUnitId back gives the new
    // guard id 1, the same as the first, and with it the same record.
    game::ApplicationLoader::CallSaveEvent();
    game::SaveLoadDataManager::Reset();
    LocalUnitDropManager::ResetForTests();
    lastUnitId = 0;
    game::Health& again = Enemy(kPlain, {DropLootData{kGemDrop}, DropLootData{kHatDrop}});
    // The per-enemy path does not heed the block: the event that blocks collects kills, not guards' gifts.
    DropSearcherManager::BlockDrop = true;
    KillAndRevive(again);
    EXPECT_EQ(released.size(), 2u);

    // This enemy has id 2 and no limit, so its two deaths add two releases, 2 + 2 = 4, with the
    // block still on. That also shows that the guard above was held back by its record and not by
    // the block.
    game::Health& unlimited = Enemy(kPlain, {DropLootData{kGemDrop}}, true);
    KillAndRevive(unlimited);
    KillAndRevive(unlimited);
    EXPECT_EQ(released.size(), 4u);
}

TEST_F(DropSourcesTest, ADropThatRolledNothingKeepsTheWholeListRolling) {
    // The second drop never gets recorded, so the list never counts as finished and the gem,
    // though already given, falls again at the second death.
    game::Health& guard = Enemy(kPlain, {DropLootData{kGemDrop}, DropLootData{kNothingDrop}});
    const std::string id = guard.Get<game::UnitDropComponent>()->UniqueId();
    KillAndRevive(guard);
    KillAndRevive(guard);
    EXPECT_EQ(released, (std::vector<int>{kGemDrop, kGemDrop}));
    EXPECT_EQ(*LocalUnitDropManager::Record().UnitDrops.Find(id), (std::vector<int>{kGemDrop, kGemDrop}));
    // Asked about the list, one unrecorded drop is enough for a yes; asked about the gem alone,
    // its entry in the record gives a no.
    EXPECT_TRUE(LocalUnitDropManager::CanDropLoot(id, {DropLootData{kGemDrop}, DropLootData{kNothingDrop}}));
    EXPECT_FALSE(LocalUnitDropManager::CanDropLoot(id, DropLootData{kGemDrop}));
    // The list could still roll here, so the unchanged count shows that a technical death releases
    // nothing from it.
    guard.TechnicDeath();
    EXPECT_EQ(released.size(), 2u);
}

TEST_F(DropSourcesTest, SamplesRolledAtActivationAreExactlyWhatFallsAtDeath) {
    game::Health& carrier = Enemy(kSampleCarrier, {}, false, true);
    auto& samples = *carrier.Get<game::UnitPrecalculateDropComponent>();
    ASSERT_TRUE(samples.IsCalculated());
    ASSERT_TRUE(samples.PrecalculatedLoot().has_value());
    EXPECT_EQ(*samples.PrecalculatedLoot(), (game::DropLoot{{kSample, 1}}));
    // Killed without the revive helper, so that the roll is seen to be used up while the unit is
    // still dead.
    carrier.ChangeHealth(-100, nullptr);
    EXPECT_EQ(game::Stock::GetCount(kSample), 1);
    EXPECT_FALSE(samples.IsCalculated());
    // A second death without a new activation has nothing rolled, so nothing falls.
    carrier.SetDeathState(false);
    carrier.RestoreHealth();
    carrier.ChangeHealth(-100, nullptr);
    EXPECT_EQ(game::Stock::GetCount(kSample), 1);
}

} // namespace
