/*
 * Exercises the lab from its rules up to its window: benches that run researches, samples and
 * rewards passing through the stock, levels, bought upgrades, notifications, saved records and the
 * checks on authored data. LabTest registers settings and upgrades made in code, and its Reset
 * drops the managers' static state, so their next use builds them again from those settings and
 * the saved record. Its own tests drive the managers directly, LabContent feeds faulty YAML to the
 * content check, and LabWindowTest puts the real window over the same lab.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../base/BaseFixture.h"
#include "../core/CoreFixture.h"
#include "ContentCheck.h"
#include "engine/base/Random.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/base/loot/DropRecords.h"
#include "game/base/loot/DropTypeManagers.h"
#include "game/base/stock/Stock.h"
#include "game/combat/casting/TriggerSpellComponent.h"
#include "game/combat/characteristics/CharacteristicData.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/health/Health.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/data/EditorLists.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/equipment/lab/LabData.h"
#include "game/equipment/lab/LabNotifications.h"
#include "game/equipment/lab/LabOfferItem.h"
#include "game/equipment/lab/LabResearchManager.h"
#include "game/equipment/lab/LabUpgradesManager.h"
#include "game/equipment/lab/LabWindow.h"
#include "game/player/backpack/PlayerBackPack.h"

namespace {

using game::LabResearchManager;
using game::LabResearchSlot;
using game::LabUpgradesManager;
using game::Stock;

constexpr int kGreen = 286;
constexpr int kYellow = 287;
constexpr int kMutagen = 290;
constexpr int kMutagenYellow = 291;
constexpr int kDNA = 294;
constexpr int kSpeedUpgrade = 25880;
constexpr int kSlotUpgrade = 25881;
constexpr int kYellowUpgrade = 25882;
constexpr int kHandsUpgrade = 25883;
constexpr int kFireBottle = 305;
constexpr int kAttackSpeed = 11;

// A lab of three benches, one open, over four levels; its upgrades are made here, one of each kind that acts.
class LabTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        Reset();
        for (int id : {kGreen, kYellow, kMutagen, kMutagenYellow, kDNA}) Define(id, game::EntityType::Resource);
        DefineUpgrade(kSpeedUpgrade, Research(game::LabResearchUpgradeType::ResearchSpeed, 50));
        DefineUpgrade(kSlotUpgrade, Research(game::LabResearchUpgradeType::OpenSlot, 1));
        DefineUpgrade(kYellowUpgrade, Research(game::LabResearchUpgradeType::ResearchSample, kYellow));
        game::LabUpgradeDataComponent hands;
        hands.Type = game::LabUpgradeType::PersonageCharacteristic;
        hands.Characteristics = game::CharacteristicBoostList{};
        hands.Characteristics->Boosts.push_back({kAttackSpeed, 0.25f, 0});
        DefineUpgrade(kHandsUpgrade, hands);
        game::LabUpgradeDataComponent bottle;
        bottle.Type = game::LabUpgradeType::PassiveSpell;
        DefineUpgrade(kFireBottle, bottle);

        auto settings = std::make_unique<game::LabManagerData>();
        settings->LabMainResource = kDNA;
        settings->Samples = {kGreen, kYellow};
        settings->Mutagens = {kMutagen, kMutagenYellow};
        settings->ResearchSlotsCount = 3;
        settings->ResearchSlotsDefaultOpen = 1;
        settings->ReRollTime = 60;
        settings->LabMaxLevel = 3;
        // A row is a level, the experience needed to reach it and its upgrades. The needs are per
        // level and not running totals, so level 2 takes 4 + 10 and level 3 takes 4 + 10 + 20 =
        // 34. kHandsUpgrade stands in two rows and counts for level 0, the first of them.
        settings->Upgrades = {{0, 0, {kHandsUpgrade, kFireBottle}},
                              {1, 4, {kSpeedUpgrade, kSlotUpgrade}},
                              {2, 10, {kYellowUpgrade, kHandsUpgrade}},
                              {3, 20, {}}};
        game::EntitiesDataManager::AddManagerData(engine::Poly<game::IEManagerData>(std::move(settings)));
    }
    void TearDown() override {
        Reset();
        BaseTest::TearDown();
    }
    // Ends with the events other code listens to, so a listener from one test does not hear the
    // next one's lab. Tests also call it midway to make the managers load their state afresh.
    static void Reset() {
        game::LabNotifications::Reset();
        game::LabNotifications::OnChanged.Clear();
        LabResearchManager::Reset();
        LabUpgradesManager::Reset();
        game::DropManagerPrecalculateUpgradeResources::ResetForTests();
        game::WorldManager::OnAfterAllInitialization.Clear();
        LabResearchManager::OnCompleteResearch.Clear();
        LabUpgradesManager::OnUpgradeEvent.Clear();
    }
    // What value means depends on the kind: a percentage for ResearchSpeed, where 50 turns 240 s
    // into 240 / 1.5 = 160 s, and a resource id held as a float for ResearchSample.
    static game::LabUpgradeDataComponent Research(game::LabResearchUpgradeType kind, float value) {
        game::LabUpgradeDataComponent data;
        data.Type = game::LabUpgradeType::LabResearchUpgrade;
        data.LabResearchUpgradeData = game::LabResearchUpgradeData{kind};
        data.Value = value;
        return data;
    }
    static void DefineUpgrade(int id, game::LabUpgradeDataComponent data) {
        Define(id, game::EntityType::LabUpgrade, Price({{kMutagen, 2}}), std::move(data));
    }
    static LabResearchSlot& Slot(int index) { return *LabResearchManager::GetSlot(index); }
    // Adds exactly the price DefineUpgrade sets, so a purchase leaves the stock of kMutagen as it
    // was. The lab's level is no condition here: kSpeedUpgrade belongs to level 1 and is bought in
    // a test whose lab is at level 0.
    static void Buy(int upgradeId) {
        Stock::Add(kMutagen, 2);
        LabUpgradesManager::GetUpgrade(upgradeId)->Upgrade(1);
    }
    /// Seconds of game time, a tick each.
    static void Seconds(int count) { test::Frames(count, 1.0f); }
    static game::Characteristics& SpawnHero() {
        engine::Object& hero = engine::Object::Create("Player");
        hero.Add<game::PlayerBackPack>();
        game::Characteristics& stats = hero.Add<game::Characteristics>();
        hero.Add<game::Health>();
        // One frame passes before the event so that the new hero's components have started; the
        // event is what puts the bought characteristic upgrades on him.
        test::Frames(1);
        game::WorldManager::OnAfterAllInitialization.Raise();
        return stats;
    }
    /// Offers the given research in slot 0, as a reroll would.
    static void Offer(int researchId) {
        // Save returns the slot's live record, so these writes take effect without a reload.
        // SampleCost lists the samples of the research with a count of 0, because it holds what
        // has been put in so far. The time goes through ModifiedResearchTime, so speed upgrades
        // already bought count.
        auto& record = Slot(0).Save();
        record.ResearchId = researchId;
        record.SampleCost = {};
        for (const game::Cost& sample : LabResearchManager::Creator().GetResearch(researchId).Samples.Cost)
            record.SampleCost.Cost.emplace_back(sample.ResourceType, 0);
        record.ResearchTime = LabResearchManager::ModifiedResearchTime(researchId);
    }
};

TEST_F(LabTest, ANewLabOffersOnlyTheOneSampleResearchAndRerollsNeverRepeat) {
    for (int seed = 0; seed < 20; ++seed) {
        // The seed is set before Reset, since the first use of a slot after it draws the research.
        // Twenty seeds with the same result show that chance plays no part in a new lab's first
        // offer.
        engine::Random::Global().Seed(static_cast<std::uint64_t>(seed));
        Reset();
        EXPECT_EQ(Slot(0).ResearchId(), 11) << "seed " << seed;
        EXPECT_FALSE(Slot(1).IsOpen());
        EXPECT_EQ(Slot(1).ResearchId(), 0) << "a closed bench gets no research";
    }
    // With a level, a second sample and one bench: everything but the four-sample researches, never twice in a row.
    LabUpgradesManager::AddExperience(4);
    Buy(kYellowUpgrade);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int before = Slot(0).ResearchId();
        // A reroll starts the cooldown again, so it is wound back to 0 before the next one.
        Slot(0).Save().ReRollTime = 0;
        Slot(0).Reroll();
        EXPECT_NE(Slot(0).ResearchId(), before);
        seen.insert(Slot(0).ResearchId());
    }
    for (int fourSamples : {3, 6, 10, 14}) EXPECT_FALSE(seen.contains(fourSamples)) << fourSamples;
    EXPECT_EQ(seen.size(), 10u);
}

TEST_F(LabTest, SamplesGoInOneByOneAndAResearchRunsOnTicksToItsReward) {
    Offer(2);
    Stock::Add(kGreen, 2);
    EXPECT_FALSE(Slot(0).IsEnoughSamplesForResearch()) << "three green are missing, two in stock";
    EXPECT_TRUE(Slot(0).AddSample());
    EXPECT_TRUE(Slot(0).AddSample());
    EXPECT_EQ(Stock::GetCount(kGreen), 0);
    EXPECT_FALSE(Slot(0).CanAddSample());
    EXPECT_FALSE(Slot(0).AddSample()) << "nothing in stock: nothing changes";
    EXPECT_FALSE(Slot(0).IsResearchReadyToStart());

    // A reroll gives back what was put in and starts the cooldown.
    Slot(0).Reroll();
    EXPECT_EQ(Stock::GetCount(kGreen), 2);
    EXPECT_FLOAT_EQ(Slot(0).ReRollTime(), 60);

    Offer(13);
    Stock::Add(kYellow, 1);
    Stock::Add(kGreen, 1);
    // Research 13 takes one green and one yellow. AddSample moves one unit a call and returns
    // false once nothing more can go in, which ends the loop.
    while (Slot(0).AddSample()) {}
    ASSERT_TRUE(Slot(0).IsResearchReadyToStart());
    Slot(0).StartResearch();
    int completed = 0;
    LabResearchManager::OnCompleteResearch.Add({Listeners(), [&completed](LabResearchSlot&) { ++completed; }});
    // The research lasts about 300 s. After 295 ticks it must still run with at most 6 s left, and
    // 8 more carry it past its end; the margins leave room for a tick either way.
    Seconds(295);
    EXPECT_TRUE(Slot(0).IsResearchNow());
    EXPECT_LE(Slot(0).ResearchTime(), 6);
    EXPECT_EQ(completed, 0);
    Seconds(8);
    EXPECT_TRUE(Slot(0).IsComplete());
    EXPECT_EQ(completed, 1);
    EXPECT_LT(Slot(0).ReRollTime(), 0) << "the cooldown runs on below 0";

    Slot(0).TakeReward();
    // The DNA goes into the stock and is counted as experience too, without being spent. Of the
    // 20, 4 and 10 pay for two levels, which leaves 6 of the 20 that level 3 needs.
    EXPECT_EQ(Stock::GetCount(kDNA), 20);
    EXPECT_EQ(LabUpgradesManager::LabLevel(), 2) << "20 experience: 4 to level 1, 10 to level 2";
    EXPECT_EQ(LabUpgradesManager::LabExperience(), (std::pair<int, int>{6, 20}));
    EXPECT_FALSE(Slot(0).IsComplete());
    EXPECT_NE(Slot(0).ResearchId(), 0) << "a new research is offered at once";
    Slot(0).TakeReward();
    EXPECT_EQ(Stock::GetCount(kDNA), 20) << "a reward is taken once";
}

TEST_F(LabTest, ExperienceClimbsTheLevelTableAndPastItsEnd) {
    const struct {
        int start;
        int add;
        int level;
        int experience;
        bool rose;
    } cases[] = {
        {0, 34, 3, 0, true}, // the sum of the needs reaches the last authored level exactly
        {0, 3, 0, 3, false},
        {0, 847, 4, 13, true}, // past LabMaxLevel each level needs 800
        {0, 0, 0, 0, false},
    };
    // AddExperience returns whether the level rose. 847 works out as 34 for levels 1 to 3, 800 for
    // level 4 and 13 left over, so one call can climb several levels.
    for (const auto& c : cases) {
        Reset();
        LabUpgradesManager::AddExperience(c.start);
        EXPECT_EQ(LabUpgradesManager::AddExperience(c.add), c.rose) << c.add;
        EXPECT_EQ(LabUpgradesManager::LabLevel(), c.level) << c.add;
        EXPECT_EQ(LabUpgradesManager::LabExperience().first, c.experience) << c.add;
    }
    EXPECT_EQ(LabUpgradesManager::LabExperience().second, 4);
    EXPECT_EQ(LabUpgradesManager::GetUpgrades(2)->size(), 1u) << "an id listed twice belongs to its first level";
}

TEST_F(LabTest, ResearchUpgradesOpenBenchesSpeedUpAndWidenTheDrops) {
    Offer(11);
    // Bought after the offer was made, so the check shows that a speed upgrade also shortens a
    // research that is on the bench but not yet started.
    Buy(kSpeedUpgrade);
    EXPECT_FLOAT_EQ(Slot(0).ResearchTime(), 160) << "240 s at half again the speed";
    Buy(kSlotUpgrade);
    EXPECT_TRUE(Slot(1).IsOpen());
    EXPECT_NE(Slot(1).ResearchId(), 0);
    EXPECT_FALSE(Slot(2).IsOpen());

    // A unit that always drops, listing only the yellow sample: it drops nothing until the lab looks for it.
    game::DropLootSlotTypeComponent slot;
    slot.DropSlotType = game::DropSlotType::PrecalculateUpgradeResources;
    game::DropDataComponent sample;
    sample.Ids = {kYellow};
    Define(308, game::EntityType::DropLoot, slot, sample);
    game::DropLootSlotDataComponent drops;
    drops.DropLootDatas = {{308}};
    Define(6000, game::EntityType::Enemy, drops);
    // The same call is made before and after the upgrade, so loot computed once and kept unchanged
    // would fail the second check.
    EXPECT_TRUE(game::DropManagerPrecalculateUpgradeResources::GetCalculatedLoot(6000, 8, 1, 1)->Empty());
    Buy(kYellowUpgrade);
    EXPECT_EQ(game::DropManagerPrecalculateUpgradeResources::GetCalculatedLoot(6000, 8, 1, 1)->Find(kYellow)[0], 1);
}

TEST_F(LabTest, CharacteristicUpgradesActOnEveryNewHeroAndTheFireBottleWaitsForItsUpgrade) {
    game::Characteristics& hero = SpawnHero();
    const float base = hero.GetCharacteristic(kAttackSpeed);
    Buy(kHandsUpgrade);
    const std::string source = "LabUpgradeCharacteristicsApplier_" + std::to_string(kHandsUpgrade);
    EXPECT_TRUE(hero.IsContainsBoost(source));
    EXPECT_FLOAT_EQ(hero.GetCharacteristic(kAttackSpeed), base + 0.25f);

    // World travel: the old hero goes, a new one comes, and the next initialisation dresses him.
    engine::Object::DestroyImmediate(hero.GetObject());
    test::Frames(1);
    game::Characteristics& reborn = SpawnHero();
    EXPECT_FLOAT_EQ(reborn.GetCharacteristic(kAttackSpeed), base + 0.25f);
    // Raised a second time for the same hero, so a boost that piled up would show as another 0.25.
    game::WorldManager::OnAfterAllInitialization.Raise();
    EXPECT_FLOAT_EQ(reborn.GetCharacteristic(kAttackSpeed), base + 0.25f) << "once, however often it is applied";

    // 7 is a value the call has to overwrite. The results are 0 for an upgrade that exists but is
    // not bought, its level once it is, and -1 for an id that no upgrade has, which must stay
    // distinct from 0.
    int level = 7;
    game::TriggerSpellComponent::LabUpgradeLevel(level, kFireBottle);
    EXPECT_EQ(level, 0);
    Buy(kFireBottle);
    game::TriggerSpellComponent::LabUpgradeLevel(level, kFireBottle);
    EXPECT_EQ(level, 1);
    game::TriggerSpellComponent::LabUpgradeLevel(level, 9999);
    EXPECT_EQ(level, -1) << "no such upgrade blocks nothing";
}

// The flags are evaluated a second after the last of a burst of stock changes, and only what the lab's level
// reaches counts for an upgrade.
TEST_F(LabTest, NotificationsWaitForTheEndOfABurstAndHeedTheLabsLevel) {
    game::LabNotifications::Initialization();
    // Lets any evaluation that follows Initialization pass, so the counter added below starts with
    // nothing pending.
    Seconds(2);
    int evaluations = 0;
    game::LabNotifications::OnChanged.Add({Listeners(), [&evaluations] { ++evaluations; }});
    EXPECT_FALSE(game::LabNotifications::CanResearch());
    // Ten changes 0.05 s apart span half a second. Each one restarts the one second wait, so
    // nothing is evaluated until the quiet time after the loop.
    for (int i = 0; i < 10; ++i) {
        Stock::Add(kGreen, 1);
        test::Frames(1, 0.05f);
    }
    EXPECT_EQ(evaluations, 0);
    Seconds(2);
    EXPECT_EQ(evaluations, 1);
    EXPECT_TRUE(game::LabNotifications::CanResearch());

    // Level 1's upgrades are affordable but out of reach until the lab gets there.
    Stock::Add(kMutagen, 2);
    Seconds(2);
    EXPECT_TRUE(game::LabNotifications::CanUpgrade()) << "level 0 has the quick hands for two";
    LabUpgradesManager::GetUpgrade(kHandsUpgrade)->Upgrade(1);
    // The level is set directly, which counts the bottle as bought without spending mutagen. With
    // the hands bought above, level 0 has nothing left to sell, so the two mutagen added next
    // could pay for level 1's upgrades alone.
    LabUpgradesManager::GetUpgrade(kFireBottle)->Level = 1;
    Stock::Add(kMutagen, 2);
    Seconds(2);
    EXPECT_FALSE(game::LabNotifications::CanUpgrade()) << "level 0 is bought out; level 1 is not reached";
    LabUpgradesManager::AddExperience(4);
    // The flags are evaluated after stock changes, so one more mutagen brings the evaluation that
    // sees the new level.
    Stock::Add(kMutagen, 1);
    Seconds(2);
    EXPECT_TRUE(game::LabNotifications::CanUpgrade());
}

TEST_F(LabTest, ARunningResearchKeepsItsSecondsAcrossARestartAndADamagedRecordIsDropped) {
    Offer(11);
    Stock::Add(kGreen, 1);
    Slot(0).AddSample();
    Slot(0).StartResearch();
    Seconds(40);
    const float left = Slot(0).ResearchTime();
    EXPECT_LT(left, 240);
    Buy(kHandsUpgrade);
    LabUpgradesManager::AddExperience(5);
    SaveAndRestart();
    // Drops the lab's static state, so the checks below read what was saved and not what is still
    // in memory.
    Reset();
    EXPECT_TRUE(Slot(0).IsResearchNow());
    EXPECT_FLOAT_EQ(Slot(0).ResearchTime(), left) << "nothing passes while the game is closed";
    EXPECT_EQ(LabUpgradesManager::GetUpgrade(kHandsUpgrade)->Level, 1);
    EXPECT_EQ(LabUpgradesManager::LabLevel(), 1);

    // A slot naming a research that does not exist: the research record goes, the lab's level stays.
    game::SaveLoadDataManager::Save(LabResearchManager::SAVE_KEY,
                                    R"({"Slots":[{"Key":0,"Value":{"IsOpen":true,"ResearchId":77}}]})");
    // A second key shows that dropping the bad research record touches nothing else. Everything is
    // then written out and both the save manager and the lab are reset, so the next use of a slot
    // has to load that record.
    game::SaveLoadDataManager::Save("Unrelated", "kept");
    game::SaveLoadDataManager::SaveAll(true);
    game::SaveLoadDataManager::Reset();
    Reset();
    EXPECT_NE(Slot(0).ResearchId(), 77);
    EXPECT_NE(Slot(0).ResearchId(), 0);
    EXPECT_FALSE(Slot(0).IsResearchNow());
    EXPECT_EQ(LabUpgradesManager::LabLevel(), 1);
    EXPECT_EQ(game::SaveLoadDataManager::Load("Unrelated"), "kept");
}

} // namespace

namespace {

std::vector<std::string> LabContentErrors() { return test::Texts(test::RunContentCheck("Lab")); }

// Both texts must stand in the same error, which ties a message to the file and line it is
// reported for.
bool Names(const std::vector<std::string>& errors, std::string_view where, std::string_view what) {
    return std::any_of(errors.begin(), errors.end(), [&](const std::string& error) {
        return error.find(where) != std::string::npos && error.find(what) != std::string::npos;
    });
}

class LabContent : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        core::FreshContentFolder();
        // 286 is defined and 287 is not, which gives the sample list in the test below one of its
        // faults.
        core::WriteContent("Data/Entities/Resource/Lab.yaml", R"(
- {Id: 286, Type: Resource, ItemNameShort: LabGreen}
- {Id: 290, Type: Resource, ItemNameShort: MutagenGreen}
- {Id: 291, Type: Resource, ItemNameShort: MutagenYellow}
)");
    }
};

// The authored lab is sound; a broken one is reported where it is written, every fault at once.
TEST_F(LabContent, ChecksNameTheLineOfEveryFault) {
    core::WriteContent("Data/Entities/LabUpgrade/Upgrades.yaml", R"(
- Id: 25880
  Type: LabUpgrade
  ItemNameShort: Free
  Components:
    - {type: LabUpgradeDataComponent, Type: PersonageCharacteristic}
- Id: 25881
  Type: LabUpgrade
  ItemNameShort: Priced
  Components:
    - type: CostList
      Cost: {Cost: [{ResourceType: 290, Count: 0}]}
    - {type: LabUpgradeDataComponent, Type: LabResearchUpgrade}
)");
    // With three levels, 0 to 2, a LabMaxLevel of 3 is too high. Level 0 needs 5 instead of 0, and
    // level 2 needs 10, no more than level 1. Level 2 also lists an upgrade that is not defined,
    // and LabMainResource names an upgrade.
    core::WriteContent("Data/Entities/LabUpgrade/LabManager.yaml", R"(
- ManagerData:
    type: LabManagerData
    Samples: [286, 287]
    Mutagens: [290, 291]
    ResearchSlotsCount: 2
    ResearchSlotsDefaultOpen: 1
    LabMaxLevel: 3
    Upgrades:
      - {Level: 0, NeedExperience: 5, Upgrades: [25880]}
      - {Level: 1, NeedExperience: 10, Upgrades: [25881]}
      - {Level: 2, NeedExperience: 10, Upgrades: [25999]}
    LabMainResource: 25880
)");
    const std::vector<std::string> errors = LabContentErrors();
    EXPECT_TRUE(Names(errors, "Upgrades.yaml:2", "with a price")) << "no CostList at all";
    EXPECT_TRUE(Names(errors, "Upgrades.yaml:12", "count above 0"));
    EXPECT_TRUE(Names(errors, "LabManager.yaml:4", "287")) << "a sample the researches name is not a resource";
    EXPECT_TRUE(Names(errors, "LabManager.yaml:8", "LabMaxLevel below"));
    EXPECT_TRUE(Names(errors, "LabManager.yaml:10", "first lab level to need 0"));
    EXPECT_TRUE(Names(errors, "LabManager.yaml:12", "more than the one before"));
    EXPECT_TRUE(Names(errors, "LabManager.yaml:12", "25999"));
    EXPECT_TRUE(Names(errors, "LabManager.yaml:13", "LabMainResource to name a resource"))
        << "an upgrade cannot be counted as experience";
    // One error for each check above, so a fault reported twice or an unexpected one fails here.
    EXPECT_EQ(errors.size(), 8u);

    // A label is the level, the short name and the id, after an empty choice for 0. The undefined
    // 25999 gets no entry, and the list is built even though the data has faults.
    EXPECT_EQ(game::EasyAminDataHelper::GetAllLabUpgrades(),
              (game::ValueList{{"", 0}, {"[0]Free[25880]", 25880}, {"[1]Priced[25881]", 25881}}));
}

// Uses no fixture, because LabContent would put a fresh content folder in place of the game's own
// data.
TEST(LabAuthored, TheGamesLabPassesItsChecks) { EXPECT_EQ(LabContentErrors(), std::vector<std::string>{}); }

} // namespace

namespace {

// The lab window as the game builds it, over the fixture's lab.
class LabWindowTest : public LabTest {
protected:
    game::LabOfferItem& FirstCard() {
        // The window needs a canvas above it and gets one frame before it is initialised. The
        // returned card belongs to the scene, so the reference is good only while the window
        // exists. Card1 serves slot 0.
        engine::Object& canvas = engine::Object::Create("Interface");
        canvas.Add<engine::RectTransform>();
        canvas.Add<engine::Canvas>();
        engine::Object& window = engine::Templates::Instantiate("Windows/LabWindow", &canvas);
        test::Frames(1);
        auto* lab = window.Get<game::LabWindow>();
        lab->Initialization(game::WindowType::LabWindow);
        return *window.Find("Panel/Offers/Card1")->Get<game::LabOfferItem>();
    }
};

// A won double reward is granted twice, DNA counted twice as experience, and the card comes back for the next
// research once its icons have flown, twice.
TEST_F(LabWindowTest, AWonBonusGrantsTheRewardAgainAndTheCardComesBack) {
    game::LabOfferItem& card = FirstCard();
    Offer(13);
    Stock::Add(kGreen, 1);
    Stock::Add(kYellow, 1);
    card.OnPullButtonClick();
    card.OnPullButtonClick();
    ASSERT_TRUE(Slot(0).IsResearchNow()) << "the tap that puts the last sample in starts the research";
    // Research 13 would run for about 300 s; after this tap it is complete within 2.
    card.OnSpeedUpButton();
    Seconds(2);
    ASSERT_TRUE(Slot(0).IsComplete());

    // A chance of 1 makes the bonus certain, so the doubled reward does not hang on a random draw.
    LabUpgradesManager::GetUpgradeApplier<game::LabUpgradeResearchApplier>(game::LabUpgradeType::LabResearchUpgrade)
        ->DoubleMutagensChance = 1;
    card.OnTakeRewardButtonClick();
    EXPECT_TRUE(card.IsTakeRewardNow());
    EXPECT_EQ(Stock::GetCount(kDNA), 40);
    EXPECT_EQ(LabUpgradesManager::LabLevel(), 3) << "40 experience: 4, 10 and 20 to level 3";
    card.OnTakeRewardButtonClick();
    EXPECT_EQ(Stock::GetCount(kDNA), 40) << "a second tap while the icons fly takes nothing";
    // Long enough for the icons of both rewards to land; until then the card stays in its reward
    // state and offers nothing new.
    Seconds(12);
    EXPECT_FALSE(card.IsTakeRewardNow());
    EXPECT_FALSE(Slot(0).IsComplete());
    EXPECT_NE(Slot(0).ResearchId(), 0);
}

} // namespace
