// What a dungeon definition says: how many levels it lists, what each level pays and how hard it is, and how
// long the dungeon takes to reset.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "game/base/loot/DropRecords.h"
#include "game/core/data/EntityData.h"
#include "game/equipment/items/EquipmentData.h"

namespace game {

ENGINE_ENUM(DungeonType, int, None = 0, Default = 1, Wave = 2, Time = 3);

/// A piece of equipment chosen when the chest opens: from a drop table when one is given, else any item of the
/// kind (None: of any kind) and rarity.
struct RandomEquipmentReward {
    game::EquipmentType EquipmentType = game::EquipmentType::None;
    game::RarityType RarityType = game::RarityType::Common;
    std::optional<game::DropLootData> DropLootData;

    static void Describe(engine::Type<RandomEquipmentReward>& type);
};

/// One thing a level pays. Id 0 is a random piece of equipment; an equipment id gives one item whatever the count.
struct DungeonLevelRewardData {
    int Id = 0;
    int Count = 0;
    std::optional<game::RandomEquipmentReward> RandomEquipment;

    static void Describe(engine::Type<DungeonLevelRewardData>& type);
};

/// A level's rewards and how much harder (DungeonDifficult) and richer (DungeonNetWorth) each level above 0 gets.
struct DungeonLevelData {
    std::vector<DungeonLevelRewardData> Reward;
    float DungeonNetWorth = 0;
    float DungeonDifficult = 0;

    static void Describe(engine::Type<DungeonLevelData>& type);
};

/// On the dungeon's definition, whose id is the id of its entrance. Levels count from 0.
struct DungeonDataComponent final : IEntityComponent {
    DungeonType Type = DungeonType::Default;
    /// Seconds from the first entry of a run until the dungeon resets.
    float Cooldown = 0;
    int LevelCount = 0;
    DungeonLevelData LevelData;
    /// Resource rewards grow by this share of the level count for every level above 0.
    float DungeonRewardMulti = 0;
    /// Levels that pay and play exactly as written here instead.
    std::optional<engine::OrderedMap<int, DungeonLevelData>> DungeonLevelOverrideData;

    static void Describe(engine::Type<DungeonDataComponent>& type);
};

} // namespace game
