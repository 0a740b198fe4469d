#include "game/travel/dungeons/DungeonData.h"

#include <string>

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
