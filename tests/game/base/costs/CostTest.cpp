/*
 * Checks the arithmetic on price lists: scaling, adding up, comparing a price with what is owned,
 * summing items per id, and the exact text a list is stored as. Each test works on plain values
 * and needs no scene.
 */
#include <gtest/gtest.h>

#include "game/base/costs/Cost.h"
#include "game/core/save/EasySerializer.h"

namespace {

using game::Cost;
using game::CostData;

std::vector<int> Counts(const CostData& data) {
    std::vector<int> counts;
    for (const Cost& entry : data.Cost) counts.push_back(entry.Count);
    return counts;
}

TEST(CostTest, ScalingRoundsTheFloatProductHalfToEven) {
    struct Case {
        float multiplier;
        std::vector<int> before, after;
    };
    // An exact half goes to the even side: with 1.5, the counts 1, 3 and 5 become 1.5, 4.5 and 7.5
    // and end as 2, 4 and 8. A multiplier of 0 leaves the counts alone instead of clearing them.
    for (const Case& c : {Case{1.5f, {1, 3, 5}, {2, 4, 8}}, Case{0, {3, 7}, {3, 7}}, Case{1, {3}, {3}},
                          Case{0.5f, {1}, {0}}, Case{-2.5f, {1}, {-2}}, Case{30, {10}, {300}}}) {
        CostData data;
        for (int count : c.before) data.Cost.emplace_back(7, count);
        data.MultiplyCount(c.multiplier);
        EXPECT_EQ(Counts(data), c.after) << "x" << c.multiplier;
    }
}

TEST(CostTest, AccumulationKeepsOneEntryPerResourceInFirstSeenOrder) {
    CostData data;
    data.AddCount(0, 5);
    data.AddCount(7, 5);
    data.AddCount(18, 1);
    data.AddCount(7, 5);
    // Adding the list to itself must double each entry once: resource 7 goes from 10 to 20 and 18
    // from 1 to 2. Resource 0 was never stored, hence two entries.
    data.AddCount(data);
    ASSERT_EQ(data.Cost.size(), 2u);
    EXPECT_EQ(data.Cost[0].ResourceType, 7);
    EXPECT_EQ(data.Cost[0].Count, 20);
    EXPECT_EQ(data.Cost[1].Count, 2);
}

TEST(CostTest, IsEnoughResourcesComparesEachNeededEntry) {
    const CostData need({{7, 10}});
    EXPECT_TRUE(CostData::IsEnoughResources(need, CostData({{7, 10}})));
    EXPECT_TRUE(CostData::IsEnoughResources(need, CostData({{18, 1}, {7, 11}})));
    EXPECT_FALSE(CostData::IsEnoughResources(need, CostData({{7, 9}})));
    EXPECT_FALSE(CostData::IsEnoughResources(need, CostData{}));
    EXPECT_TRUE(CostData::IsEnoughResources(CostData{}, CostData{}));
    // An entry for resource 0 is not met even by an identical one.
    EXPECT_FALSE(CostData::IsEnoughResources(CostData({{0, 0}}), CostData({{0, 0}})));
}

TEST(CostTest, ItemsSumPerIdAndAMissingListIsEmpty) {
    game::ItemsList items;
    EXPECT_EQ(items.ToDictionary().Size(), 0u);
    items.Items = std::vector<game::ItemAndCount>{{5, 1}, {6, 2}, {5, 3}};
    engine::OrderedMap<int, int> counts = items.ToDictionary();
    EXPECT_EQ(counts.Size(), 2u);
    EXPECT_EQ(*counts.Find(5), 4);
    EXPECT_EQ(*counts.Find(6), 2);
}

TEST(CostTest, TheStoredFormNamesTheListAndItsFields) {
    const std::string text = game::EasySerializer::Serialize(CostData({{7, 3}}));
    EXPECT_EQ(text, R"({"Cost":[{"ResourceType":7,"Count":3}]})");
    EXPECT_EQ(game::EasyDeserializer::Deserialize<CostData>(text), CostData({{7, 3}}));
}

} // namespace
