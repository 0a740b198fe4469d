/*
 * Checks bought upgrades of the hero's characteristics: what a level gives, what it costs, how
 * levels rise and how they reach the hero. SetUp writes three upgrades that differ in limit,
 * segments and multipliers, and the price table is worked out from them. Levels live in a static
 * manager, and the component on the hero turns them into one boost, so a hero made later gets what
 * was bought before. The last tests run the content check over the game's own upgrades and over a
 * file with mistakes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../base/BaseFixture.h"
#include "../core/CoreFixture.h"
#include "ContentCheck.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/progression/upgrades/UpgradesManager.h"

namespace {

using game::UpgradesManager;

constexpr int kHealth = 1, kPower = 3, kMana = 8;
constexpr int kGold = 25, kCrystal = 18, kGem = 1002;

// An extra price at every fifth level from 5 on: 2 plus 1.5 for each period since the tier began,
// made whole. Level 5 costs 2 crystals and level 15 costs 2 + 3 = 5. Level 20 starts the gem tier
// at 2 again, and level 25 gives 3.5, charged as 4. Level 7 falls between periods and has no
// extra.
game::PlayerUpgradeAdditionalResourceData Extra() {
    game::PlayerUpgradeAdditionalResourceData extra;
    extra.StartFromLevel = 5;
    extra.EveryLevelPeriodCostAdditional = 5;
    extra.CostMultiplierPerPeriodInTier = 1.5f;
    extra.DefaultCostCount = 2;
    extra.NeedResourceOnlevel = {{0, kCrystal}, {20, kGem}};
    return extra;
}

// Hearts bought for gold up to five; power with a slower second segment from level 5; mana priced in the same
// resource as its extra price, at double the gold.
class UpgradesTest : public base::BaseTest {
protected:
    // The levels and listeners are cleared before the new values are registered, because both are
    // static and would outlive the previous test.
    void SetUp() override {
        BaseTest::SetUp();
        UpgradesManager::ResetForTests();
        UpgradesManager::OnUpgrade.Clear();
        auto data = std::make_unique<game::PlayerUpgradeManageData>();
        data->additionalResourceData = Extra();
        game::PlayerUpgradeValueData health;
        health.CharacteristicID = kHealth;
        health.ResourceType = kGold;
        health.MaxLevel = 5;
        health.DefaultValueByLevel = 1;
        health.DefaultCostByLevel = 40;
        game::PlayerUpgradeValueData power;
        power.CharacteristicID = kPower;
        power.ResourceType = kGold;
        power.MaxLevel = 10;
        power.DefaultValueByLevel = 2;
        power.DefaultCostByLevel = 10;
        // Levels past 5 add 1 to the value and 20 to the price. Level 5 itself still belongs to
        // the first segment.
        power.Overrides = {{5, 1, 20}};
        game::PlayerUpgradeValueData mana;
        mana.CharacteristicID = kMana;
        // No MaxLevel is set here, and the level can then rise without a limit.
        mana.ResourceType = kCrystal;
        mana.DefaultValueByLevel = 1;
        mana.DefaultCostByLevel = 3;
        // The multipliers change what a level gives and costs: level 10 gives 10 x 1 x 0.5 = 5 and
        // costs 10 x 3 x 2 = 60 before the extra price.
        mana.CustomMultiplier = true;
        mana.CostMultiplier = 2;
        mana.BoostMultiplier = 0.5f;
        data->CharacteristicsData = {health, power, mana};
        game::EntitiesDataManager::AddManagerData(engine::Poly<game::IEManagerData>(std::move(data)));
    }
    void TearDown() override {
        UpgradesManager::ResetForTests();
        UpgradesManager::OnUpgrade.Clear();
        BaseTest::TearDown();
    }
};

TEST_F(UpgradesTest, ValuesAddUpOverSegmentsWhilePricesAreThoseOfTheLevelAlone) {
    const game::PlayerUpgradeManageData& data = UpgradesManager::Values().data;
    // Power at 7 takes five levels at 2 and two at 1, so 12, for 5 x 10 + 2 x 20 = 90. At 15 its
    // last segment stops at the limit of 10, giving 15 for 150, while the extra price still goes
    // by level 15. Health has no segments and is not held at its limit of 5: level 20 costs 20 x
    // 40 = 800.
    const struct {
        int id, level;
        float value;
        game::CostData price;
    } cases[] = {
        {kPower, 7, 12, game::CostData({{kGold, 90}})},
        {kPower, 4, 8, game::CostData({{kGold, 40}})},
        {kPower, 5, 10, game::CostData({{kGold, 50}, {kCrystal, 2}})},
        {kPower, 15, 15, game::CostData({{kGold, 150}, {kCrystal, 5}})},
        {kHealth, 20, 20, game::CostData({{kGold, 800}, {kGem, 2}})},
        {kHealth, 25, 25, game::CostData({{kGold, 1000}, {kGem, 4}})},
        {kHealth, 7, 7, game::CostData({{kGold, 280}})},
        // The extra price is in the main resource: one entry, the amounts summed.
        {kMana, 10, 5, game::CostData({{kCrystal, 60 + 4}})},
    };
    for (const auto& c : cases) {
        const auto [value, price] = data.GetData(c.id, c.level);
        EXPECT_FLOAT_EQ(value, c.value) << c.id << " at " << c.level;
        EXPECT_EQ(price, c.price) << c.id << " at " << c.level;
    }
    // An id without an upgrade gives a value of 0 and no price at all, which is not the same as an
    // empty price.
    const auto [none, noPrice] = data.GetData(99, 3);
    EXPECT_EQ(none, 0);
    EXPECT_FALSE(noPrice.has_value());
}

TEST_F(UpgradesTest, LevelsGrowByOneToTheLimitAndEachRaiseIsAnnounced) {
    std::vector<int> raised;
    UpgradesManager::OnUpgrade.Add({Listeners(), [&raised](int id) { raised.push_back(id); }});
    EXPECT_EQ(UpgradesManager::GetLevel(kHealth), 0);
    EXPECT_EQ(UpgradesManager::GetCost(kHealth), game::CostData({{kGold, 40}})) << "the price of level 1";
    // Seven calls against a limit of 5: the last two must change nothing and announce nothing. No
    // gold is added in this test, so this call raises the level without asking for the price.
    for (int k = 0; k < 7; ++k) UpgradesManager::UpgradeToNextLevel(kHealth);
    EXPECT_EQ(UpgradesManager::GetLevel(kHealth), 5);
    EXPECT_FALSE(UpgradesManager::CanUpgradeToNextLevel(kHealth));
    EXPECT_EQ(raised, std::vector<int>(5, kHealth)) << "nothing past the limit";
    for (int k = 0; k < 40; ++k) UpgradesManager::UpgradeToNextLevel(kMana);
    EXPECT_TRUE(UpgradesManager::CanUpgradeToNextLevel(kMana)) << "no limit";
    // Forty levels at 1 x 0.5 each.
    EXPECT_FLOAT_EQ(UpgradesManager::GetCurrentValue(kMana), 20);
}

// Every level is one flat boost under one source, replaced as a whole; the hero made anew by travel gets them too.
TEST_F(UpgradesTest, TheHeroCarriesEveryBoughtLevelUnderOneSource) {
    // Characteristics are added before the upgrades that write to them, and one frame lets the
    // component start. The returned pointer is good until that hero is destroyed.
    auto makeHero = [] {
        engine::Object& hero = engine::Object::Create("Player");
        game::Characteristics& stats = hero.Add<game::Characteristics>();
        hero.Add<game::PlayerUpgrades>();
        test::Frames(1);
        return &stats;
    };
    game::Characteristics* stats = makeHero();
    // Read before anything is bought, so the checks do not depend on the hero's own starting
    // health.
    const float base = stats->GetCharacteristic(kHealth);
    UpgradesManager::UpgradeToNextLevel(kHealth);
    UpgradesManager::UpgradeToNextLevel(kHealth);
    UpgradesManager::UpgradeToNextLevel(kPower);
    EXPECT_FLOAT_EQ(stats->GetCharacteristic(kHealth), base + 2);
    EXPECT_FLOAT_EQ(stats->GetCharacteristic(kPower), 2);
    EXPECT_TRUE(stats->IsContainsBoost(game::PlayerUpgrades::SOURCE_ID));

    SaveAndRestart();
    engine::Object::DestroyImmediate(stats->GetObject());
    // Forgets the levels in memory after the old hero is gone, so the new one can only get them
    // from the save.
    UpgradesManager::ResetForTests();
    stats = makeHero();
    EXPECT_FLOAT_EQ(stats->GetCharacteristic(kHealth), base + 2);
    UpgradesManager::UpgradeToNextLevel(kHealth);
    // The boost of 2 is replaced by one of 3. Adding a new boost beside the old one would give
    // base + 5.
    EXPECT_FLOAT_EQ(stats->GetCharacteristic(kHealth), base + 3);
}

TEST_F(UpgradesTest, ADamagedRecordLoadsAsLevelZeroAndTheRestOfTheSaveStays) {
    game::SaveLoadDataManager::Save("Unrelated", "kept");
    // A negative level for health, a list that is cut off, and valid JSON that is text and not a
    // record. Each one loads as level 0.
    for (const char* text : {"{\"Upgrades\":[{\"Key\":1,\"Value\":-4}]}", "[1,2", "\"text\""}) {
        game::SaveLoadDataManager::Save("UpgradeSave", text);
        UpgradesManager::ResetForTests();
        EXPECT_EQ(UpgradesManager::GetLevel(kHealth), 0) << text;
    }
    EXPECT_EQ(game::SaveLoadDataManager::Load("Unrelated"), "kept");
}

// Looks at the content present when it is called, so the files have to be written before.
std::vector<std::string> UpgradeContentErrors() { return test::Texts(test::RunContentCheck("PlayerUpgrades")); }

TEST(PlayerUpgradesAuthored, TheGamesUpgradesPassTheirChecks) {
    EXPECT_EQ(UpgradeContentErrors(), std::vector<std::string>{});
}

class PlayerUpgradesContent : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        core::FreshContentFolder();
    }
};

TEST_F(PlayerUpgradesContent, TiersAndOverridesOutOfOrderAreReportedWhereWritten) {
    core::WriteContent("Data/Entities/Characteristic/Upgrades.yaml", R"(
- ManagerData:
    type: PlayerUpgradeManageData
    additionalResourceData:
      EveryLevelPeriodCostAdditional: 5
      NeedResourceOnlevel: [[10, 18], [5, 1002]]
    CharacteristicsData:
      - CharacteristicID: 3
        ResourceType: 25
        Overrides: [{FromLevel: 8}, {FromLevel: 4}]
      - {CharacteristicID: 1, ResourceType: 0}
)");
    const std::vector<std::string> errors = UpgradeContentErrors();
    // Ties the position and the wording to one error, so two unrelated errors cannot satisfy a
    // check together.
    auto names = [&](std::string_view line, std::string_view what) {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& error) {
            return error.find(line) != std::string::npos && error.find(what) != std::string::npos;
        });
    };
    EXPECT_TRUE(names("Upgrades.yaml:6", "ascending")) << ::testing::PrintToString(errors);
    EXPECT_TRUE(names("Upgrades.yaml:10", "ascending"));
    EXPECT_TRUE(names("Upgrades.yaml:11", "main price"));
    // An exact count, so that a mistake reported twice or a complaint about the valid fields also
    // fails.
    EXPECT_EQ(errors.size(), 3u) << ::testing::PrintToString(errors);
}

} // namespace
