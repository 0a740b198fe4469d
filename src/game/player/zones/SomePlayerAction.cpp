#include "game/player/zones/SomePlayerAction.h"

#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "game/base/stock/Stock.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/player/zones/PlayerActionWithProgressBar.h"

namespace game {

ENGINE_REGISTER(SomePlayerAction);

void SomePlayerAction::Describe(engine::Type<SomePlayerAction>& type) {
    type.Field("resourceId", &SomePlayerAction::resourceId);
    type.Field("count", &SomePlayerAction::count);
    type.Field("autoInitialization", &SomePlayerAction::autoInitialization);
    type.Field("actionProgressbarController", &SomePlayerAction::actionProgressbarController);
    type.Field("resourceView", &SomePlayerAction::resourceView);
    type.Field("resourceCountText", &SomePlayerAction::resourceCountText);
    type.Field("onComplete", &SomePlayerAction::onComplete);
    type.Action("Initialization", &SomePlayerAction::Initialization);
    type.Action("Show", &SomePlayerAction::Show);
    type.Action("Hide", &SomePlayerAction::Hide);
}

void SomePlayerAction::WhenCreated() {
    if (autoInitialization) Initialization();
}

void SomePlayerAction::WhenDestroyed() { Hide(); }

void SomePlayerAction::Initialization() {
    if (!actionProgressbarController)
        actionProgressbarController = GetObject().Get<PlayerActionWithProgressBarController>();
    if (!actionProgressbarController) return;
    actionProgressbarController->Initialization({this, &SomePlayerAction::PayAndFire},
                                                {this, &SomePlayerAction::CanPay}, 0);
    if (resourceId != 0 && resourceCountText) resourceCountText->text = "0/" + std::to_string(count);
    Show();
}

void SomePlayerAction::CanPay(bool& can) { can = resourceId == 0 || Stock::IsEnough(resourceId, count); }

void SomePlayerAction::PayAndFire() {
    if (resourceId != 0) Stock::Take(resourceId, count, GameAnalResType::PlayerActivity);
    onComplete.Raise();
}

void SomePlayerAction::Show() {
    if (actionProgressbarController)
        if (ActiveZonePlayerTrigger* zone = actionProgressbarController->GetPlayerTrigger()) zone->ShowView();
    if (resourceView) resourceView->SetActive(resourceId != 0);
}

void SomePlayerAction::Hide() {
    if (actionProgressbarController)
        if (ActiveZonePlayerTrigger* zone = actionProgressbarController->GetPlayerTrigger()) zone->Deactivate();
    if (resourceView) resourceView->SetActive(false);
}

} // namespace game
