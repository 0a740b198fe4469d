#include "game/travel/goals/TrainQuestManager.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "game/base/stock/Stock.h"
#include "game/base/tiles/TriggerWithSave.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/DelayCallManager.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/player/zones/PlayerActionWithProgressBar.h"
#include "game/travel/goals/LevelGoal.h"
#include "game/travel/goals/TrainManager.h"
#include "game/travel/train/TrainBaseManager.h"
#include "game/travel/train/TrainMoveManager.h"
#include "game/ui/markers/TargetLocationManager.h"
#include "game/ui/text/TextFormater.h"

namespace game {

ENGINE_REGISTER(TrainQuestManagerSave);
ENGINE_REGISTER(TrainQuestManager);

namespace {

// Seconds of game time from the start of a run to the banner of the next step.
constexpr float kFirstBannerDelay = 3;

bool TrainRolling() {
    const TrainManager* train = TrainManager::Instance();
    return train && train->trainMoveManager && train->trainMoveManager->IsMoving();
}

} // namespace

void TrainQuestManagerSave::Describe(engine::Type<TrainQuestManagerSave>& type) {
    type.Field("IsComplete", &TrainQuestManagerSave::IsComplete);
}

void TrainQuestManager::Describe(engine::Type<TrainQuestManager>& type) {
    type.Field("actionProgressbarController", &TrainQuestManager::actionProgressbarController);
    type.Field("resourceTransform", &TrainQuestManager::resourceTransform);
    type.Field("resourceIcon", &TrainQuestManager::resourceIcon);
    type.Field("resourceCount", &TrainQuestManager::resourceCount);
    type.Field("blockedRoad", &TrainQuestManager::blockedRoad);
    type.Action("OnAction", &TrainQuestManager::OnAction);
    type.Action("ClearSave", &TrainQuestManager::ClearGoal);
}

void TrainQuestManager::Initialization() {
    if (isInitialized) return;
    isInitialized = true;
    save = SaveLoadDataManager::TryLoadValue<TrainQuestManagerSave>(SAVE_KEY).value_or(TrainQuestManagerSave{});
    ApplicationLoader::SaveEvent.Remove({this, &TrainQuestManager::Save});
    ApplicationLoader::SaveEvent.Add({this, &TrainQuestManager::Save});
    if (actionProgressbarController)
        actionProgressbarController->Initialization({this, &TrainQuestManager::OnResourceAction},
                                                    {this, &TrainQuestManager::CanDo}, 0,
                                                    {this, &TrainQuestManager::OnEnterZone});
    UpdateQuestState();
    // A run started again at a station tells its task only while the card has no other order for the hero.
    DelayCallManager::DelayCall({this, [] { TrainManager::ShowLevelGoalNotification(false); }}, kFirstBannerDelay);
}

void TrainQuestManager::WhenDestroyed() {
    ApplicationLoader::SaveEvent.Remove({this, &TrainQuestManager::Save});
    if (LevelGoal* goal = LevelGoal::Instance())
        if (TriggerWithSave* trigger = goal->ActionTrigger())
            trigger->OnTriggerAction.Remove({this, &TrainQuestManager::OnAction});
}

void TrainQuestManager::Save() { SaveLoadDataManager::SaveValue(SAVE_KEY, save); }

void TrainQuestManager::UpdateQuestState() {
    LevelGoal* goal = LevelGoal::Instance();
    if (!goal) return;
    if (goal->GoalType() == LevelGolType::Action) HookTrigger();
    CheckLevelGoal();
}

void TrainQuestManager::HookTrigger() {
    TriggerWithSave* trigger = LevelGoal::Instance()->ActionTrigger();
    if (!trigger) return;
    trigger->OnTriggerAction.Remove({this, &TrainQuestManager::OnAction});
    trigger->OnTriggerAction.Add({this, &TrainQuestManager::OnAction});
}

void TrainQuestManager::CheckLevelGoal() {
    LevelGoal* goal = LevelGoal::Instance();
    if (!goal) return;
    // The rolling train has left its station's goal behind: the post stays down until the next one is loaded.
    const bool postUp = TrainBaseManager::CurrentLevel() > 0 && !TrainRolling();
    const bool resourceGoal = goal->GoalType() == LevelGolType::Resource;
    if (resourceTransform) resourceTransform->SetActive(resourceGoal && !save.IsComplete && postUp);
    TriggerWithSave* trigger = goal->ActionTrigger();
    const bool actionGoal = goal->GoalType() == LevelGolType::Action;
    if (blockedRoad) blockedRoad->SetActive(actionGoal && !(trigger && trigger->IsTriggered()));

    if (actionGoal) {
        if (!save.IsComplete && trigger && trigger->IsTriggered()) OnAction();
        return;
    }
    if (!resourceGoal) return;
    ActiveZonePlayerTrigger* zone =
        actionProgressbarController ? actionProgressbarController->GetPlayerTrigger() : nullptr;
    if (save.IsComplete || !postUp) {
        if (zone) zone->HideView();
        TargetLocationManager::DestroyItem(kMarkerId);
        return;
    }
    if (resourceIcon)
        if (const EntityData* entity = EntitiesDataManager::GetEntity(goal->ResourceId()))
            resourceIcon->sprite = entity->Sprite;
    // The post counts what it has been given, and the whole amount is handed over in one go: it stands at nothing
    // until the goal is met and the post goes.
    if (resourceCount) resourceCount->text = "0/" + CountTextToThousand(goal->ResourceCount());
    if (zone) zone->ShowView();
    if (actionProgressbarController)
        TargetLocationManager::CreateItem(kMarkerId, TargetLocationType::Quest,
                                          zone ? &zone->GetObject() : &actionProgressbarController->GetObject());
}

bool TrainQuestManager::CanDroopResource() const {
    LevelGoal* goal = LevelGoal::Instance();
    // Only an open delivery takes anything: an action goal has no resource (and resource 0 always counts as
    // enough), and a met goal would be paid a second time for nothing.
    if (!goal || goal->GoalType() != LevelGolType::Resource || save.IsComplete) return false;
    // Before the first blueprint the post is hidden, so the hero would lose what he carries to a post he cannot
    // see; only blueprints are taken then, since they are what raises the train's level.
    if (TrainBaseManager::CurrentLevel() <= 0 && goal->ResourceId() != TrainBaseManager::TRAIN_BLUEPRINT_ID)
        return false;
    // While the train rolls the goal is already the next station's, but the goal in the world is still the one
    // left behind: paying it again would hand the next station its goal for free.
    if (TrainRolling()) return false;
    return Stock::IsEnough(goal->ResourceId(), goal->ResourceCount());
}

void TrainQuestManager::OnEnterZone() {
    if (!CanDroopResource() && !save.IsComplete) TrainManager::ShowLevelGoalNotification();
}

void TrainQuestManager::OnResourceAction() {
    // Checked again at the moment of paying: the zone's bar may end on a frame after the stock changed.
    if (!CanDroopResource()) return;
    LevelGoal* goal = LevelGoal::Instance();
    Stock::Take(goal->ResourceId(), goal->ResourceCount(), GameAnalResType::PlayerActivity);
    if (goal->ResourceId() == TrainBaseManager::TRAIN_BLUEPRINT_ID) TrainBaseManager::UpgradeLevel(1);
    OnAction();
}

void TrainQuestManager::OnAction() {
    if (save.IsComplete) return;
    save.IsComplete = true;
    OnCompleteQuest.Raise();
}

void TrainQuestManager::ClearGoal() {
    save.IsComplete = false;
    OnCompleteQuest.Raise();
}

std::string TrainQuestManager::CountTextToThousand(int count) { return TextFormater::CountTextToThousand(count); }

} // namespace game
