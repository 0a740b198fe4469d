/*
 * Registers QuestEvents with reflection, so that records such as QuestData can hold it as a field
 * of their own.
 */
#include "game/quests/events/QuestEvents.h"

namespace game {

ENGINE_REGISTER(QuestEvents);

void QuestEvents::Describe(engine::Type<QuestEvents>& type) {
    type.Field("FirstName", &QuestEvents::FirstName);
    type.Field("SecondName", &QuestEvents::SecondName);
    type.Field("UniqueName", &QuestEvents::UniqueName);
    type.Field("EventName", &QuestEvents::EventName);
}

} // namespace game
