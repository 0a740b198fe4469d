/*
 * Opens the arena's portal when its conditions are met and hands out the prizes of the reward
 * zone. The portal waits in two steps, first for the world and then for a quest, and keeps one
 * flag per step to tell whether it is subscribed. The zone ties a player trigger to a resource
 * request, whose completion callback releases the prizes. The two components share no state.
 */
#include "game/travel/arena/FastArenaEnter.h"

#include "engine/navigation/NavObstacle.h"
#include "engine/scene/Object.h"
#include "game/base/collectables/CollectableResource.h"
#include "game/base/delivery/NeedResources.h"
#include "game/base/teleports/FastTeleport.h"
#include "game/core/boot/WorldManager.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/quests/QuestManager.h"
#include "game/quests/engine/QuestData.h"
#include "game/travel/arena/FastArenaManager.h"

namespace game {

ENGINE_REGISTER(FastArenaEnter);
ENGINE_REGISTER(FastArenaRewardZone);

void FastArenaEnter::Describe(engine::Type<FastArenaEnter>& type) {
    type.Field("unlockFromQuestCompleteId", &FastArenaEnter::unlockFromQuestCompleteId);
    type.Field("fastTeleport", &FastArenaEnter::fastTeleport).Required();
    type.Action("EnterToArena", &FastArenaEnter::EnterToArena);
}

// A portal that comes with a station the bed brought, or with land opened later, finds the world ready already.
void FastArenaEnter::WhenStarted() {
    const WorldManager* world = WorldManager::Instance();
    if (world && world->IsInitialization()) return OnWorldReady();
    waitingWorld = true;
    WorldManager::OnAfterAllInitialization.Add({this, &FastArenaEnter::OnWorldReady});
}

// Both events are static and outlive this component, so a handler left behind would be called on a
// destroyed object. The flags limit each removal to a subscription that was made.
void FastArenaEnter::WhenDestroyed() {
    if (waitingWorld) WorldManager::OnAfterAllInitialization.Remove({this, &FastArenaEnter::OnWorldReady});
    if (waitingQuest) QuestManager::OnCompleteQuest.Remove({this, &FastArenaEnter::OnCompleteQuest});
}

void FastArenaEnter::OnWorldReady() {
    if (waitingWorld) WorldManager::OnAfterAllInitialization.Remove({this, &FastArenaEnter::OnWorldReady});
    waitingWorld = false;
    // A quest completed earlier must be asked for here, because the event below tells only of
    // later ones.
    if (unlockFromQuestCompleteId == 0 || QuestManager::IsCompleteQuest(unlockFromQuestCompleteId)) return Unlock();
    // Keeps a second call from subscribing twice.
    if (waitingQuest) return;
    waitingQuest = true;
    QuestManager::OnCompleteQuest.Add({this, &FastArenaEnter::OnCompleteQuest});
}

void FastArenaEnter::OnCompleteQuest(const QuestData& quest, int) {
    // The event is not tied to one quest, so the portal keeps listening until its own id comes,
    // then unsubscribes before it opens.
    if (quest.QuestId != unlockFromQuestCompleteId) return;
    QuestManager::OnCompleteQuest.Remove({this, &FastArenaEnter::OnCompleteQuest});
    waitingQuest = false;
    Unlock();
}

// A portal not yet initialized is set up here, while one already set up only needs to be started.
void FastArenaEnter::Unlock() {
    if (FastTeleport* portal = fastTeleport.Get()) {
        if (!portal->IsInitialized())
            portal->Initialization(true);
        else
            portal->StartWork();
    }
}

void FastArenaEnter::EnterToArena() { FastArenaManager::StartArena(); }

void FastArenaRewardZone::Describe(engine::Type<FastArenaRewardZone>& type) {
    type.Field("needResources", &FastArenaRewardZone::needResources).Required();
    type.Field("rewardZoneSaveKey", &FastArenaRewardZone::rewardZoneSaveKey).Required();
    type.Field("playerTrigger", &FastArenaRewardZone::playerTrigger).Required();
    type.Field("onEnoughResources", &FastArenaRewardZone::onEnoughResources);
    type.Field("obstacle", &FastArenaRewardZone::obstacle);
    type.Field("collectableRewardsParent", &FastArenaRewardZone::collectableRewardsParent);
}

// The prizes are gathered first, because the callback given to needResources walks that list and
// must find it filled whenever it comes. The trigger is likewise set up before it is handed over.
void FastArenaRewardZone::WhenStarted() {
    rewards.clear();
    if (collectableRewardsParent)
        for (CollectableResource* reward : collectableRewardsParent->GetAllInChildren<CollectableResource>(true))
            rewards.emplace_back(*reward);
    if (playerTrigger) {
        playerTrigger->Initialization({this, &FastArenaRewardZone::OnZoneEnter},
                                      {this, &FastArenaRewardZone::OnZoneExit});
        playerTrigger->Activate();
    }
    if (needResources)
        needResources->Initialization({std::string(), rewardZoneSaveKey},
                                      {this, &FastArenaRewardZone::OnEnoughResources}, GameAnalResType::Arena, false,
                                      playerTrigger.Get(), nullptr, 1);
}

// The backpack is checked only between entering and leaving the zone, so each start here is paired
// with a stop in OnZoneExit.
void FastArenaRewardZone::OnZoneEnter() {
    if (needResources) needResources->StartCheckPlayerBackPack();
}

void FastArenaRewardZone::OnZoneExit() {
    if (needResources) needResources->StopCheckPlayerBackPack();
}

// The prizes stand switched off until the zone is paid, so that the land they stand on does not offer them first.
void FastArenaRewardZone::OnEnoughResources() {
    // The parent is switched on before the prizes are initialized, so that they are not set up
    // under an inactive object. A prize destroyed since the start is skipped by its empty
    // reference.
    if (collectableRewardsParent) collectableRewardsParent->SetActive(true);
    for (const engine::Ref<CollectableResource>& reward : rewards)
        if (reward) reward->Initialize();
    onEnoughResources.Raise();
    // A paid zone needs no more visits, and the obstacle, where one is set, stops blocking the
    // way.
    if (playerTrigger) playerTrigger->Deactivate();
    if (obstacle) obstacle->SetEnabled(false);
}

} // namespace game
