/*
 * Describes the stored quest progress to reflection, from a world's position in its chain down to
 * each quest's count and flags; QuestsSave nests the QuestSaveData records, so both types are
 * registered.
 */
#include "game/quests/engine/QuestSave.h"

namespace game {

ENGINE_REGISTER(QuestSaveData);
ENGINE_REGISTER(QuestsSave);

void QuestSaveData::Describe(engine::Type<QuestSaveData>& type) {
    type.Field("QuestId", &QuestSaveData::QuestId);
    type.Field("Count", &QuestSaveData::Count);
    type.Field("IsCompleted", &QuestSaveData::IsCompleted);
    type.Field("IsGetReward", &QuestSaveData::IsGetReward);
}

void QuestsSave::Describe(engine::Type<QuestsSave>& type) {
    type.Field("WorldId", &QuestsSave::WorldId);
    type.Field("CurrentQuestIndex", &QuestsSave::CurrentQuestIndex);
    type.Field("Quests", &QuestsSave::Quests);
}

} // namespace game
