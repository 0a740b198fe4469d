// What a lootbox gives and how long it opens, and the two records that remember boxes and the opener.
#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/core/data/EntityData.h"
#include "game/equipment/items/EquipmentData.h"

namespace engine {
template <class T>
class Type;
} // namespace engine

namespace game {

/// One reward of a box: an item or a resource definition and how many; each id appears once in a box.
struct LootboxRewardItemData {
    int Id = 0;
    int Count = 0;
    static void Describe(engine::Type<LootboxRewardItemData>& type);
};

/// On a lootbox definition: what it holds, in the order it drops.
struct LootboxDataComponent final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 1017;
    std::vector<LootboxRewardItemData> RewardItems;
    static void Describe(engine::Type<LootboxDataComponent>& type);
};

/// Carried with the settings; nothing reads it.
struct LootboxRewardData {
    std::string Title;
    std::vector<LootboxRewardItemData> RewardItems;
    game::RarityType RarityType = game::RarityType::Common;
    static void Describe(engine::Type<LootboxRewardData>& type);
};

/// The opener's settings: seconds of opening by the box's rarity.
struct LootboxRewardDataManager final : IEManagerData {
    engine::OrderedMap<game::RarityType, float> TimeOpen;
    engine::OrderedMap<int, LootboxRewardData> RewardDatas;
    static void Describe(engine::Type<LootboxRewardDataManager>& type);
};

/// The box in the opener; both 0 while it is free.
struct LootboxOpenSave {
    static constexpr const char* SaveKey = "LootboxOpenSave";
    /// Unix seconds, UTC, so that a change of time zone neither hurries nor delays a box.
    double OpenStartTime = 0;
    int LootboxId = 0;
    static void Describe(engine::Type<LootboxOpenSave>& type);
};

/// Whether a box in the world was taken away.
struct LootboxSave {
    static constexpr const char* SaveKey = "LootboxSave";
    bool Take = false;
    static void Describe(engine::Type<LootboxSave>& type);
};

} // namespace game
