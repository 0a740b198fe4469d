/*
 * Checks how quests find their targets in the scene, how the targets' values combine into a count,
 * and how worn or merged items finish a quest. Targets register by category (FirstName), and a
 * search picks among them by second or unique name. The search tests author an empty chain and
 * pass in quests built on the spot, while the gear and merge tests need a real chain because
 * completion is recorded against it. The item managers keep static state, which those two tests
 * reset at their end.
 */
#include <gtest/gtest.h>

#include "QuestFixture.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/registry/IDComponent.h"
#include "game/equipment/inventory/InventoryEquipmentManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/merge/MergeManager.h"
#include "game/quests/events/QuestTargets.h"

namespace {

using game::QuestManager;
using game::QuestTarget;

// A hat of the item definitions, merging into another when that is given.
void AddHat(int id, int mergesInto) {
    game::EntityData entity;
    entity.Id = id;
    entity.Type = game::EntityType::Equipment;
    auto kind = std::make_unique<game::EquipmentTypeComponent>();
    kind->Type = game::EquipmentType::Head;
    entity.Components.emplace_back(std::move(kind));
    entity.Components.emplace_back(std::make_unique<game::RarityTypeComponent>());
    // Zero stands for a hat that merges into nothing; it gets no merge component at all.
    if (mergesInto) {
        auto merge = std::make_unique<game::MergeDataComponent>();
        merge->MergeItemId = mergesInto;
        entity.Components.emplace_back(std::move(merge));
    }
    game::EntitiesDataManager::AddEntity(std::move(entity));
}

class QuestTargetsTest : public quests::QuestTest {
protected:
    // Turns a search result into strings that tell three outcomes apart. "none" means the search
    // gave no list, an empty vector means a list without a match, and "null" marks an entry
    // without a target. A target with second name 4 and unique name Boss reads "4:Boss".
    std::vector<std::string> Found(const game::QuestData& quest) {
        std::vector<std::string> names;
        const auto targets = QuestManager::GetQuestTargetsManager().GetQuestTargets(quest);
        if (!targets) return {"none"};
        for (const QuestTarget* target : *targets)
            names.push_back(target ? target->SecondName + ":" + target->UniqueName : "null");
        return names;
    }
};

TEST_F(QuestTargetsTest, ASearchFindsTargetsByTheirSecondOrUniqueNameInRegistrationOrder) {
    quests::Author({});
    // The order of these calls is the order expected in the results. The last target carries Boss
    // as its second name, to show that a unique name in the search is compared with both names.
    quests::AddTarget("Enemy", "4", "Boss");
    quests::AddTarget("Enemy", "5");
    quests::AddTarget("Enemy", "4");
    quests::AddTarget("Enemy", "Boss");
    // Second name "0" takes all targets of the category. A unique name in the search replaces the
    // second name as the key: with 4 and Boss, the plain "4:" is not found. An unknown key gives
    // an empty list, but a category without targets, such as Tile here, gives none.
    const struct {
        game::QuestEvents search;
        std::vector<std::string> found;
    } cases[] = {
        {{"Enemy", "0", "", "Kill"}, {"4:Boss", "5:", "4:", "Boss:"}},
        {{"Enemy", "4", "", "Kill"}, {"4:Boss", "4:"}},
        {{"Enemy", "4", "Boss", "Kill"}, {"4:Boss", "Boss:"}},
        {{"Enemy", "9", "", "Kill"}, {}},
        {{"Tile", "0", "", "Open"}, {"none"}},
        {{"Stock", "7", "", "Collect"}, {"none"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Found(quests::Quest(86, c.search)), c.found) << c.search.SecondName;
}

TEST_F(QuestTargetsTest, UpgradeAndMergeQuestsPointAtTheirBuildingOnly) {
    quests::Author({});
    // Registered first and without a unique name, so a search that compared the quest's empty
    // unique name with it would return 12 in place of 36 or 2003.
    quests::AddTarget("Building", "12");
    quests::AddTarget("Building", "2003");
    quests::AddTarget("Building", "36");
    quests::AddTarget("Building", "40", "Lab");
    // The search's second name, "1" or "0", is not a building id here. Without a unique name, an
    // upgrade quest leads to building 36 and a merge quest to 2003; with one, the name decides. A
    // name that fits no building gives a single null entry, so callers must check the entries as
    // well as the list.
    const struct {
        game::QuestEvents search;
        const char* found;
    } cases[] = {
        // A building that merely has no unique name of its own is not the upgrade building.
        {{"PlayerUpgrade", "1", "", "Upgrade"}, "36:"},
        {{"Merge", "0", "", "Merge"}, "2003:"},
        {{"PlayerUpgrade", "1", "Lab", "Upgrade"}, "40:Lab"},
        {{"Merge", "0", "Nowhere", "Merge"}, "null"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Found(quests::Quest(86, c.search)), std::vector<std::string>{c.found}) << c.search.FirstName;
}

TEST_F(QuestTargetsTest, ATargetNeedsAValueSourceTakesItsIdAndLeavesWithItsObject) {
    quests::Author({});
    // Has a target but no value source, so it must not register; the search for all enemies below
    // finds just the wolf.
    engine::Object& bare = engine::Object::Create("Bare");
    bare.Add<QuestTarget>().FirstName = "Enemy";
    engine::Object& wolf = engine::Object::Create("Wolf");
    // Kept inactive while it is put together, so the id, the value source and the category are in
    // place when the target wakes.
    wolf.SetActive(false);
    wolf.Add<game::IDComponent>().ID = 4;
    wolf.Add<quests::Goal>();
    wolf.Add<QuestTarget>().FirstName = "Enemy";
    int updates = 0;
    // Added before the wolf is activated, so that its registration is the first update counted and
    // its removal the second.
    QuestManager::OnUpdateTargets.Add({Listeners(), [&updates] { ++updates; }});
    wolf.SetActive(true);
    const game::QuestData quest = quests::Quest(86, {"Enemy", "0", "", "Kill"});
    EXPECT_EQ(Found(quest), std::vector<std::string>{"4:"});
    EXPECT_EQ(updates, 1);
    engine::Object::Destroy(wolf);
    // The target leaves the list once a frame has run after Destroy.
    test::Frames(1);
    // An empty list, not "none": the category stays known after its last target has left.
    EXPECT_EQ(Found(quest), std::vector<std::string>{});
    EXPECT_EQ(updates, 2);
}

TEST_F(QuestTargetsTest, ValuesCombineByTheQuestsCountingType) {
    quests::Author({});
    game::QuestData quest = quests::Quest(86, {"Tile", "3000", "", "Open"});
    EXPECT_EQ(QuestManager::GetQuestTargetsManager().GetValue(quest), 0) << "no target of the category yet";
    // Its value of 1 must not leak into the result, since key 3001 is not the 3000 asked for.
    quests::AddTarget("Tile", "3001").Get<quests::Goal>()->value = 1;
    EXPECT_EQ(QuestManager::GetQuestTargetsManager().GetValue(quest), 0) << "no target matching the key";
    // Finding no matching target does not stop the quest from being completed.
    EXPECT_TRUE(QuestManager::GetQuestTargetsManager().CanComplete(quest));
    // The two matching values are 2 and 3. The default counting type gives 3, and Sum gives 2 + 3
    // = 5.
    quests::AddTarget("Tile", "3000").Get<quests::Goal>()->value = 2;
    quests::AddTarget("Tile", "3000").Get<quests::Goal>()->value = 3;
    EXPECT_EQ(QuestManager::GetQuestTargetsManager().GetValue(quest), 3);
    quest.CountingType = game::CountingType::Sum;
    EXPECT_EQ(QuestManager::GetQuestTargetsManager().GetValue(quest), 5);
}

// The bag's quest: a hat already worn when the quest comes up counts at once; another hat does not, and the one
// asked for, put on, finishes it.
TEST_F(QuestTargetsTest, PuttingOnTheItemAskedForFinishesTheGearQuest) {
    AddHat(2, 0);
    AddHat(81, 0);
    // Puts a fresh copy of the item into the bag and equips it. EquipItem takes the copy's unique
    // id, while the quest names the definition, so wearing hat 2 twice uses two different copies.
    auto wear = [](int definitionId) {
        const int uniqueId = game::InventoryManager::GenerateUniqueItemId();
        game::InventoryManager::Add(uniqueId, definitionId, 0);
        game::InventoryEquipmentManager::EquipItem(uniqueId);
    };
    auto gear = [](int id, const char* item) {
        game::QuestData quest = quests::Quest(id, {"Equipment", item, "", "Equip"}, 1);
        quest.AutoComplete = true;
        return quest;
    };
    quests::Author({quests::Quest(86, {"Stock", "7", "", "Collect"}, 1), gear(16101, "2"), gear(16102, "81")});
    game::InventoryManager::Initialization();
    wear(2);
    EXPECT_FALSE(QuestManager::IsCompleteQuest(16101)) << "not yet the current quest";
    QuestManager::MoveToNextQuest();
    // The hat went on while quest 86 was current, so no new equip event will come for it. This
    // check is what makes the quest look at what is already worn.
    QuestManager::CheckQuestComplete();
    EXPECT_TRUE(QuestManager::IsCompleteQuest(16101)) << "the hat worn before counts";
    QuestManager::MoveToNextQuest();
    wear(2);
    EXPECT_FALSE(QuestManager::IsCompleteQuest(16102)) << "another hat is not the one asked for";
    wear(81);
    EXPECT_TRUE(QuestManager::IsCompleteQuest(16102));
    // Both managers are static, so the worn hats would otherwise carry over into the next test.
    game::InventoryManager::ResetForTests();
    game::InventoryEquipmentManager::ResetForTests();
}

// Three woollen hats merged count once for the woollen hat, the first item consumed, and finish the merge quest.
TEST_F(QuestTargetsTest, AMergeCountsForTheDefinitionOfItsFirstConsumedItem) {
    AddHat(2, 80);
    AddHat(80, 0);
    // Hats 81 and 2 both merge into 80. The results are the same, so only the definition of the
    // consumed items can tell the two merges apart.
    AddHat(81, 80);
    quests::Author({quests::Quest(105, {"Merge", "2", "", "Merge"}, 1), quests::Quest(86)});
    game::InventoryManager::Initialization();
    game::MergeManager::Init();
    // Fills the merge with exactly as many copies as it needs, each under its own unique id, and
    // then carries it out.
    auto merge = [](int definitionId) {
        for (int i = 0; i < game::MergeManager::MergeNeedCount; ++i) {
            const int uniqueId = game::InventoryManager::GenerateUniqueItemId();
            game::InventoryManager::Add(uniqueId, definitionId, 0);
            game::MergeManager::AddToMerge(uniqueId);
        }
        game::MergeManager::MergeOneItem();
    };
    merge(81);
    EXPECT_FALSE(QuestManager::IsCompleteQuest(105)) << "another hat is not the one asked for";
    merge(2);
    EXPECT_TRUE(QuestManager::IsCompleteQuest(105));
    game::MergeManager::ResetForTests();
    game::InventoryManager::ResetForTests();
    game::InventoryEquipmentManager::ResetForTests();
}

} // namespace
