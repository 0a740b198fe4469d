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
}

void TrainTutorialBlueprintPlace::WhenCreated() {
    if (!actionProgressbarController)
        actionProgressbarController =
            engine::Ref<PlayerActionWithProgressBarController>(Get<PlayerActionWithProgressBarController>());
    if (actionProgressbarController)
        actionProgressbarController->Initialization({this, &TrainTutorialBlueprintPlace::OnAction},
                                                    {this, &TrainTutorialBlueprintPlace::CanDo}, 0,
                                                    {this, &TrainTutorialBlueprintPlace::OnEnter});
    GetObject().SetActive(TrainBaseManager::CurrentLevel() == 0);
}

bool TrainTutorialBlueprintPlace::CanDroopResource() {
    return Stock::IsEnough(TrainBaseManager::TRAIN_BLUEPRINT_ID, 1) && TrainBaseManager::CurrentLevel() == 0;
}

void TrainTutorialBlueprintPlace::OnEnter() {
    if (!CanDroopResource()) TrainBanner::Show(kFindBlueprints);
}

void TrainTutorialBlueprintPlace::OnAction() {
    // A second bar cannot pay twice: the condition is checked again at the moment of taking.
    if (!CanDroopResource()) return;
    Stock::Take(TrainBaseManager::TRAIN_BLUEPRINT_ID, 1, GameAnalResType::PlayerActivity);
    TrainBaseManager::UpgradeLevel(1);
    GetObject().SetActive(false);
}

} // namespace game
