/*
 * Runs a station that may ask a price and then raises an event. Initialization gives the progress
 * bar controller two callbacks, CanPay as the gate on the countdown and PayAndFire as its
 * completion, so the price is handled here and the timing is left to the controller. The quest
 * marker either stays on or follows the stock, and markerShown and listensToStock remember what
 * has to be undone on destruction. Without a controller the set-up stops before anything is
 * registered.
 */
#include "game/player/zones/SomePlayerAction.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/ui/Sprites.h"
#include "game/base/stock/Stock.h"
#include "game/combat/characteristics/SourceIdManager.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/player/zones/PlayerActionWithProgressBar.h"
#include "game/ui/markers/TargetLocationManager.h"
#include "game/ui/sprites/SpriteManager.h"

namespace game {

ENGINE_REGISTER(SomePlayerAction);

namespace {

constexpr std::string_view kSourcePrefix = "SomePlayerAction_";

} // namespace

void SomePlayerAction::Describe(engine::Type<SomePlayerAction>& type) {
    type.Field("resourceId", &SomePlayerAction::resourceId);
    type.Field("count", &SomePlayerAction::count);
    type.Field("autoInitialization", &SomePlayerAction::autoInitialization);
    type.Field("needTargetLocation", &SomePlayerAction::needTargetLocation);
    type.Field("targetLocationOnlyWhenHasResource", &SomePlayerAction::targetLocationOnlyWhenHasResource);
    type.Field("resourceIcon", &SomePlayerAction::resourceIcon);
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

void SomePlayerAction::WhenDestroyed() {
    Hide();
    // Unsubscribed before the marker is taken down, so that no later stock update can bring it
    // back.
    if (listensToStock) Stock::OnUpdateStock.Remove({this, &SomePlayerAction::OnUpdateStock});
    SetMarker(false);
}

void SomePlayerAction::Initialization() {
    if (!actionProgressbarController)
        actionProgressbarController = GetObject().Get<PlayerActionWithProgressBarController>();
    if (!actionProgressbarController) return;
    // Must come before the first SetMarker, which ignores a station without an id. A repeated
    // Initialization keeps the old id, since a marker already created can only be destroyed under
    // it.
    if (uniqueId.empty()) uniqueId = SourceIdManager::RegisterNewSource(kSourcePrefix);
    if (needTargetLocation) {
        // A free station has no stock to wait for, so it takes the other branch and shows its
        // marker at once, whatever targetLocationOnlyWhenHasResource says.
        if (targetLocationOnlyWhenHasResource && resourceId != 0) {
            if (!listensToStock) Stock::OnUpdateStock.Add({this, &SomePlayerAction::OnUpdateStock});
            listensToStock = true;
            // Sets the marker from the present stock instead of waiting for the next change.
            OnUpdateStock();
        } else {
            SetMarker(true);
        }
    }
    actionProgressbarController->Initialization({this, &SomePlayerAction::PayAndFire},
                                                {this, &SomePlayerAction::CanPay}, 0);
    if (resourceId != 0) {
        if (resourceIcon)
            if (const engine::Sprite* sprite = SpriteManager::GetEntitySprite(resourceId))
                resourceIcon->sprite = sprite->name;
        // With a count of 5 the text reads "0/5". The 0 is fixed, because the price is taken whole
        // on completion and not bit by bit.
        if (resourceCountText) resourceCountText->text = "0/" + std::to_string(count);
    }
    Show();
}

// The marker leads the hero here only once he can pay for what the station does.
void SomePlayerAction::OnUpdateStock() { SetMarker(Stock::IsEnough(resourceId, count)); }

// Acts only on a change. With a price of 10 and a stock going 8, 12, 15, the marker is created at
// 12 and the update at 15 does nothing.
void SomePlayerAction::SetMarker(bool shown) {
    if (shown == markerShown || uniqueId.empty()) return;
    markerShown = shown;
    if (!shown) return TargetLocationManager::DestroyItem(uniqueId);
    engine::Object& target = actionProgressbarController ? actionProgressbarController->GetObject() : GetObject();
    TargetLocationManager::CreateItem(uniqueId, TargetLocationType::Quest, &target);
}

void SomePlayerAction::CanPay(bool& can) { can = resourceId == 0 || Stock::IsEnough(resourceId, count); }

void SomePlayerAction::PayAndFire() {
    // Paid before the event is raised, so that whatever content has wired to it finds the price
    // already taken.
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
