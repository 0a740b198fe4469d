/*
 * Runs a one-time scripted moment whose state is worked out on demand from a saved flag and the
 * quest system. Set-up loads the flag, then waits for the quest, arms the zone or hides the
 * finished scene. After that two separate entries act: the zone's callback starts the cut-scene,
 * while the component's own trigger starts the animation and a timer that leads to EndScenario.
 * SkipScenario reaches the same end without waiting.
 */
#include "game/quests/cutscenes/TriggerScenario.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/quests/QuestManager.h"
#include "game/quests/cutscenes/CutSceneComponent.h"
#include "game/quests/cutscenes/CutSceneManager.h"

namespace game {

ENGINE_REGISTER(TriggerScenario);

void TriggerScenario::Describe(engine::Type<TriggerScenario>& type) {
    type.Field("saveKey", &TriggerScenario::saveKey).Required();
    type.Field("scenarioQuestId", &TriggerScenario::scenarioQuestId);
    type.Field("scenarioLength", &TriggerScenario::scenarioLength);
    type.Field("animator", &TriggerScenario::animator);
    type.Field("playerZoneTrigger", &TriggerScenario::playerZoneTrigger);
    type.Field("cutSceneComponent", &TriggerScenario::cutSceneComponent);
    type.Field("onScenarioStart", &TriggerScenario::onScenarioStart);
    type.Field("onScenarioEnd", &TriggerScenario::onScenarioEnd);
    type.Action("SkipScenario", &TriggerScenario::SkipScenario);
}

void TriggerScenario::WhenCreated() { setUp.Arm({this, &TriggerScenario::Initialization}); }

// After is tested first, so the flag or a completed quest wins over everything else. With
// scenarioQuestId 7, the state is Before while quest 5 is current and Ready once 7 is.
TriggerScenario::ThiefState TriggerScenario::GetState() const {
    if (isAfterScenario || QuestManager::IsCompleteQuest(scenarioQuestId)) return ThiefState::After;
    if (scenarioQuestId == 0) return ThiefState::Ready;
    return QuestManager::GetCurrentQuestId() == scenarioQuestId ? ThiefState::Ready : ThiefState::Before;
}

void TriggerScenario::Initialization() {
    if (initialized) return;
    initialized = true;
    isAfterScenario = SaveLoadDataManager::LoadValue<bool>(saveKey);
    ApplicationLoader::SaveEvent.Add({this, &TriggerScenario::Save});
    switch (GetState()) {
    case ThiefState::Before:
        listeningQuests = true;
        QuestManager::OnStartNewQuest.Add({this, &TriggerScenario::OnStartNewQuest});
        break;
    case ThiefState::Ready:
        MakeZoneReady();
        break;
    case ThiefState::After:
        EndScenarioView();
        break;
    }
}

void TriggerScenario::Save() { SaveLoadDataManager::SaveValue(saveKey, isAfterScenario); }

void TriggerScenario::OnStartNewQuest(const QuestData& quest, int) {
    if (quest.QuestId != scenarioQuestId) return;
    listeningQuests = false;
    QuestManager::OnStartNewQuest.Remove({this, &TriggerScenario::OnStartNewQuest});
    MakeZoneReady();
}

void TriggerScenario::MakeZoneReady() {
    if (!playerZoneTrigger) return;
    playerZoneTrigger->Initialization({this, &TriggerScenario::OnZoneEnter}, {});
    playerZoneTrigger->Activate();
}

void TriggerScenario::OnZoneEnter() {
    if (CutSceneComponent* cutScene = cutSceneComponent.Get()) {
        CutSceneManager::EnsureBound();
        CutSceneManager::StartCutScene(*cutScene);
    }
}

void TriggerScenario::WhenTriggerEntered(engine::Collider&) {
    if (!initialized || GetState() != ThiefState::Ready) return;
    onScenarioStart.Raise();
    // Set at the start, not the end: a second entry then finds After and does nothing, and a save
    // made during the animation already counts the scenario as done.
    isAfterScenario = true;
    if (animator) animator->SetEnabled(true);
    SetAfterScenarioDelay = DelayCallManager::DelayCall({this, &TriggerScenario::EndScenario}, scenarioLength);
}

void TriggerScenario::EndScenario() {
    EndScenarioView();
    onScenarioEnd.Raise();
}

void TriggerScenario::SkipScenario() {
    isAfterScenario = true;
    // Without this, the waiting EndScenario would still run and raise onScenarioEnd a second time.
    SetAfterScenarioDelay.Cancel();
    onScenarioEnd.Raise();
    EndScenarioView();
}

void TriggerScenario::EndScenarioView() {
    // Switches off the animator's whole object, so the figure disappears too; without an animator
    // nothing changes.
    if (animator) animator->GetObject().SetActive(false);
}

void TriggerScenario::WhenDestroyed() {
    // These events are static and outlive the component, so each handler it added must go before
    // it does.
    if (listeningQuests) QuestManager::OnStartNewQuest.Remove({this, &TriggerScenario::OnStartNewQuest});
    setUp.Disarm();
    if (initialized) ApplicationLoader::SaveEvent.Remove({this, &TriggerScenario::Save});
    SetAfterScenarioDelay.Cancel();
}

} // namespace game
