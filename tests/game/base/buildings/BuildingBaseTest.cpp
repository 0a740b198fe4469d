/*
 * Takes a building through construction, saving and upgrades and checks its levels, prices and
 * events. SetUp defines one entity with a build price of 10 wood and three upgrade lines; Make
 * puts a Recording building on it, with or without a site to pay into. SaveLevels can write a
 * record first, which Initialize then reads, so it has to be called before that. Stock pays for
 * upgrades, while quest events and the analytics log show what was announced.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../BaseFixture.h"
#include "game/base/buildings/BuildingBase.h"
#include "game/base/delivery/NeedResources.h"
#include "game/quests/QuestEvent.h"

namespace {

using game::BuildingBase;
using game::BuildingUpgrade;
using game::CostData;

constexpr int kBuilding = 10500;
constexpr int kWood = 7;
constexpr int kGold = 25;
constexpr int kStone = 18;

/// Counts the moments a building goes through.
class Recording final : public BuildingBase {
public:
    int firstBuilds = 0;
    int starts = 0;
    std::vector<int> upgraded;

protected:
    // The base runs first in both overrides, so the building behaves as usual and is merely
    // counted. The counters belong to the object and start at 0 after each rebuild.
    void OnFirstBuild() override {
        BuildingBase::OnFirstBuild();
        ++firstBuilds;
    }
    void StartWork() override {
        BuildingBase::StartWork();
        ++starts;
    }
    // Keeps the index of the line, not the level it reached.
    void OnUpgraded(int index) override { upgraded.push_back(index); }
};

// Builds a line whose value grows by one a level from the default. With a default of 1 and three
// prices the levels hold 2, 3 and 4, with additional values 20, 30 and 40. Level 0 has no entry:
// it stands for the default, and Levels[n] holds the price of going from level n to n + 1.
BuildingUpgrade Line(int main, int additional, int defaultValue, std::vector<std::pair<int, int>> prices) {
    BuildingUpgrade line;
    line.MainCostResourceId = main;
    line.AdditionalCostResourceId = additional;
    line.DefaultValue = defaultValue;
    int value = defaultValue;
    for (auto [soft, extra] : prices) {
        game::WorkerBuildingUpgradeLevelData level;
        level.SoftCost = soft;
        level.AdditionalCost = extra;
        level.Value = ++value;
        level.AdditionalValue = value * 10;
        line.Levels.push_back(level);
    }
    return line;
}

class BuildingBaseTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        game::BuildingUpgradeComponent upgrades;
        upgrades.Upgrades = {Line(kWood, kGold, 1, {{5, 2}, {10, 4}, {20, 8}}), Line(kWood, kStone, 10, {{3, 1}}),
                             Line(kStone, 0, 0, {{1, 0}})};
        Define(kBuilding, game::EntityType::Building, Price({{kWood, 10}}), std::move(upgrades));
        sentBefore = engine::AnalyticsPort::Sent().size();
    }
    Recording& Make(bool withSite) {
        engine::Object& object = engine::Object::Create("Camp");
        object.Add<game::IDComponent>().ID = kBuilding;
        // With a site the building waits for its price; without one the same price is not asked
        // for.
        if (withSite) object.Add<game::NeedResources>();
        Recording& building = object.Add<Recording>();
        building.unitId = 4;
        return building;
    }
    static void SaveLevels(engine::OrderedMap<int, int> levels) {
        game::BuildingSave record;
        record.Level = 1;
        record.Upgrades = std::move(levels);
        // The 4 in the key is the unitId given in Make; the two must change together or the record
        // is not found.
        game::SaveLoadDataManager::SaveValue(std::pair<std::string, std::string>{"", "4_BuildingSave_"}, record);
    }
    /// Whether this test has sent an event of that name: the log holds the whole run's.
    bool Sent(std::string_view prefix) const {
        const auto& sent = engine::AnalyticsPort::Sent();
        return std::any_of(sent.begin() + static_cast<std::ptrdiff_t>(sentBefore), sent.end(),
                           [&](const auto& record) { return record.name.starts_with(prefix); });
    }
    std::size_t sentBefore = 0;
};

TEST_F(BuildingBaseTest, WithoutASiteTheBuildingWorksAtOnceWithoutAFirstBuild) {
    Recording& building = Make(false);
    building.Initialize();
    EXPECT_EQ(building.Level(), 1);
    EXPECT_TRUE(building.IsWork());
    EXPECT_EQ(building.starts, 1);
    EXPECT_EQ(building.firstBuilds, 0);
    EXPECT_FALSE(Sent("create_building"));
    // Each resource is listed once, in order of first use, and the 0 of the third line is left
    // out.
    EXPECT_EQ(building.ResourcesIdsForUpgrade(), (std::vector<int>{kWood, kGold, kStone}));
}

TEST_F(BuildingBaseTest, AHalfPaidBuildingIsFinishedAfterARestartAndIsBuiltOnce) {
    game::Stock::Add(kWood, 20);
    Recording* building = &Make(true);
    building->Initialize();
    ASSERT_FALSE(building->IsWork());
    // Four of the ten wood are paid, so the rebuilt site must ask for the other six.
    building->Site()->AddResource(kWood, 4);
    SaveAndRestart();
    engine::Object::DestroyImmediate(building->GetObject());

    building = &Make(true);
    building->Initialize();
    EXPECT_EQ(building->Site()->GetLeftResources(), CostData({{kWood, 6}}));
    building->Site()->AddResource(kWood, 6);
    EXPECT_EQ(building->Level(), 1);
    EXPECT_EQ(building->firstBuilds, 1);
    EXPECT_EQ(building->starts, 1);
    EXPECT_TRUE(Sent("create_building:Thing10500"));
    // Gone at once, before any save could run: the level was written when it was built.
    game::SaveLoadDataManager::SaveAll(true);
    game::SaveLoadDataManager::Reset();
    engine::Object::DestroyImmediate(building->GetObject());

    building = &Make(true);
    building->Initialize();
    EXPECT_EQ(building->starts, 1);
    EXPECT_EQ(building->firstBuilds, 0) << "a built building is loaded, not built again";
}

struct LevelCase {
    const char* name;
    int saved;
    int level;
    int value;
    bool canUpgrade;
    bool hasCost;
};

// The saved number is brought into the range 0 to 3 before use: -2 reads as level 0 with the
// default value 1, and 9 as level 3 with value 4. At level 3 there is no next entry, hence no
// price and no upgrade.
TEST_F(BuildingBaseTest, SavedLevelsAreReadWithinTheLineAndOnlyANextLevelHasAPrice) {
    const LevelCase cases[] = {
        {"negative reads as 0", -2, 0, 1, true, true},
        {"in the middle", 2, 2, 3, true, true},
        {"at the last level", 3, 3, 4, false, false},
        {"above the last level", 9, 3, 4, false, false},
    };
    // More than the dearest step of 20 wood and 8 gold, so CanUpgrade turns on the level and not
    // on the stock.
    game::Stock::Add(kWood, 100);
    game::Stock::Add(kGold, 100);
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        SaveLevels({{0, c.saved}});
        Recording& building = Make(false);
        building.Initialize();
        const auto now = building.GetUpgradeLevelAndValue(0);
        EXPECT_EQ(now.level, c.level);
        EXPECT_EQ(now.value, c.value);
        // The default has no additional value, so level 0 answers 0; a reached level gives ten
        // times its value.
        EXPECT_EQ(now.additionalValue, c.level == 0 ? 0 : c.value * 10);
        EXPECT_EQ(building.CanUpgrade(0), c.canUpgrade);
        EXPECT_EQ(building.GetUpgradeCost(0).has_value(), c.hasCost);
        // The next case saves another level under the same key and builds anew, so the old
        // building goes first.
        engine::Object::DestroyImmediate(building.GetObject());
    }
}

TEST_F(BuildingBaseTest, AMissingLineAnswersAsNothing) {
    Recording& building = Make(false);
    building.Initialize();
    // The lines are 0 to 2: one index lies just below, one just above and one far beyond.
    for (int index : {-1, 3, 40}) {
        EXPECT_FALSE(building.IsAvailableUpgrade(index));
        EXPECT_EQ(building.GetUpgradeLevelAndValue(index).value, 0);
        EXPECT_FALSE(building.GetUpgradeCost(index).has_value());
        EXPECT_FALSE(building.TryUpgrade(index));
    }
}

TEST_F(BuildingBaseTest, AnUpgradePaysBothPricesOnceAndAShortStockPaysNothing) {
    std::vector<std::string> quest;
    // The listener holds a reference to the local list while the event is static, which is why the
    // event is cleared at the end of the test.
    game::QuestEvent::OnEvent.Add({Listeners(), [&quest](const game::QuestEventData& e) {
                                       quest.push_back(e.EventName + ":" + std::to_string(e.Count));
                                   }});
    Recording& building = Make(false);
    building.Initialize();
    // Drops whatever Initialize raised, leaving the upgrade's own events to compare.
    quest.clear();
    game::Stock::Add(kWood, 5);
    game::Stock::Add(kGold, 1);
    // The wood suffices and the gold does not, so both must be checked before either is taken.
    EXPECT_FALSE(building.TryUpgrade(0)) << "2 gold are needed";
    EXPECT_EQ(game::Stock::GetCount(kWood), 5);
    game::Stock::Add(kGold, 1);
    EXPECT_EQ(building.GetUpgradeCost(0), CostData({{kWood, 5}, {kGold, 2}}));
    EXPECT_TRUE(building.TryUpgrade(0));
    EXPECT_EQ(game::Stock::GetCount(kWood), 0);
    EXPECT_EQ(game::Stock::GetCount(kGold), 0);
    EXPECT_EQ(building.GetUpgradeLevelAndValue(0).level, 1);
    EXPECT_EQ(building.upgraded, std::vector<int>{0});
    EXPECT_EQ(quest, (std::vector<std::string>{"Upgrade0:1", "UpgradeAny:1"}));
    EXPECT_TRUE(Sent("BuildingUpgrade:Thing10500:0:1"));
    game::QuestEvent::OnEvent.Clear();
}

TEST_F(BuildingBaseTest, QuestsReadTheHighestOfTheFirstThreeLines) {
    // The keys are out of order on purpose: lines are looked up by key, so "Upgrade2" gives 1,
    // where the third entry by position holds 0. "UpgradeAny" gives the highest level, 2, not the
    // sum of 3.
    SaveLevels({{0, 2}, {2, 1}, {1, 0}});
    Recording& building = Make(false);
    building.Initialize();
    EXPECT_EQ(building.GetEventValue("UpgradeAny"), 2);
    EXPECT_EQ(building.GetEventValue("Upgrade2"), 1);
    EXPECT_EQ(building.GetEventValue("BuildingLevel"), 1);
    EXPECT_EQ(building.GetEventValue("Open"), 0);
}

} // namespace
