/*
 * Checks that WithUnknownIds swaps the ids in a saved record for numbers counting up from
 * 987654321 and reports how many it swapped. Whole texts are compared, so a change anywhere else
 * in a record fails as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "playtest/SaveDamage.h"

namespace {

using playtest::WithUnknownIds;

// A tile's record holds its units' records as texts, keyed by the unit's id; the ids inside must be reached too.
TEST(SaveDamage, ReachesIdsInsideNestedRecordTexts) {
    // Numbers are handed out in reading order: the nested ResourceType 7 becomes 987654321 and the
    // 12 that opens the next key becomes 987654322, while Count 10 and Capacity 6 are amounts and
    // stay.
    const std::string tile = R"({"Tile_NeedResources":"{\"Cost\":[{\"ResourceType\":7,\"Count\":10}]}",)"
                             R"("12_Resource_":"{\"Capacity\":6,\"CollectTime\":0.0}"})";
    const playtest::UnknownIds damaged = WithUnknownIds(tile);
    EXPECT_EQ(damaged.replaced, 2);
    EXPECT_EQ(damaged.record, R"({"Tile_NeedResources":"{\"Cost\":[{\"ResourceType\":987654321,\"Count\":10}]}",)"
                              R"("987654322_Resource_":"{\"Capacity\":6,\"CollectTime\":0.0}"})");
}

TEST(SaveDamage, FindsEveryKindOfId) {
    struct Case {
        const char* record;
        const char* damaged;
    };
    // Each call counts afresh, so every case starts at 987654321. Ids turn up as values, list
    // entries, parts of texts or keys, and whole records; in Tile_13000_0 only the first number is
    // one, yet the 0 of chop_0 counts.
    const Case cases[] = {
        {R"({"Resources":[{"Key":1042,"Value":1}]})", R"({"Resources":[{"Key":987654321,"Value":1}]})"},
        {R"({"CutScenes":[600,610]})", R"({"CutScenes":[987654321,987654322]})"},
        {R"({"savedIds":["Dialogue601"]})", R"({"savedIds":["Unknown987654321"]})"},
        {R"({"Tiles":{"Tile_13000_0":{"IsOpen":true}}})", R"({"Tiles":{"Tile_987654321_0":{"IsOpen":true}}})"},
        {R"({"chop_0":"true","FirstX2BonusPurchases":[]})", R"({"chop_987654321":"true","FirstX2BonusPurchases":[]})"},
        {"3", "987654321"},
        {"En", "Unknown987654321"},
    };
    for (const Case& c : cases) {
        const playtest::UnknownIds damaged = WithUnknownIds(c.record);
        EXPECT_EQ(damaged.record, c.damaged) << c.record;
        EXPECT_GT(damaged.replaced, 0) << c.record;
    }
}

// Settings, flags and amounts hold no id: they are left byte for byte, and said to hold none.
TEST(SaveDamage, LeavesRecordsWithoutIdsAsTheyAre) {
    // The near misses matter here: a bare 3 is taken for an id but 30.0 is not, and a bare En is
    // replaced while true stays.
    for (const std::string record : {R"({"soundVolume":1.0,"soundEnabled":true,"RarityType":"Rare"})", "true", "30.0",
                                     "", R"({"Position":[0.0,-1.5],"Nested":"{\"Count\":3}"})"}) {
        const playtest::UnknownIds damaged = WithUnknownIds(record);
        EXPECT_EQ(damaged.replaced, 0) << record;
        EXPECT_EQ(damaged.record, record);
    }
}

} // namespace
