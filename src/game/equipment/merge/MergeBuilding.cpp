/*
 * Ties two places in the world to the merge feature and to the train's level. The bench's trigger
 * opens the merge window on entry and closes it on exit. The blueprint place compares the train's
 * level with its own, at creation and on each level change, and shows its zone only when they
 * match. Filling its progress bar then takes one blueprint from the stock and raises the train a
 * level.
 */
#include "game/equipment/merge/MergeBuilding.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "game/base/stock/Stock.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/player/zones/PlayerActionWithProgressBar.h"
#include "game/travel/train/TrainBanner.h"
#include "game/travel/train/TrainBaseManager.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/WindowManager.h"

namespace game {

ENGINE_REGISTER(MergeBuilding);
ENGINE_REGISTER(CarriageBlueprintPlace);

void MergeBuilding::Describe(engine::Type<MergeBuilding>& type) {
    type.Field("playerTrigger", &MergeBuilding::playerTrigger).Required();
}

void MergeBuilding::WhenStarted() {
    playerTrigger->Initialization({this, &MergeBuilding::OnEnter}, {this, &MergeBuilding::OnExit});
    playerTrigger->Activate();
}

void MergeBuilding::OnEnter() {
    WindowManager::OpenFromZone(WindowType::MergeWindow, {this, [] {
                                                              WindowManager::OpenWindow(WindowType::MergeWindow);
                                                              SoundManager::PlaySound(kOpenSound, false, false, 1,
                                                                                      false, kOpenVolume);
                                                          }});
}

void MergeBuilding::OnExit() { WindowManager::CloseFromZone(WindowType::MergeWindow); }

void CarriageBlueprintPlace::Describe(engine::Type<CarriageBlueprintPlace>& type) {
    type.Field("atLevel", &CarriageBlueprintPlace::atLevel);
    type.Field("actionProgressbarController", &CarriageBlueprintPlace::actionProgressbarController).Required();
    type.Field("place", &CarriageBlueprintPlace::place);
}

void CarriageBlueprintPlace::WhenCreated() {
    actionProgressbarController->Initialization({this, &CarriageBlueprintPlace::OnAction},
                                                {this, &CarriageBlueprintPlace::CanDo}, 0,
                                                {this, &CarriageBlueprintPlace::OnEnter});
    // The event reports later changes only, so the refresh below settles the state for the level
    // the train already has.
    TrainBaseManager::OnUpgradeLevel.Add({this, &CarriageBlueprintPlace::Refresh});
    Refresh();
}

void CarriageBlueprintPlace::WhenDestroyed() {
    TrainBaseManager::OnUpgradeLevel.Remove({this, &CarriageBlueprintPlace::Refresh});
}

void CarriageBlueprintPlace::Refresh() {
    if (!place) return;
    const bool open = TrainBaseManager::CurrentLevel() == atLevel;
    // Stamped only when the zone goes from hidden to shown, so a refresh that finds it open does
    // not restart the quiet time. Opened at 10.0, an entry without a blueprint at 11.0 stays
    // silent and one at 12.0 shows the banner.
    if (open && !place->ActiveSelf()) openedAt = engine::Time::Now();
    place->SetActive(open);
}

bool CarriageBlueprintPlace::CanDroopResource() const {
    return Stock::IsEnough(TrainBaseManager::TRAIN_BLUEPRINT_ID, 1) && TrainBaseManager::CurrentLevel() == atLevel;
}

void CarriageBlueprintPlace::OnEnter() {
    // A hero who can pay gets no banner, since the bar itself serves him.
    if (CanDroopResource() || engine::Time::Now() - openedAt < kQuietAfterOpening) return;
    TrainBanner::Show(kFindBlueprints);
}

void CarriageBlueprintPlace::OnAction() {
    // A second bar cannot pay twice: the condition is checked again at the moment of taking.
    if (!CanDroopResource()) return;
    // Payment comes before the rise: once the level has moved past `atLevel`, the check above
    // turns down a further call.
    Stock::Take(TrainBaseManager::TRAIN_BLUEPRINT_ID, 1, GameAnalResType::PlayerActivity);
    TrainBaseManager::UpgradeLevel(1);
}

} // namespace game
