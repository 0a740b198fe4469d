/*
 * Stages a scripted quest fight: shuts the doors, keeps the enemies untargetable and immortal
 * until the hero's class form comes on, then sends the bandits at him, and opens up again when the
 * quest completes. SetUp either finishes at once for a completed quest or subscribes to quest and
 * cut-scene events, and the fight starts from the cut-scene's end or from a quest that is already
 * current. The flags subscribed and fighting record which handlers are attached, so Unsubscribe
 * removes just those.
 */
#include "game/progression/classes/PlayerClassCutSceneFight.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "game/combat/health/Health.h"
#include "game/core/boot/LevelsManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/progression/classes/PlayerClassesManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/cutscenes/CutSceneComponent.h"
#include "game/quests/cutscenes/CutSceneManager.h"
#include "game/quests/cutscenes/CutScenePrefabLoader.h"
#include "game/quests/panel/QuestPanel.h"
#include "game/travel/bosses/BlockDoor.h"
#include "game/units/battle/BattleUnitBase.h"
#include "game/units/search/SearchTarget.h"

namespace game {

ENGINE_REGISTER(PlayerClassCutSceneFight);

void PlayerClassCutSceneFight::Describe(engine::Type<PlayerClassCutSceneFight>& type) {
    type.Field("doors", &PlayerClassCutSceneFight::doors);
    type.Field("enemies", &PlayerClassCutSceneFight::enemies);
    type.Field("banditTargets", &PlayerClassCutSceneFight::banditTargets);
    type.Field("introCutScene", &PlayerClassCutSceneFight::introCutScene);
    type.Field("stationLevel", &PlayerClassCutSceneFight::stationLevel);
}

void PlayerClassCutSceneFight::WhenCreated() { setUp.Arm({this, &PlayerClassCutSceneFight::SetUp}); }

// If SetUp has not run yet, disarming keeps it from being called on a destroyed component, and
// Unsubscribe then finds both flags false.
void PlayerClassCutSceneFight::WhenDestroyed() {
    setUp.Disarm();
    Unsubscribe();
}

void PlayerClassCutSceneFight::SetUp() {
    if (QuestManager::IsCompleteQuest(QuestId)) {
        OpenDoors(true);
        CleanUp();
        return;
    }
    subscribed = true;
    QuestManager::OnCompleteQuest.Add({this, &PlayerClassCutSceneFight::OnCompleteQuest});
    CutSceneManager::OnFinishCutScene.Add({this, &PlayerClassCutSceneFight::OnFinishCutScene});
    // Covers a load in the middle of the quest, when the cut-scene may already be over. If it does
    // finish later, the fighting flag turns the second start away.
    if (QuestManager::GetCurrentQuestId() == QuestId) StartFight();
}

void PlayerClassCutSceneFight::OnFinishCutScene(int id) {
    if (id == CutSceneId) StartFight();
}

void PlayerClassCutSceneFight::StartFight() {
    if (fighting) return;
    fighting = true;
    PlayerClassesManager::OnFormActivateStatus.Add({this, &PlayerClassCutSceneFight::OnFormActivateStatus});
    OpenDoors(false);
    // The cut-scene brings the bandits out, unless it was skipped before they came; they stand still until the
    // fight, and from now on they look about them.
    for (const auto& enemy : enemies) {
        if (!enemy) continue;
        if (CutSceneIngameView* view = enemy->GetObject().Get<CutSceneIngameView>()) view->StartWork();
        // An enemy that is not active yet is left alone, and only a unit still in None is moved to
        // Idle, so one already busy keeps its state.
        if (enemy->GetObject().ActiveInHierarchy())
            if (auto* unit = enemy->GetObject().Get<BattleUnitBase>();
                unit && unit->CurrentUnitState() == BattleUnitState::None)
                unit->SetState(BattleUnitState::Idle);
    }
    // The lesson is the form: the hero's plain bolts find no bandit until he has taken it, and nothing else of his
    // (a rage's fire, a blast) puts one down before it.
    if (PlayerClassesManager::IsFormNow()) return;
    // Reached only with the form off. If it is already on, these marks are not set, because the
    // activation that would clear them has passed.
    for (const auto& enemy : enemies)
        if (enemy) {
            enemy->SetNonTarget(true);
            enemy->SetImmortal(true);
        }
}

// Switching the form off changes nothing, so the enemies stay vulnerable from the first activation
// on. A later activation in the same fight runs this again and names the hero as main target anew.
void PlayerClassCutSceneFight::OnFormActivateStatus(bool on) {
    if (!on) return;
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    Health* health = hero ? hero->GetObject().Get<Health>() : nullptr;
    // Without a hero to aim at, the enemies keep their marks until the next activation.
    if (!health) return;
    for (const auto& enemy : enemies)
        if (enemy) {
            enemy->SetNonTarget(false);
            enemy->SetImmortal(false);
        }
    // Until now they kept to themselves; from here on the whole quarry is theirs to search.
    for (const auto& bandit : banditTargets) {
        if (!bandit) continue;
        bandit->SetSearchRadius(kFightSearchRadius, kFightSearchRadius);
        bandit->SetState(SearchTargetState::ActiveSearch);
        bandit->SetMainTarget(*health, kMainTargetSeconds, true);
    }
}

void PlayerClassCutSceneFight::OnCompleteQuest(const QuestData& quest, int) {
    if (quest.QuestId == TomeQuestId) {
        if (introCutScene && !QuestPanel::LastQuestSkipped && LevelsManager::CurrentLevel() == stationLevel) {
            CutSceneManager::EnsureBound();
            CutSceneManager::StartCutScene(*introCutScene);
        }
        return;
    }
    // The ending does not ask whether the fight ever started: completing the quest by any route
    // opens the doors and removes the enemies.
    if (quest.QuestId != QuestId) return;
    OpenDoors(true);
    CleanUp();
}

void PlayerClassCutSceneFight::OpenDoors(bool open) {
    for (const auto& door : doors)
        if (door) door->SetState(open);
}

void PlayerClassCutSceneFight::CleanUp() {
    for (const auto& enemy : enemies)
        if (enemy) enemy->GetObject().SetActive(false);
    Unsubscribe();
}

// Can be called in any state and more than once. After a normal finish WhenDestroyed calls it
// again and it does nothing.
void PlayerClassCutSceneFight::Unsubscribe() {
    if (fighting)
        PlayerClassesManager::OnFormActivateStatus.Remove({this, &PlayerClassCutSceneFight::OnFormActivateStatus});
    fighting = false;
    if (!subscribed) return;
    subscribed = false;
    QuestManager::OnCompleteQuest.Remove({this, &PlayerClassCutSceneFight::OnCompleteQuest});
    CutSceneManager::OnFinishCutScene.Remove({this, &PlayerClassCutSceneFight::OnFinishCutScene});
}

} // namespace game
