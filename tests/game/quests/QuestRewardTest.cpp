/*
 * Checks the reward list on its own, without a panel: first the static rules for count texts and
 * background size, then a hand-built list that UpdateData fills and Toggle opens and closes as
 * frames pass.
 */
#include <gtest/gtest.h>

#include "QuestFixture.h"
#include "game/quests/rewards/QuestReward.h"
#include "game/quests/rewards/QuestRewardItem.h"

namespace {

using game::QuestReward;
using game::QuestRewardItem;

class QuestRewardTest : public quests::QuestTest {
protected:
    /// A list with four slots, the last one authored inactive.
    QuestReward& List() {
        engine::Object& root = engine::Object::Create("Reward");
        for (int i = 0; i < 4; ++i) {
            engine::Object& slot = engine::Object::Create("Item" + std::to_string(i), &root);
            slot.Add<QuestRewardItem>();
            if (i == 3) slot.SetActive(false);
        }
        auto& list = root.Add<QuestReward>();
        // Runs after the slots are in place, so that the list can gather them, the inactive one
        // included.
        list.Initialization();
        return list;
    }
};

TEST_F(QuestRewardTest, CountsAboveAThousandAreCutToTenths) {
    // Tenths are cut off, not rounded: 1999 gives 1.9K, not 2K. A zero tenth is dropped, as in 1K,
    // and a negative count is printed as it is.
    const std::pair<int, const char*> cases[] = {{0, "0"},       {999, "999"},   {1000, "1K"}, {1234, "1.2K"},
                                                 {1999, "1.9K"}, {25000, "25K"}, {-5, "-5"}};
    for (const auto& [count, text] : cases) EXPECT_EQ(QuestRewardItem::CountText(count), text) << count;
}

// The background grows by rows of two, and always holds the row of the first item (centred at 25, 50 tall).
TEST_F(QuestRewardTest, TheBackgroundGrowsByRowsOfTwo) {
    // Taking x as the height and y as the centre, a step adds 50 to the height and lowers the
    // centre by 25, which keeps the top edge still: 25 + 105 / 2, 0 + 155 / 2 and -25 + 205 / 2
    // all give 77.5.
    const std::pair<int, engine::Vec2> cases[] = {{0, {105, 25}}, {1, {105, 25}}, {2, {105, 25}}, {3, {155, 0}},
                                                  {4, {155, 0}},  {5, {155, 0}},  {6, {205, -25}}};
    for (const auto& [shown, size] : cases) EXPECT_EQ(QuestReward::BackSize(shown), size) << shown;
}

TEST_F(QuestRewardTest, EntriesFillTheSlotsInOrderAndHideTheRest) {
    QuestReward& list = List();
    list.UpdateData({{{25, 1500}, {7, 3}, {1002, 1}}});
    const auto& items = list.Row().Items();
    ASSERT_EQ(items.size(), 4u) << "inactive slots count too";
    EXPECT_EQ(items[0]->Text(), "1.5K");
    EXPECT_EQ(items[2]->ResourceId(), 1002);
    EXPECT_TRUE(items[2]->IsShow());
    EXPECT_FALSE(items[3]->IsShow());
    EXPECT_EQ(list.Back(), engine::Vec2(155, 0));
    // An empty reward must clear what the earlier one left in the slots and bring the background
    // back to its smallest size.
    list.UpdateData({});
    for (const auto& item : items) EXPECT_FALSE(item->IsShow());
    EXPECT_EQ(list.Back(), engine::Vec2(105, 25));
}

TEST_F(QuestRewardTest, TheListClosesByItselfOrAtOnceFromTheButton) {
    QuestReward& list = List();
    list.Toggle();
    test::Frames(33, 0.1f);
    EXPECT_TRUE(list.IsShow()) << "3.3 s in";
    test::Frames(2, 0.1f);
    EXPECT_FALSE(list.IsShow()) << "3.5 s in";

    list.Toggle();
    test::Frames(10, 0.1f);
    // Closing by hand drops the alpha to 0 at once, while IsShow stays true until the fade time
    // has passed. IsShow therefore does not tell whether the list can be seen.
    list.Toggle();
    EXPECT_TRUE(list.IsShow()) << "the fade out still counts as shown";
    EXPECT_EQ(list.Alpha(), 0);
    test::Frames(2, 0.1f);
    EXPECT_FALSE(list.IsShow());
}

} // namespace
