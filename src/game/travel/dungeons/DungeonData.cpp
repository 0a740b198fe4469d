#include "game/travel/dungeons/DungeonData.h"

#include <cmath>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/reflect/Content.h"
#include "engine/reflect/ContentChecks.h"
#include "game/core/data/EntitiesDataManager.h"

namespace game {

ENGINE_REGISTER(RandomEquipmentReward);
ENGINE_REGISTER(DungeonLevelRewardData);
ENGINE_REGISTER(DungeonLevelData);
ENGINE_REGISTER(DungeonDataComponent);

void RandomEquipmentReward::Describe(engine::Type<RandomEquipmentReward>& type) {
    type.Field("EquipmentType", &RandomEquipmentReward::EquipmentType);
    type.Field("RarityType", &RandomEquipmentReward::RarityType);
    type.Field("DropLootData", &RandomEquipmentReward::DropLootData);
}

void DungeonLevelRewardData::Describe(engine::Type<DungeonLevelRewardData>& type) {
    type.Field("Id", &DungeonLevelRewardData::Id);
    type.Field("Count", &DungeonLevelRewardData::Count);
    type.Field("RandomEquipment", &DungeonLevelRewardData::RandomEquipment);
}

void DungeonLevelData::Describe(engine::Type<DungeonLevelData>& type) {
    type.Field("Reward", &DungeonLevelData::Reward);
    type.Field("DungeonNetWorth", &DungeonLevelData::DungeonNetWorth);
    type.Field("DungeonDifficult", &DungeonLevelData::DungeonDifficult);
}

void DungeonDataComponent::Describe(engine::Type<DungeonDataComponent>& type) {
    type.Base<IEntityComponent>();
    type.Field("Type", &DungeonDataComponent::Type);
    type.Field("Cooldown", &DungeonDataComponent::Cooldown);
    type.Field("LevelCount", &DungeonDataComponent::LevelCount);
    type.Field("LevelData", &DungeonDataComponent::LevelData);
    type.Field("DungeonRewardMulti", &DungeonDataComponent::DungeonRewardMulti);
    type.Field("DungeonLevelOverrideData", &DungeonDataComponent::DungeonLevelOverrideData);
}

namespace {

bool HasReward(const engine::Value& level) {
    const engine::Value* reward = level.Find("Reward");
    return reward && reward->IsList() && reward->Size() > 0;
}

// What each level pays of every resource it lists, as the chest counts it: an override as written, any other
// level grown from LevelData. Random pieces (Id 0) keep their count at every level and are left out.
std::vector<std::map<long long, long long>> LevelPay(const engine::Value& data, int levels) {
    const engine::Value* multi = data.Find("DungeonRewardMulti");
    const float growth = multi ? multi->AsFloat() : 0.0f;
    const engine::Value* base = data.Find("LevelData");
    const engine::Value* overrides = data.Find("DungeonLevelOverrideData");
    std::vector<std::map<long long, long long>> pay(static_cast<std::size_t>(levels));
    for (int level = 0; level < levels; ++level) {
        const engine::Value* written =
            overrides && overrides->IsMap() ? overrides->Find(std::to_string(level)) : nullptr;
        const engine::Value* source = written ? written : base;
        const engine::Value* reward = source ? source->Find("Reward") : nullptr;
        if (!reward || !reward->IsList()) continue;
        for (const engine::Value& entry : reward->AsList()) {
            const engine::Value* id = entry.Find("Id");
            const engine::Value* count = entry.Find("Count");
            if (!id || !count || id->AsInt() == 0) continue;
            long long amount = count->AsInt();
            if (!written) amount += static_cast<long long>(std::ceil(growth * static_cast<float>(amount * level)));
            pay[static_cast<std::size_t>(level)][id->AsInt()] += amount;
        }
    }
    return pay;
}

// A player reads the dungeon's window top to bottom: a deeper level that pays less of a resource than the one
// above it (an override set too high or too low against the growth) is reported on the deeper level's override,
// or on the shallower one's when only that one is written.
void CheckGrowingPay(const engine::Value& data, int levels, std::vector<engine::ContentError>& errors) {
    const engine::Value* overrides = data.Find("DungeonLevelOverrideData");
    if (!overrides || !overrides->IsMap()) return;
    const std::vector<std::map<long long, long long>> pay = LevelPay(data, levels);
    for (int level = 1; level < levels; ++level) {
        const engine::Value* deeper = overrides->Find(std::to_string(level));
        const engine::Value* shallower = overrides->Find(std::to_string(level - 1));
        if (!deeper && !shallower) continue;
        for (const auto& [id, above] : pay[static_cast<std::size_t>(level - 1)]) {
            const auto below = pay[static_cast<std::size_t>(level)].find(id);
            if (below == pay[static_cast<std::size_t>(level)].end() || below->second >= above) continue;
            errors.emplace_back((deeper ? deeper : shallower)->Spot(),
                                "expected level " + std::to_string(level + 1) + " to pay at least the " +
                                    std::to_string(above) + " of resource " + std::to_string(id) + " that level " +
                                    std::to_string(level) + " pays, found " + std::to_string(below->second));
        }
    }
}

// A dungeon that lists no level cannot be entered, an override past the last level is never played, and a level
// without a reward gives its chest nothing to pay: each is a mistake where it was written.
void CheckDungeon(const engine::Value& data, std::vector<engine::ContentError>& errors) {
    const engine::Value* count = data.Find("LevelCount");
    int levels = 0;
    try {
        levels = count ? static_cast<int>(count->AsInt()) : 0;
    } catch (const engine::ContentError&) {
        return;
    }
    if (levels <= 0) {
        errors.emplace_back(count ? count->Spot() : data.Spot(),
                            "expected a LevelCount of at least 1, found " + std::to_string(levels));
        return;
    }
    const engine::Value* level = data.Find("LevelData");
    if (!level || !HasReward(*level))
        errors.emplace_back(level ? level->Spot() : data.Spot(),
                            "expected a LevelData with a Reward list, found none for the chests to pay");
    const engine::Value* overrides = data.Find("DungeonLevelOverrideData");
    if (!overrides || !overrides->IsMap()) return;
    for (const engine::Value::Entry& entry : overrides->AsMap()) {
        int index = -1;
        try {
            index = std::stoi(entry.key);
        } catch (const std::exception&) {
            continue;
        }
        if (index < 0 || index >= levels)
            errors.emplace_back(entry.value.Spot(), "expected a level override from 0 to " +
                                                        std::to_string(levels - 1) + ", found level " + entry.key);
        else if (!HasReward(entry.value))
            errors.emplace_back(entry.value.Spot(), "expected a Reward list for level " + entry.key + ", found none");
    }
    try {
        CheckGrowingPay(data, levels, errors);
    } catch (const engine::ContentError&) {
        // A count that is not a number is the definitions' own check's to report.
    }
}

void CheckDungeons(std::vector<engine::ContentError>& errors) {
    for (const std::string& path : engine::Content::List(EntitiesDataManager::SCRIPTABLE_OBJECTS_PATH)) {
        try {
            const engine::Value& file = engine::Content::File(path);
            if (!file.IsList()) continue;
            for (const engine::Value& entry : file.AsList()) {
                const engine::Value* components = entry.Find("Components");
                if (!components || !components->IsList()) continue;
                for (const engine::Value& component : components->AsList()) {
                    const engine::Value* type = component.Find("type");
                    if (type && type->IsScalar() && type->AsText() == "DungeonDataComponent")
                        CheckDungeon(component, errors);
                }
            }
        } catch (const engine::ContentError&) {
            // The definitions' own check reports a file that cannot be read.
        }
    }
}

ENGINE_CONTENT_CHECK("Dungeons", &CheckDungeons);

} // namespace

} // namespace game
