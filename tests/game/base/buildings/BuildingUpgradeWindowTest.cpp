/*
 * Fills the upgrade window from a building with saved levels and reads the rows back by their
 * object paths. Building defines the lines, saves the levels and then initialises the building;
 * UpdateParams takes it together with the callback for presses. Text and Shown look at what a
 * player would see, so a label under a hidden parent counts as hidden. Rows are numbered from 1 in
 * the paths, while lines and callbacks count from 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "../BaseFixture.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/buildings/BuildingBase.h"
#include "game/base/buildings/BuildingUpgradeWindow.h"

namespace {

using game::BuildingUpgradeWindow;

constexpr int kBuilding = 10800;
constexpr int kWood = 7;
constexpr int kGold = 25;

// Level i costs 100 * i gold and 10 * i wood and has the value 1 + i. The bonus text is set on
// each level, but the flag that makes it count goes to the last one alone, and only when asked
// for.
game::BuildingUpgrade Line(int levels, bool bonusAtLast) {
    game::BuildingUpgrade line;
    line.MainCostResourceId = kGold;
    line.AdditionalCostResourceId = kWood;
    line.Description = "Woodcutters";
    line.DefaultValue = 1;
    for (int i = 1; i <= levels; ++i) {
        game::WorkerBuildingUpgradeLevelData level;
        level.SoftCost = 100 * i;
        level.AdditionalCost = 10 * i;
        level.Value = 1 + i;
        level.AdditionalBonus = bonusAtLast && i == levels;
        level.AdditionalBonusDescription = "Faster axes";
        line.Levels.push_back(level);
    }
    return line;
}

class BuildingUpgradeWindowTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        // The window comes from its template, so the paths used below are those of the template.
        window = engine::Templates::Instantiate("Windows/BuildingUpgradeWindow").Get<BuildingUpgradeWindow>();
        window->Initialization(game::WindowType::BuildingUpgradeWindow);
    }
    game::BuildingBase& Building(std::vector<game::BuildingUpgrade> lines, engine::OrderedMap<int, int> levels) {
        game::BuildingUpgradeComponent upgrades;
        upgrades.Upgrades = std::move(lines);
        Define(kBuilding, game::EntityType::Building, upgrades);
        game::BuildingSave record;
        record.Level = 1;
        record.Upgrades = std::move(levels);
        // Saved before Initialize reads it, under the unitId 1 set below. With no price and no
        // site, the building is at work at once.
        game::SaveLoadDataManager::SaveValue(std::pair<std::string, std::string>{"", "1_BuildingSave_"}, record);
        engine::Object& object = engine::Object::Create("Camp");
        object.Add<game::IDComponent>().ID = kBuilding;
        game::BuildingBase& building = object.Add<game::BuildingBase>();
        building.unitId = 1;
        building.Initialize();
        return building;
    }
    // A missing object and one switched off at any height both give "(hidden)". An object that is
    // found and active must carry a Text.
    std::string Text(const char* path) {
        engine::Object* found = window->GetObject().Find(path);
        return found && found->ActiveInHierarchy() ? found->Get<engine::Text>()->text : "(hidden)";
    }
    // Unlike Text, this needs the path to exist.
    bool Shown(const char* path) { return window->GetObject().Find(path)->ActiveInHierarchy(); }
    BuildingUpgradeWindow* window = nullptr;
};

TEST_F(BuildingUpgradeWindowTest, ARowShowsTheNextLevelWithAShortPriceInRed) {
    game::Stock::Add(kGold, 90);
    game::Stock::Add(kWood, 40);
    // Two upgrades are bought, so the label counts the default as level 1 and shows 3 of 5. Level
    // 2 is worth 3 and level 3 is worth 4. The next step costs 300 gold against a stock of 90,
    // hence red, and 30 wood against 40, hence plain.
    game::BuildingBase& building = Building({Line(4, false)}, {{0, 2}});
    window->UpdateParams(building, {});
    EXPECT_EQ(Text("Panel/Row1/Level"), "Level 3/5");
    EXPECT_EQ(Text("Panel/Row1/Values/From"), "3");
    EXPECT_EQ(Text("Panel/Row1/Values/To"), "4");
    EXPECT_EQ(Text("Panel/Row1/MainCost/Count"), "<color=#FF4E4E>300</color>");
    EXPECT_EQ(Text("Panel/Row1/AdditionalCost/Count"), "30");
    EXPECT_FALSE(Shown("Panel/Row2")) << "rows beyond the building's lines are hidden";
    // One line gives one row step between header and footer, so the background shrinks with the
    // number of rows.
    EXPECT_FLOAT_EQ(window->backGroundImage->sizeDelta.y, BuildingUpgradeWindow::kHeaderHeight +
                                                              BuildingUpgradeWindow::kRowStep +
                                                              BuildingUpgradeWindow::kFooterHeight);
}

TEST_F(BuildingUpgradeWindowTest, TheLastLevelShowsItsValueOrBonusAndADisabledButton) {
    // Both lines stand at their last level. The first has no bonus and shows its value, 1 + 4 = 5;
    // the second is flagged and shows the bonus text in place of its value of 3.
    game::BuildingBase& building = Building({Line(4, false), Line(2, true)}, {{0, 4}, {1, 2}});
    window->UpdateParams(building, {});
    EXPECT_EQ(Text("Panel/Row1/Level"), "Level 5/5");
    EXPECT_EQ(Text("Panel/Row1/MaxLevel/Value"), "5");
    EXPECT_FALSE(Shown("Panel/Row1/MainCost"));
    EXPECT_FALSE(window->GetObject().Find("Panel/Row1/Upgrade")->Get<engine::Button>()->interactable);
    EXPECT_EQ(Text("Panel/Row2/MaxLevel/Value"), "Faster axes");
}

TEST_F(BuildingUpgradeWindowTest, ARowsButtonHandsItsIndexToTheBuilding) {
    game::BuildingBase& building = Building({Line(1, false), Line(1, false)}, {});
    std::vector<int> pressed;
    window->OnUpgradeButtonClick(0);
    EXPECT_TRUE(pressed.empty()) << "a window never filled ignores presses";
    window->UpdateParams(building, {&building, [&pressed](int index) { pressed.push_back(index); }});
    window->GetObject().Find("Panel/Row2/Upgrade")->Get<engine::Button>()->OnClick.Raise();
    EXPECT_EQ(pressed, std::vector<int>{1});
}

} // namespace
