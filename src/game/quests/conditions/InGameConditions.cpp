/*
 * Evaluates story conditions from the quest and cut-scene managers each time they are asked,
 * keeping no result. StartTrack stores the owner's action and subscribes once; an event then only
 * triggers a fresh ConditionIsTrue, whose value goes to the action. StartTrack itself reports
 * nothing, so an owner has to ask for the first value, and it must call OnDestroy to end the
 * subscription.
 */
#include "game/quests/conditions/InGameConditions.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "game/quests/QuestManager.h"
#include "game/quests/cutscenes/CutSceneComponent.h"
#include "game/quests/cutscenes/CutSceneManager.h"

namespace game {

ENGINE_REGISTER(InGameConditionBase);
ENGINE_REGISTER(QuestCondition);
ENGINE_REGISTER(CutSceneCondition);

void InGameConditionBase::Describe(engine::Type<InGameConditionBase>&) {}

void InGameConditionBase::Report() const { onCondition(ConditionIsTrue()); }

void QuestCondition::Describe(engine::Type<QuestCondition>& type) {
    type.Base<InGameConditionBase>();
    type.Field("questId", &QuestCondition::questId);
    type.Field("toQuestId", &QuestCondition::toQuestId);
    type.Field("questIds", &QuestCondition::questIds);
    type.Field("conditionType", &QuestCondition::conditionType);
}

bool QuestCondition::ConditionIsTrue() const {
    const QuestData* current = QuestManager::GetCurrentQuestData();
    if (!current || questId == 0) return true;
    const int currentId = current->QuestId;
    switch (conditionType) {
    // For quest 20 this turns false the moment 20 becomes current, and stays false after its
    // completion once the chain has moved on.
    case ConditionTimeType::Before:
        return !QuestManager::IsCompleteQuest(questId) && currentId != questId;
    case ConditionTimeType::During:
        return currentId == questId || std::find(questIds.begin(), questIds.end(), currentId) != questIds.end();
    // Holds as soon as the quest is completed, even before the chain moves on, so for a while
    // During and After can both be true.
    case ConditionTimeType::After:
        return QuestManager::IsCompleteQuest(questId);
    // From 10 to 30: opens when 10 becomes current, stays open while 30 is being played, and
    // closes when 30 is completed.
    case ConditionTimeType::FromTo:
        return (QuestManager::IsCompleteQuest(questId) || currentId == questId) &&
               !QuestManager::IsCompleteQuest(toQuestId);
    }
    return true;
}

void QuestCondition::StartTrack(engine::Callback<bool> action) {
    InGameConditionBase::StartTrack(action);
    // A second call swaps the action but must not add the listeners again, or one event could
    // report twice.
    if (listening) return;
    listening = true;
    QuestManager::OnStartNewQuest.Add({this, &QuestCondition::OnQuestEvent});
    QuestManager::OnCompleteQuest.Add({this, &QuestCondition::OnQuestEvent});
}

void QuestCondition::OnDestroy() {
    if (!listening) return;
    listening = false;
    QuestManager::OnStartNewQuest.Remove({this, &QuestCondition::OnQuestEvent});
    QuestManager::OnCompleteQuest.Remove({this, &QuestCondition::OnQuestEvent});
}

void QuestCondition::OnQuestEvent(const QuestData&, int) { Report(); }

void CutSceneCondition::Describe(engine::Type<CutSceneCondition>& type) {
    type.Base<InGameConditionBase>();
    type.Field("cutSceneId", &CutSceneCondition::cutSceneId);
    type.Field("conditionType", &CutSceneCondition::conditionType);
}

bool CutSceneCondition::ConditionIsTrue() const {
    if (cutSceneId == 0 || conditionType != CutSceneConditionType::Start) return true;
    // A running cut-scene answers alone: with id 5 already played, the condition is false while 7
    // runs and true again once nothing runs.
    if (const CutSceneComponent* running = CutSceneManager::GetCurrCutScene()) return running->Id() == cutSceneId;
    return CutSceneManager::IsCompleteCutScene(cutSceneId);
}

void CutSceneCondition::StartTrack(engine::Callback<bool> action) {
    InGameConditionBase::StartTrack(action);
    if (listening) return;
    listening = true;
    CutSceneManager::OnPrepareCutScene.Add({this, &CutSceneCondition::OnCutSceneEvent});
    CutSceneManager::OnFinishCutScene.Add({this, &CutSceneCondition::OnCutSceneEvent});
}

void CutSceneCondition::OnDestroy() {
    if (!listening) return;
    listening = false;
    CutSceneManager::OnPrepareCutScene.Remove({this, &CutSceneCondition::OnCutSceneEvent});
    CutSceneManager::OnFinishCutScene.Remove({this, &CutSceneCondition::OnCutSceneEvent});
}

void CutSceneCondition::OnCutSceneEvent(int) { Report(); }

} // namespace game
