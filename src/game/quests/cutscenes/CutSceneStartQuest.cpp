/*
 * Turns two game events, a completed quest and a hero's contact with a zone, into a call to
 * CutSceneManager::StartCutScene. Both components take the CutSceneComponent from their own object
 * on creation, subscribe there, and unsubscribe when destroyed. Each checks its own conditions
 * first, then makes sure the manager is bound, then starts.
 */
#include "game/quests/cutscenes/CutSceneStartQuest.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "game/combat/health/Health.h"
#include "game/combat/targets/TriggerEventsHandler.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/shooting/PlayerShooting.h"
#include "game/quests/QuestManager.h"
#include "game/quests/cutscenes/CutSceneComponent.h"
#include "game/quests/cutscenes/CutSceneManager.h"
#include "game/quests/panel/QuestPanel.h"

namespace game {

ENGINE_REGISTER(CutSceneStartQuest);
ENGINE_REGISTER(CutSceneStartTrigger);

void CutSceneStartQuest::Describe(engine::Type<CutSceneStartQuest>& type) {
    type.Field("questId", &CutSceneStartQuest::questId);
}

void CutSceneStartQuest::WhenCreated() {
    if (auto* own = Get<CutSceneComponent>()) cutScene = *own;
    QuestManager::OnCompleteQuest.Add({this, &CutSceneStartQuest::OnCompleteQuest});
}

void CutSceneStartQuest::WhenDestroyed() {
    QuestManager::OnCompleteQuest.Remove({this, &CutSceneStartQuest::OnCompleteQuest});
}

void CutSceneStartQuest::OnCompleteQuest(const QuestData& quest, int) {
    // questId picks one quest out of all completions, since the event is shared by every quest.
    // Without a cut-scene on this object nothing starts.
    if (quest.QuestId != questId || QuestPanel::LastQuestSkipped || !cutScene) return;
    // Must come before the start, which the manager refuses while it is unbound.
    CutSceneManager::EnsureBound();
    CutSceneManager::StartCutScene(*cutScene);
}

void CutSceneStartTrigger::Describe(engine::Type<CutSceneStartTrigger>&) {}

void CutSceneStartTrigger::WhenCreated() {
    if (auto* own = Get<CutSceneComponent>()) cutScene = *own;
    if (auto* observer = Get<TriggerObserver>()) {
        // Kept so that WhenDestroyed removes the listeners from the same observer they were added
        // to.
        triggerObserver = *observer;
        observer->TriggerEnter.Add({this, &CutSceneStartTrigger::OnContact});
        observer->TriggerExit.Add({this, &CutSceneStartTrigger::OnContact});
    }
}

void CutSceneStartTrigger::WhenDestroyed() {
    if (TriggerObserver* observer = triggerObserver.Get()) {
        observer->TriggerEnter.Remove({this, &CutSceneStartTrigger::OnContact});
        observer->TriggerExit.Remove({this, &CutSceneStartTrigger::OnContact});
    }
}

bool CutSceneStartTrigger::IsCorrectTrigger(const engine::Collider& other) {
    const PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    // Compares objects, not components: a collider on a child object of the hero does not count as
    // the hero.
    return hero && &other.GetObject() == &hero->GetObject();
}

bool CutSceneStartTrigger::IsCanShow() const {
    // This check also covers the dereference of cutScene in OnContact, which relies on IsCanShow
    // having returned true.
    if (!cutScene || CutSceneSaveManager::GetSave(cutScene->Id())) return false;
    const PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    if (!hero) return false;
    if (const auto* shooting = hero->GetObject().GetInChildren<PlayerShooting>();
        shooting && shooting->IsAttackTarget())
        return false;
    const Health* health = Health::PlayerHealth();
    // Missing health counts as alive, just as missing shooting above counts as not fighting; only
    // a missing hero refuses.
    return !(health && health->IsDeath());
}

void CutSceneStartTrigger::OnContact(engine::Collider& other) {
    // Serves both enter and exit. If entering started the cut-scene, it is already saved as
    // played, so leaving does nothing.
    if (!IsCorrectTrigger(other) || !IsCanShow()) return;
    CutSceneManager::EnsureBound();
    CutSceneManager::StartCutScene(*cutScene);
}

} // namespace game
