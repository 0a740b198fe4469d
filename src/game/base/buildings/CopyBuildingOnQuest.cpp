/*
 * Waits on the quest manager's completion event and, when the quest with the configured id
 * completes, has one building copy from another; the same callback is added at creation and
 * removed at the match or at destruction.
 */
#include "game/base/buildings/CopyBuildingOnQuest.h"

#include "game/base/buildings/BuildingBase.h"
#include "game/quests/QuestManager.h"
#include "game/quests/engine/QuestData.h"

namespace game {

ENGINE_REGISTER(CopyBuildingOnQuest);

void CopyBuildingOnQuest::Describe(engine::Type<CopyBuildingOnQuest>& type) {
    type.Field("questId", &CopyBuildingOnQuest::questId);
    type.Field("from", &CopyBuildingOnQuest::from);
    type.Field("to", &CopyBuildingOnQuest::to);
}

void CopyBuildingOnQuest::WhenCreated() {
    QuestManager::OnCompleteQuest.Add({this, &CopyBuildingOnQuest::OnCompleteQuest});
}

void CopyBuildingOnQuest::OnCompleteQuest(const QuestData& quest, int) {
    if (quest.QuestId != questId) return;
    QuestManager::OnCompleteQuest.Remove({this, &CopyBuildingOnQuest::OnCompleteQuest});
    // Either building may be unset or gone by now; nothing is copied then, and the listener is
    // already removed.
    if (to && from) to->CopyFromAnother(*from);
}

void CopyBuildingOnQuest::WhenDestroyed() {
    QuestManager::OnCompleteQuest.Remove({this, &CopyBuildingOnQuest::OnCompleteQuest});
}

} // namespace game
