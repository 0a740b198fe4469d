/*
 * Registers the authored quest records with the engine's reflection and lists their fields under
 * string names. Those strings are separate from the C++ member names, so renaming a member does
 * not by itself rename its field.
 */
#include "game/quests/engine/QuestData.h"

namespace game {

ENGINE_REGISTER(QuestData);
ENGINE_REGISTER(QuestsHolder);
ENGINE_REGISTER(QuestManagerData);

void QuestData::Describe(engine::Type<QuestData>& type) {
    type.Base<IEntityComponent>();
    type.Field("QuestId", &QuestData::QuestId);
    type.Field("Icon", &QuestData::Icon);
    type.Field("MainQuestName", &QuestData::MainQuestName);
    type.Field("Name", &QuestData::Name);
    type.Field("Description", &QuestData::Description);
    type.Field("QuestEvents", &QuestData::QuestEvents);
    type.Field("IgnoreCanComplete", &QuestData::IgnoreCanComplete);
    type.Field("DungeonTargetId", &QuestData::DungeonTargetId);
    type.Field("UniqueNameOnlyForSearch", &QuestData::UniqueNameOnlyForSearch);
    type.Field("OverrideQuestEventsForComplete", &QuestData::OverrideQuestEventsForComplete);
    type.Field("QuestEventsForComplete", &QuestData::QuestEventsForComplete);
    type.Field("AutoComplete", &QuestData::AutoComplete);
    type.Field("UpdateTarget", &QuestData::UpdateTarget);
    type.Field("NeedArrow", &QuestData::NeedArrow);
    type.Field("ArrowOffset", &QuestData::ArrowOffset);
    type.Field("Count", &QuestData::Count);
    // Matters for quests that read the world: targets reporting 2 and 3 count as 3 with Max and as
    // 5 with Sum.
    type.Field("CountingType", &QuestData::CountingType);
    type.Field("Reward", &QuestData::Reward);
}

void QuestsHolder::Describe(engine::Type<QuestsHolder>& type) {
    type.Field("WorldId", &QuestsHolder::WorldId);
    // Order matters: QuestsSave::CurrentQuestIndex points into this list. Index 1 of {10, 11} is
    // quest 11, but after an insertion at the front it is quest 10.
    type.Field("Quests", &QuestsHolder::Quests);
}

void QuestManagerData::Describe(engine::Type<QuestManagerData>& type) {
    type.Base<IEManagerData>();
    type.Field("QuestsHolders", &QuestManagerData::QuestsHolders);
}

} // namespace game
