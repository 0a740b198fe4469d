/*
 * Registers the lootbox settings, rewards and save records with the engine's reflection and ties
 * each field to a name. LootboxRewardItemData is the shared element of the reward lists, both on a
 * box definition and in the opener's settings.
 */
#include "game/base/lootboxes/LootboxData.h"

#include "engine/reflect/Type.h"

namespace game {

ENGINE_REGISTER(LootboxRewardItemData);
ENGINE_REGISTER(LootboxDataComponent);
ENGINE_REGISTER(LootboxRewardData);
ENGINE_REGISTER(LootboxRewardDataManager);
ENGINE_REGISTER(LootboxOpenSave);
ENGINE_REGISTER(LootboxSave);

void LootboxRewardItemData::Describe(engine::Type<LootboxRewardItemData>& type) {
    type.Field("Id", &LootboxRewardItemData::Id);
    type.Field("Count", &LootboxRewardItemData::Count);
}

void LootboxDataComponent::Describe(engine::Type<LootboxDataComponent>& type) {
    type.Base<IEntityComponent>();
    type.Field("RewardItems", &LootboxDataComponent::RewardItems);
}

void LootboxRewardData::Describe(engine::Type<LootboxRewardData>& type) {
    type.Field("Title", &LootboxRewardData::Title);
    type.Field("RewardItems", &LootboxRewardData::RewardItems);
    type.Field("RarityType", &LootboxRewardData::RarityType);
}

void LootboxRewardDataManager::Describe(engine::Type<LootboxRewardDataManager>& type) {
    type.Base<IEManagerData>();
    type.Field("TimeOpen", &LootboxRewardDataManager::TimeOpen);
    // Described along with TimeOpen although the opener looks up just the times.
    type.Field("RewardDatas", &LootboxRewardDataManager::RewardDatas);
}

// LootboxId alone tells whether the opener is busy; OpenStartTime has a meaning only beside a
// nonzero id. Both are described, so a countdown can go on from its real start after a restart.
void LootboxOpenSave::Describe(engine::Type<LootboxOpenSave>& type) {
    type.Field("OpenStartTime", &LootboxOpenSave::OpenStartTime);
    type.Field("LootboxId", &LootboxOpenSave::LootboxId);
}

void LootboxSave::Describe(engine::Type<LootboxSave>& type) { type.Field("Take", &LootboxSave::Take); }

} // namespace game
