/*
 * Runs a spot where the player pays one train blueprint to raise the train to opensLevel. The
 * progress bar controller drives it through three callbacks bound at creation: OnEnter explains
 * what is lacking, CanDo vetoes the action, and OnAction takes payment. All three rest on
 * CanDropBlueprint, which reads the stock and the train level afresh, so nothing about progress is
 * kept here.
 */
#include "game/travel/train/TrainTutorialBlueprintPlace.h"

#include "engine/scene/Object.h"
#include "game/base/stock/Stock.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/player/zones/PlayerActionWithProgressBar.h"
#include "game/travel/train/TrainBanner.h"
#include "game/travel/train/TrainBaseManager.h"

namespace game {

ENGINE_REGISTER(TrainTutorialBlueprintPlace);

void TrainTutorialBlueprintPlace::Describe(engine::Type<TrainTutorialBlueprintPlace>& type) {
    type.Field("actionProgressbarController", &TrainTutorialBlueprintPlace::actionProgressbarController);
    type.Field("opensLevel", &TrainTutorialBlueprintPlace::opensLevel);
}

void TrainTutorialBlueprintPlace::WhenCreated() {
    if (!actionProgressbarController)
        actionProgressbarController =
            engine::Ref<PlayerActionWithProgressBarController>(Get<PlayerActionWithProgressBarController>());
    if (actionProgressbarController)
        actionProgressbarController->Initialization({this, &TrainTutorialBlueprintPlace::OnAction},
                                                    {this, &TrainTutorialBlueprintPlace::CanDo}, 0,
                                                    {this, &TrainTutorialBlueprintPlace::OnEnter});
    // Decided once, at creation. If the level rises by some other route later, the place stays
    // visible until then, but CanDropBlueprint already refuses the blueprint.
    GetObject().SetActive(TrainBaseManager::CurrentLevel() < opensLevel);
}

bool TrainTutorialBlueprintPlace::CanDropBlueprint() const {
    return Stock::IsEnough(TrainBaseManager::TRAIN_BLUEPRINT_ID, 1) && TrainBaseManager::CurrentLevel() < opensLevel;
}

// Unlike CanDropBlueprint this ignores opensLevel: with a blueprint in stock and the train at
// level 1, it is false even while a place with opensLevel 3 would accept one.
bool TrainTutorialBlueprintPlace::CanDroopResource() {
    return Stock::IsEnough(TrainBaseManager::TRAIN_BLUEPRINT_ID, 1) && TrainBaseManager::CurrentLevel() == 0;
}

void TrainTutorialBlueprintPlace::OnEnter() {
    if (!CanDropBlueprint()) TrainBanner::Show(kFindBlueprints);
}

void TrainTutorialBlueprintPlace::OnAction() {
    // A second bar cannot pay twice: the condition is checked again at the moment of taking.
    if (!CanDropBlueprint()) return;
    // CanDropBlueprint has just proved the level is below opensLevel, so the step computed below
    // is at least 1: from level 1 with opensLevel 3 it is 2.
    Stock::Take(TrainBaseManager::TRAIN_BLUEPRINT_ID, 1, GameAnalResType::PlayerActivity);
    // A carriage's blueprint opens it even when a station before was left with its own carriage shut.
    TrainBaseManager::UpgradeLevel(opensLevel - TrainBaseManager::CurrentLevel());
    GetObject().SetActive(false);
}

} // namespace game
