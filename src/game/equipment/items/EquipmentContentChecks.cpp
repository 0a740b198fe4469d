// What content-check finds wrong in the gear's data: a merge into nothing, levels whose prices would not fit a
// count, a wheel that can land where it has nothing to give, a dungeon chest's random piece of a kind and rarity
// the wheel's list does not hold, and a reward chest's piece that nothing defines.
#include "game/equipment/items/EquipmentContentChecks.h"

#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/reflect/ContentChecks.h"
#include "game/core/data/AuthoredDefinitions.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/equipment/items/EquipmentData.h"
#include "game/equipment/items/EquipmentRarityData.h"
#include "game/equipment/items/InventoryLevelUpgradeCost.h"
#include "game/equipment/wheel/FortuneWheelManager.h"
#include "game/travel/dungeons/DungeonData.h"

namespace game {

// Gathers the ids of the Equipment entries first, then looks up each chest's pieces in that set.
// The chests and their lists are walked as they stand, so a piece listed twice in one chest is
// reported twice, and an empty list reports nothing.
std::vector<std::pair<int, int>> UndefinedChestPieces(const engine::OrderedMap<int, RewardChestData>& chests,
                                                      const std::vector<AuthoredEntity>& entries) {
    std::set<int> equipment;
    // An id that belongs to an entity of another type does not count, so a chest piece naming one
    // is reported as missing too.
    for (const AuthoredEntity& entry : entries)
        if (entry.entity.Type == EntityType::Equipment) equipment.insert(entry.entity.Id);
    std::vector<std::pair<int, int>> missing;
    for (const auto& [chest, data] : chests)
        for (int piece : data.Equipments)
            if (!equipment.contains(piece)) missing.emplace_back(chest, piece);
    return missing;
}

namespace {

using Entry = AuthoredEntity;

// CheckWheel walks this list, so a rarity added to the enum has to be added here as well, or its
// part of the wheel goes unchecked.
constexpr RarityType kRarities[] = {RarityType::Common, RarityType::Uncommon,  RarityType::Rare,
                                    RarityType::Mythic, RarityType::Legendary, RarityType::Epic};

// Adds up what an item pays from level 0 to the cap, for each rarity record. MaxLevel is the
// highest 0-based level, so the last price asked is that of MaxLevel - 1. With MaxLevel 5 the
// prices are 50, 100, 150, 200 and 350, and paid ends at 850. A MaxLevel of 0 has no price to
// check and passes.
void CheckLevels(const EquipmentRarityDataManager& rarities, const engine::SourceSpot& spot,
                 std::vector<engine::ContentError>& errors) {
    for (const EquipmentRarityData& record : rarities.RarityDatas) {
        // Wider than a count, so the sum can pass the int maximum and be compared with it instead
        // of overflowing.
        long long paid = 0;
        for (int level = 0; level < record.MaxLevel; ++level) {
            const CostData price = InventoryLevelUpgradeCost::GetItemUpgradeCost(level);
            paid += price.Cost.empty() ? 0 : price.Cost.front().Count;
            // GetItemUpgradeCost clamps at the int maximum, so a price equal to that maximum is
            // taken as one that did not fit. The running total is tested as well, because prices
            // that each fit can still add up to more than a count holds.
            if (price.Cost.empty() || price.Cost.front().Count == std::numeric_limits<int>::max() ||
                paid > std::numeric_limits<int>::max()) {
                errors.emplace_back(spot, "a MaxLevel whose level prices fit a count, found " +
                                              std::to_string(record.MaxLevel) + " for rarity " +
                                              std::to_string(static_cast<int>(record.RarityType)));
                // One error per record is enough, and stopping here also keeps an enormous
                // MaxLevel from running the loop to its end.
                break;
            }
        }
    }
}

// Works in two steps: first the rarities a roll can get to, then, for each of those, whether every
// category with a chance above zero has a matching item in CraftEquipments. Cells that no roll can
// reach may stay empty without an error.
void CheckWheel(const FortuneWheelDataManager& wheel, const std::vector<Entry>& entries, const engine::SourceSpot& spot,
                std::vector<engine::ContentError>& errors) {
    // The first entry with the id decides. An id that no entry has gives None and Common, the same
    // answer as an entry that carries neither component.
    auto kindAndRarity = [&entries](int id) -> std::pair<EquipmentType, RarityType> {
        for (const Entry& entry : entries)
            if (entry.entity.Id == id) {
                const auto* kind = FindAuthoredComponent<EquipmentTypeComponent>(entry.entity);
                const auto* rarity = FindAuthoredComponent<RarityTypeComponent>(entry.entity);
                return {kind ? kind->Type : EquipmentType::None, rarity ? rarity->RarityType : RarityType::Common};
            }
        return {EquipmentType::None, RarityType::Common};
    };
    // Paid and free rolls start at Common; rarity up takes a roll one rarity further each time it can be hit.
    std::set<int> reachable{static_cast<int>(RarityType::Common)};
    RarityType rarity = RarityType::Common;
    // Six steps, one for each rarity, so the walk ends even if every rarity has a chance of going
    // up. If NextRarity leads from Common to Uncommon to Rare, and RarityUp has a chance at the
    // first two but none at Rare, the reachable set is Common, Uncommon and Rare.
    for (int step = 0; step < 6; ++step) {
        const FortuneWheelCategoryData* up = wheel.CategoryData.Find(FortuneWheelCategory::RarityUp);
        // The chance is read at the rarity the roll has now, before moving on. Without a RarityUp
        // category, Common stays the one reachable rarity.
        if (!up || up->GetProb(rarity) <= 0) break;
        rarity = FortuneWheelManager::NextRarity(rarity);
        reachable.insert(static_cast<int>(rarity));
    }
    for (RarityType r : kRarities) {
        if (!reachable.contains(static_cast<int>(r))) continue;
        for (const auto& [category, data] : wheel.CategoryData) {
            // RarityUp moves the roll to another rarity, so it needs no item of its own. A
            // category whose chance is zero at this rarity cannot be hit there.
            if (category == FortuneWheelCategory::RarityUp || data.GetProb(r) <= 0) continue;
            bool found = false;
            for (int id : wheel.CraftEquipments) {
                const auto [kind, itemRarity] = kindAndRarity(id);
                found = found ||
                        (FortuneWheelDataManager::GetCategoryFromEquipmentType(kind) == category && itemRarity == r);
            }
            if (!found)
                errors.emplace_back(spot, "an item on the wheel for every category and rarity a roll can reach, found "
                                          "none for category " +
                                              std::to_string(static_cast<int>(category)) + " at rarity " +
                                              std::to_string(static_cast<int>(r)));
        }
    }
}

// A chest's random piece without a drop table is drawn from the wheel's list; a kind and rarity it does not hold
// would leave that reward empty.
void CheckDungeonPieces(const FortuneWheelDataManager& wheel, const std::vector<Entry>& entries,
                        std::vector<engine::ContentError>& errors) {
    for (const Entry& entry : entries) {
        const auto* dungeon = FindAuthoredComponent<DungeonDataComponent>(entry.entity);
        if (!dungeon) continue;
        // Holds pointers to avoid copying the levels; they point into the entries, which CheckGear
        // keeps alive during the call. The base level and each override are checked alike, so the
        // same gap in two levels is reported twice.
        std::vector<const DungeonLevelData*> levels{&dungeon->LevelData};
        if (dungeon->DungeonLevelOverrideData)
            for (const auto& [index, level] : *dungeon->DungeonLevelOverrideData) levels.push_back(&level);
        for (const DungeonLevelData* level : levels)
            for (const DungeonLevelRewardData& reward : level->Reward) {
                const auto& piece = reward.RandomEquipment;
                // A reward with an Id of its own, without a random piece, or with a drop table
                // does not draw from the wheel's list and is skipped.
                if (reward.Id != 0 || !piece || piece->DropLootData) continue;
                bool found = false;
                for (int id : wheel.CraftEquipments)
                    for (const Entry& item : entries) {
                        if (item.entity.Id != id) continue;
                        const auto* kind = FindAuthoredComponent<EquipmentTypeComponent>(item.entity);
                        const auto* rarity = FindAuthoredComponent<RarityTypeComponent>(item.entity);
                        // EquipmentType None in the reward accepts any kind: None at Rare is met
                        // by a Rare weapon, while Head at Rare needs a Rare head piece. An item
                        // without a rarity component counts as Common.
                        found = found || ((piece->EquipmentType == EquipmentType::None ||
                                           (kind && kind->Type == piece->EquipmentType)) &&
                                          (rarity ? rarity->RarityType : RarityType::Common) == piece->RarityType);
                    }
                if (!found)
                    errors.emplace_back(entry.spot, "a random reward piece the fortune wheel's list holds, found none "
                                                    "of equipment type " +
                                                        std::to_string(static_cast<int>(piece->EquipmentType)) +
                                                        " at rarity " +
                                                        std::to_string(static_cast<int>(piece->RarityType)));
            }
    }
}

// Reads the authored definitions once and runs every check on that one copy. Errors are appended,
// so one failed check does not hide the next.
void CheckGear(std::vector<engine::ContentError>& errors) {
    const AuthoredDefinitions read = ReadAuthoredDefinitions();
    const std::vector<Entry>& entries = read.entities;
    std::set<int> ids;
    // All ids are collected before any merge is looked at, because a merge may name a definition
    // that comes later in the list. Entities of every type count here, unlike in
    // UndefinedChestPieces.
    for (const Entry& entry : entries) ids.insert(entry.entity.Id);
    for (const Entry& entry : entries)
        if (const auto* merge = FindAuthoredComponent<MergeDataComponent>(entry.entity);
            merge && !ids.contains(merge->MergeItemId))
            errors.emplace_back(entry.spot,
                                "a MergeItemId that names a definition, found " + std::to_string(merge->MergeItemId));
    // The chests' table is the game's own, so its mistakes are reported against the chest rather than a file.
    for (const auto& [chest, piece] : UndefinedChestPieces(FastRewardChest::ChestDatas(), entries))
        errors.emplace_back(
            engine::SourceSpot{std::make_shared<const std::string>("reward chest " + std::to_string(chest)), 0},
            "a piece that an Equipment definition names, found " + std::to_string(piece));
    // The settings are records of many types; the casts pick out the two that matter here and give
    // null for the rest. The dungeon check hangs on the wheel record because it needs that
    // record's CraftEquipments.
    for (const auto& [record, spot] : read.settings) {
        if (const auto* rarities = dynamic_cast<const EquipmentRarityDataManager*>(record.Get()))
            CheckLevels(*rarities, spot, errors);
        if (const auto* wheel = dynamic_cast<const FortuneWheelDataManager*>(record.Get())) {
            CheckWheel(*wheel, entries, spot, errors);
            CheckDungeonPieces(*wheel, entries, errors);
        }
    }
}

ENGINE_CONTENT_CHECK("Gear", &CheckGear);

} // namespace
} // namespace game
