#include <gtest/gtest.h>

#include "Support.h"
#include "game/base/rewardchest/FastRewardChest.h"
#include "game/combat/characteristics/CharacteristicData.h"
#include "game/core/data/AuthoredDefinitions.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/StaticIds.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/EquipmentContentChecks.h"
#include "game/equipment/items/EquipmentData.h"
#include "game/equipment/items/EquipmentRarityData.h"

namespace {

using game::EntitiesDataManager;

// The authored gear: a new game's item exists and can be worn, and every item fits a slot and boosts real stats.
TEST(EquipmentContentTest, EveryItemFitsASlotAndBoostsDefinedStats) {
    EntitiesDataManager::Reset();
    EXPECT_EQ(game::EquipmentTypeOf(game::InventoryManager::kStartItemId), game::EquipmentType::Weapon);
    const auto items = EntitiesDataManager::GetEntitiesByType(game::EntityType::Equipment);
    ASSERT_TRUE(items);
    for (const game::EntityData* item : *items) {
        EXPECT_NE(game::EquipmentTypeOf(item->Id), game::EquipmentType::None) << item->ItemNameShort;
        const auto* rarity = EntitiesDataManager::FindComponent<game::RarityTypeComponent>(item);
        ASSERT_NE(rarity, nullptr) << item->ItemNameShort;
        EXPECT_GT(game::EquipmentRarityDataManager::GetMaxLevel(rarity->RarityType), 0) << item->ItemNameShort;
        if (game::EquipmentTypeOf(item->Id) == game::EquipmentType::Weapon)
            EXPECT_TRUE(EntitiesDataManager::HasComponent<game::WeaponTypeDataComponent>(item)) << item->ItemNameShort;
        const auto* boosts = EntitiesDataManager::FindComponent<game::CharacteristicBoostList>(item);
        ASSERT_NE(boosts, nullptr) << item->ItemNameShort;
        ASSERT_FALSE(boosts->Boosts.empty()) << item->ItemNameShort;
        for (const auto& boost : boosts->Boosts)
            EXPECT_TRUE(EntitiesDataManager::HasComponent<game::CharacteristicInfo>(boost.CharacteristicID))
                << item->ItemNameShort << " " << boost.CharacteristicID;
    }
}

// A reward chest may only hand out pieces that the content defines as equipment: an unknown id, or a resource's,
// would reach the bag as a blank item. The shipped chests hold none.
TEST(EquipmentContentTest, RewardChestsHandOutOnlyDefinedPieces) {
    const std::vector<game::AuthoredEntity> entries = game::ReadAuthoredDefinitions().entities;
    engine::OrderedMap<int, game::RewardChestData> chests;
    chests[1].Equipments = {2, 99999};
    chests[2].Equipments = {game::StaticIds::Gold};
    chests[3].Equipments = {};
    const std::vector<std::pair<int, int>> expected = {{1, 99999}, {2, game::StaticIds::Gold}};
    EXPECT_EQ(game::UndefinedChestPieces(chests, entries), expected);
    EXPECT_TRUE(game::UndefinedChestPieces(game::FastRewardChest::ChestDatas(), entries).empty());
}

} // namespace
