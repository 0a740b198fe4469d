#include "game/progression/classes/PlayerClassCutSceneFight.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "game/combat/health/Health.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/progression/classes/PlayerClassesManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/cutscenes/CutSceneManager.h"
#include "game/quests/cutscenes/CutScenePrefabLoader.h"
#include "game/travel/bosses/BlockDoor.h"
#include "game/units/search/SearchTarget.h"

namespace game {

ENGINE_REGISTER(PlayerClassCutSceneFight);

void PlayerClassCutSceneFight::Describe(engine::Type<PlayerClassCutSceneFight>& type) {
    type.Field("doors", &PlayerClassCutSceneFight::doors);
    type.Field("enemies", &PlayerClassCutSceneFight::enemies);
    type.Field("banditTargets", &PlayerClassCutSceneFight::banditTargets);
}

void PlayerClassCutSceneFight::WhenCreated() { setUp.Arm({this, &PlayerClassCutSceneFight::SetUp}); }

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
    if (QuestManager::GetCurrentQuestId() != QuestId) return;
    for (const auto& enemy : enemies)
        if (enemy)
            if (CutSceneIngameView* view = enemy->GetObject().Get<CutSceneIngameView>()) view->StartWork();
    StartFight();
}

void PlayerClassCutSceneFight::OnFinishCutScene(int id) {
    if (id == CutSceneId) StartFight();
}

void PlayerClassCutSceneFight::StartFight() {
    if (fighting) return;
    fighting = true;
    PlayerClassesManager::OnFormActivateStatus.Add({this, &PlayerClassCutSceneFight::OnFormActivateStatus});
    OpenDoors(false);
}

void PlayerClassCutSceneFight::OnFormActivateStatus(bool on) {
    if (!on) return;
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    Health* health = hero ? hero->GetObject().Get<Health>() : nullptr;
    if (!health) return;
    for (const auto& bandit : banditTargets)
        if (bandit) bandit->SetMainTarget(*health, kMainTargetSeconds, true);
}

void PlayerClassCutSceneFight::OnCompleteQuest(const QuestData& quest, int) {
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
