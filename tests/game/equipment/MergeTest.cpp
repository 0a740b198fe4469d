/*
 * Tests how equipment merges: three chosen copies become one item, a weapon can be swapped for its
 * next step, and the merge window sizes itself to the bag. The fixture defines its own gear,
 * starts the inventory and then the merge manager, and links the merge event to the equipment
 * slots. A merge test puts items in the bag with Own, passes their unique ids to Choose, runs the
 * merge and counts the leftovers with Owned. The managers are static, so Reset runs before and
 * after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../base/BaseFixture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/ui/RectTransform.h"
#include "game/base/stock/Stock.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/data/StaticIds.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/equipment/inventory/InventoryEquipmentManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/PlayerCharacteristicsBoost.h"
#include "game/equipment/merge/MergeManager.h"
#include "game/equipment/merge/MergeWindow.h"
#include "game/ui/windows/WindowManager.h"

namespace {

using game::EquipmentType;
using game::InventoryEquipmentManager;
using game::InventoryManager;
using game::MergeManager;
using game::RarityType;

constexpr int kStaff = 189;
constexpr int kWoollenHat = 2;
// 80 and 70 are the scripted first and second results for woollen hats, and one test compares them
// literally in the saved record, so these two ids cannot be renumbered freely.
constexpr int kBrakemanHat = 80;
constexpr int kLampHat = 70;
constexpr int kOtherUncommonHat = 300;
constexpr int kRareHat = 301;
constexpr int kLoneRareHat = 302;
constexpr int kUncommonBoots = 303;
constexpr int kStaffNext = 304;

// A started inventory holding the staff, with hats of every step of one family and a rare hat that goes nowhere.
class MergeTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        Reset();
        Gear(kStaff, EquipmentType::Weapon, RarityType::Common, kStaffNext);
        Gear(kStaffNext, EquipmentType::Weapon, RarityType::Uncommon, 0);
        // The woollen hat names no next step, yet three of them still merge: the merge manager
        // chooses their result, while the uncommon hats below name kRareHat.
        Gear(kWoollenHat, EquipmentType::Head, RarityType::Common, 0);
        Gear(kBrakemanHat, EquipmentType::Head, RarityType::Uncommon, kRareHat);
        Gear(kLampHat, EquipmentType::Head, RarityType::Uncommon, kRareHat);
        Gear(kOtherUncommonHat, EquipmentType::Head, RarityType::Uncommon, kRareHat);
        Gear(kRareHat, EquipmentType::Head, RarityType::Rare, 0);
        // A separate id keeps these unmergeable rares apart from the rares a merge produces, so
        // Owned can count each group.
        Gear(kLoneRareHat, EquipmentType::Head, RarityType::Rare, 0);
        // Uncommon but not headgear: a result picked by rarity alone could land here, and the
        // woollen hat test would catch it.
        Gear(kUncommonBoots, EquipmentType::Boots, RarityType::Uncommon, 0);
        InventoryManager::Initialization();
        MergeManager::Init();
        // This link lets a merge result take over the slot of a worn ingredient. The fixture adds
        // it itself, so a test that clears the event must add it again.
        MergeManager::OnMergedOneItemData.Add(&InventoryEquipmentManager::OnMergedOneItemData);
    }
    void TearDown() override {
        Reset();
        BaseTest::TearDown();
    }
    // Handlers stay subscribed to the static window events until cleared, so they are dropped
    // along with the managers' own state.
    static void Reset() {
        MergeManager::ResetForTests();
        InventoryManager::ResetForTests();
        InventoryEquipmentManager::ResetForTests();
        game::PlayerCharacteristicsBoost::ResetForTests();
        game::WindowManager::OnOpenWindow.Clear();
        game::WindowManager::OnCloseWindow.Clear();
    }
    // A mergesInto of 0 leaves the merge component off altogether instead of storing 0 in it.
    // Gear(80, Head, Uncommon, 301) defines kind, rarity and a merge into 301, while Gear(301,
    // Head, Rare, 0) defines kind and rarity alone. Weapons also get a family, the same one for
    // both staffs.
    static void Gear(int id, EquipmentType kind, RarityType rarity, int mergesInto) {
        game::EquipmentTypeComponent type;
        type.Type = kind;
        game::RarityTypeComponent rare;
        rare.RarityType = rarity;
        if (kind == EquipmentType::Weapon) {
            game::WeaponTypeDataComponent family;
            family.WeaponType = game::WeaponType::Pistol;
            game::MergeDataComponent merge;
            merge.MergeItemId = mergesInto;
            if (mergesInto) return Define(id, game::EntityType::Equipment, type, rare, family, merge);
            return Define(id, game::EntityType::Equipment, type, rare, family);
        }
        if (mergesInto == 0) return Define(id, game::EntityType::Equipment, type, rare);
        game::MergeDataComponent merge;
        merge.MergeItemId = mergesInto;
        Define(id, game::EntityType::Equipment, type, rare, merge);
    }
    // Adds one separate item for each level and returns the unique ids in the same order, so
    // ids[0] belongs to levels[0]. An item added while its slot is empty is put on at once, which
    // the worn item test depends on.
    static std::vector<int> Own(int definitionId, std::vector<int> levels) {
        std::vector<int> ids;
        for (int level : levels) {
            const int uniqueId = InventoryManager::GenerateUniqueItemId();
            InventoryManager::Add(uniqueId, definitionId, level);
            ids.push_back(uniqueId);
        }
        return ids;
    }
    // Order matters: the first id chosen gives the result its level, and the ones after it are
    // refunded.
    static void Choose(const std::vector<int>& ids) {
        for (int id : ids) MergeManager::AddToMerge(id);
    }
    // Counts by definition, since the key of each inventory entry is the unique id and differs
    // between copies.
    static int Owned(int definitionId) {
        int count = 0;
        for (const auto& [uniqueId, item] : InventoryManager::GetInventoryItems()) count += item.Id == definitionId;
        return count;
    }
};

// Each consumed item gives back the gold of its own levels above the first; levels 0 and 1 give nothing.
TEST_F(MergeTest, TheSecondAndThirdItemsRefundTheGoldOfTheirOwnLevels) {
    struct Case {
        std::vector<int> levels;
        int refund;
        int resultLevel;
    };
    // The sums work out per item as 100 gold at level 2, 250 at level 3, 450 at level 4 and 2750
    // at level 8. So {1, 4, 4} refunds 450 + 450 = 900 and keeps level 1, not the highest level;
    // the first item adds nothing to the refund.
    for (const Case& c : std::vector<Case>{
             {{5, 0, 0}, 0, 5}, {{5, 3, 3}, 500, 5}, {{1, 4, 4}, 900, 1}, {{5, 2, 2}, 200, 5}, {{0, 8, 8}, 5500, 0}}) {
        // A fresh stock for each case makes the gold count this case's refund alone and not a
        // running total.
        game::Stock::ResetForTests();
        game::Stock::Initialization();
        Choose(Own(kBrakemanHat, c.levels));
        int made = 0;
        MergeManager::OnMergedOneItemData.Add(
            {Listeners(), [&made](const game::MergedData& merged) { made = merged.NewUniqueId; }});
        MergeManager::MergeOneItem();
        EXPECT_EQ(game::Stock::GetCount(game::StaticIds::Gold), c.refund) << c.levels[0] << c.levels[1];
        EXPECT_EQ(InventoryManager::GetInventoryItemId(made), kRareHat);
        EXPECT_EQ(InventoryManager::GetInventoryItemLevel(made), c.resultLevel);
        EXPECT_EQ(Owned(kBrakemanHat), 0);
        // The handler above refers to made, which ends with this pass of the loop, so it has to go
        // first. Clear also removes the fixture's own handler, which is why that one is added
        // back.
        MergeManager::OnMergedOneItemData.Clear();
        MergeManager::OnMergedOneItemData.Add(&InventoryEquipmentManager::OnMergedOneItemData);
    }
}

TEST_F(MergeTest, TheWoollenHatMergesIntoTheBrakemansThenTheLampHatThenAnyUncommonHat) {
    Choose(Own(kWoollenHat, {0, 0, 0}));
    MergeManager::MergeOneItem();
    Choose(Own(kWoollenHat, {0, 0, 0}));
    MergeManager::MergeOneItem();
    Choose(Own(kWoollenHat, {0, 0, 0}));
    MergeManager::MergeOneItem();
    EXPECT_EQ(Owned(kBrakemanHat), 1);
    EXPECT_EQ(Owned(kLampHat), 1);
    // With 80 and 70 held at one each, a total of three leaves one hat of id 300.
    EXPECT_EQ(Owned(kBrakemanHat) + Owned(kLampHat) + Owned(kOtherUncommonHat), 3) << "the third is an uncommon hat";
    EXPECT_EQ(Owned(kUncommonBoots), 0) << "never another kind";
    MergeManager::Save();
    // Three merges have run, but only the two scripted results are recorded.
    EXPECT_EQ(game::SaveLoadDataManager::Load("Merge"), R"({"MergeItems":[80,70]})");
}

TEST_F(MergeTest, AMergeThatConsumesTheWornItemLeavesTheResultWorn) {
    const std::vector<int> hats = Own(kWoollenHat, {0, 0, 0});
    ASSERT_TRUE(InventoryEquipmentManager::IsEquipedItem(hats[0])) << "the first hat went to the empty slot";
    bool consumedStillOwned = false;
    // The lookup happens while the event is being raised, so it passes only if the ingredients are
    // removed after the listeners have run.
    MergeManager::OnMergedOneItemData.Add({Listeners(), [&](const game::MergedData& merged) {
                                               consumedStillOwned = InventoryManager::GetInventoryItemId(
                                                                        merged.MergedUniqueId.front()) == kWoollenHat;
                                           }});
    // The worn hat goes in last, so the slot has to follow an ingredient other than the one that
    // sets the level.
    Choose({hats[2], hats[1], hats[0]});
    MergeManager::MergeOneItem();
    EXPECT_TRUE(consumedStillOwned);
    const int worn = InventoryEquipmentManager::GetEquipmentByType(EquipmentType::Head);
    EXPECT_EQ(InventoryManager::GetInventoryItemId(worn), kBrakemanHat);
    EXPECT_TRUE(MergeManager::CurrentChoice().empty());
}

TEST_F(MergeTest, MergeAllMakesEveryTripleAndLeavesTheRest) {
    // Seven is two triples and one over: six hats become two rares and one stays.
    Own(kBrakemanHat, {0, 0, 0, 0, 0, 0, 0});
    Own(kLoneRareHat, {0, 0, 0});
    EXPECT_TRUE(MergeManager::CanMergeAll());
    MergeManager::MergeAll();
    EXPECT_EQ(Owned(kRareHat), 2);
    EXPECT_EQ(Owned(kBrakemanHat), 1);
    EXPECT_EQ(Owned(kLoneRareHat), 3) << "a rare item with nowhere to go is never merged";
    EXPECT_FALSE(MergeManager::CanMergeAll());
}

TEST_F(MergeTest, TheChoiceHoldsThreeAndEmptiesWithTheWindow) {
    const std::vector<int> hats = Own(kBrakemanHat, {0, 0, 0, 0});
    int resets = 0;
    MergeManager::OnResetMerge.Add({Listeners(), [&resets] { ++resets; }});
    // Four are offered, and the fourth is turned away.
    Choose(hats);
    EXPECT_EQ(MergeManager::CurrentChoice().size(), 3u);
    EXPECT_TRUE(MergeManager::CanMerge());
    MergeManager::RemoveFromMerge(hats[0]);
    EXPECT_FALSE(MergeManager::CanMerge());
    // Two items are still chosen here; the reset event is raised once, when the last one leaves.
    EXPECT_EQ(resets, 0);
    MergeManager::RemoveFromMerge(hats[1]);
    MergeManager::RemoveFromMerge(hats[2]);
    EXPECT_EQ(resets, 1);
    Choose({hats[0], hats[1]});
    // Opening the window empties a choice left over from before.
    game::WindowManager::OnOpenWindow.Raise(game::WindowType::MergeWindow);
    EXPECT_TRUE(MergeManager::CurrentChoice().empty());
    Choose(Own(kLoneRareHat, {0, 0, 0}));
    EXPECT_FALSE(MergeManager::CanMerge());
}

// The well of the bag's items, and the panel round it, shrink to a small bag's rows (three at the least) and grow
// back, never past their laid-out heights, when the bag fills; a large bag scrolls in the full well.
TEST_F(MergeTest, TheWellFitsTheBagsRowsBetweenThreeAndItsFullHeight) {
    engine::Object& window = engine::Templates::Instantiate("Windows/MergeWindow");
    auto* content = window.Find("Panel/List/Grid")->Get<game::MergeEquipmentItemContent>();
    auto* well = window.Find("Panel/List")->Get<engine::RectTransform>();
    auto* panel = window.Find("Panel")->Get<engine::RectTransform>();
    // The laid-out heights must be read before Init, which shrinks both rectangles to the bag.
    const float fullWell = well->sizeDelta.y;
    const float fullPanel = panel->sizeDelta.y;

    Own(kWoollenHat, {0, 0, 0, 0});
    content->Init();
    // The cell height is measured on a real cell, so the bag must hold something and Init must
    // have run.
    const float row = game::MergeEquipmentItemContent::kRowGap +
                      window.Find("Panel/List/Grid")->Children().front()->Get<engine::RectTransform>()->sizeDelta.y;
    const float threeRows = 3 * row + game::MergeEquipmentItemContent::kWellMargin;
    EXPECT_FLOAT_EQ(well->sizeDelta.y, threeRows) << "one row of four takes the room of three";
    EXPECT_FLOAT_EQ(fullPanel - panel->sizeDelta.y, fullWell - threeRows) << "the panel shrinks with the well";

    Own(kWoollenHat, std::vector<int>(16, 0));
    content->UpdateItems();
    EXPECT_FLOAT_EQ(well->sizeDelta.y, 4 * row + game::MergeEquipmentItemContent::kWellMargin) << "twenty in four rows";

    // This brings the hats to eighty, enough to reach the upper limit.
    Own(kWoollenHat, std::vector<int>(60, 0));
    content->UpdateItems();
    EXPECT_FLOAT_EQ(well->sizeDelta.y, fullWell) << "a bag too big for the well scrolls in it";
    EXPECT_FLOAT_EQ(panel->sizeDelta.y, fullPanel);
    engine::Object::Destroy(window);
}

TEST_F(MergeTest, ARarityStepReplacesTheWornWeaponAtItsLevel) {
    const int staff = InventoryEquipmentManager::GetEquipmentByType(EquipmentType::Weapon);
    ASSERT_EQ(InventoryManager::GetInventoryItemId(staff), kStaff);
    // Unlike a merge of three, this takes a single item and the wanted level, and returns the new
    // unique id. The old id then looks up as 0.
    const int next = MergeManager::MergeWeapon(staff, kStaffNext, 4);
    EXPECT_EQ(InventoryManager::GetInventoryItemId(staff), 0);
    EXPECT_EQ(InventoryManager::GetInventoryItemId(next), kStaffNext);
    EXPECT_EQ(InventoryManager::GetInventoryItemLevel(next), 4);
    EXPECT_EQ(InventoryEquipmentManager::GetEquipmentByType(EquipmentType::Weapon), next);
}

TEST_F(MergeTest, ADamagedRecordLoadsAsAbsentAndTheRestIsKept) {
    // SetUp has already run Init, so the manager is reset before the bad record is written and
    // loaded.
    MergeManager::ResetForTests();
    // The record is broken twice over: the closing brace is absent, and the value is a string
    // where a list belongs.
    game::SaveLoadDataManager::Save("Merge", R"({"MergeItems":"eighty")");
    game::SaveLoadDataManager::Save("Other", "kept");
    MergeManager::Init();
    Choose(Own(kWoollenHat, {0, 0, 0}));
    MergeManager::MergeOneItem();
    EXPECT_EQ(Owned(kBrakemanHat), 1) << "the scripted results start again";
    EXPECT_EQ(game::SaveLoadDataManager::Load("Other"), "kept");
}

} // namespace
