/*
 * Checks that GetDropScaleData goes through the bands in stored order and returns the first whose
 * upper bound is at least the given worth, or null if there is none.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/base/loot/DropScalerDataManager.h"
#include "game/equipment/items/EquipmentData.h"

namespace {

using game::RarityType;

TEST(DropScalerDataManager, TheFirstBandInOrderWhoseUpperBoundReachesTheWorthAnswers) {
    game::DropScalerDataManager record;
    // Out of order on purpose: authoring order decides, not the size of the bound.
    record.EquipmentDropScalerDatas = {
        {{0, 100}, {{RarityType::Common, 1}}},
        {{100, 50}, {{RarityType::Rare, 1}}},
        {{100, 500}, {{RarityType::Epic, 2}, {RarityType::Legendary, 1}}},
    };
    struct Case {
        float worth;
        int band;
    };
    // The lower bound plays no part: -5 still lands in band 0. A worth of 100.5 passes the bounds
    // 100 and 50 and stops at 500, band 2.
    for (const Case c : {Case{-5, 0}, Case{0, 0}, Case{100, 0}, Case{100.5f, 2}, Case{500, 2}, Case{500.1f, -1}}) {
        const auto* found = record.GetDropScaleData(c.worth);
        if (c.band < 0) {
            EXPECT_EQ(found, nullptr) << c.worth;
            continue;
        }
        ASSERT_NE(found, nullptr) << c.worth;
        // Comparing addresses requires the result to point into the record itself, not at a copy.
        EXPECT_EQ(found, &record.EquipmentDropScalerDatas[static_cast<std::size_t>(c.band)].Datas) << c.worth;
    }
    EXPECT_EQ(game::DropScalerDataManager().GetDropScaleData(0), nullptr);
}

} // namespace
