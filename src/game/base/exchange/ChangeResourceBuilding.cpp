/*
 * Wires a trigger, a player zone and the stock into one exchange loop. Initialize loads the rate
 * and hands StartChangeResource and StopChangeResources to the zone, which stays asleep until
 * ActivateZone wakes it. A start launches ChangeResourcesRoutine, which works out each batch
 * afresh from the stock and ends when isChangeWorkNow is cleared or less than one exchange unit is
 * left. Both ways out go through StopChangeResources, so the flag, the routine and the animator
 * are reset together.
 */
#include "game/base/exchange/ChangeResourceBuilding.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/delivery/NeedResources.h"
#include "game/base/exchange/ChangeResourceBuildingWindow.h"
#include "game/base/loot/DropObjectManager.h"
#include "game/base/pieces/DropResourcesAnimation.h"
#include "game/base/stock/Stock.h"
#include "game/base/tiles/TriggerWithSave.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/registry/IDComponent.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"

namespace game {

ENGINE_REGISTER(ChangeResourceBuilding);

void ChangeResourceBuilding::Describe(engine::Type<ChangeResourceBuilding>& type) {
    type.Field("UnitId", &ChangeResourceBuilding::unitId);
    type.Field("IsUniqueIdByWorld", &ChangeResourceBuilding::isUniqueIdByWorld);
    type.Field("TileUnitType", &ChangeResourceBuilding::tileUnitType);
    type.Field("triggerWithSave", &ChangeResourceBuilding::triggerWithSave).Required();
    type.Field("activeZone", &ChangeResourceBuilding::activeZone).Required();
    type.Field("animator", &ChangeResourceBuilding::animator);
    type.Field("needResourceSprite", &ChangeResourceBuilding::needResourceSprite);
    type.Field("getResourceSprite", &ChangeResourceBuilding::getResourceSprite);
    type.Field("needCountText", &ChangeResourceBuilding::needCountText);
    type.Field("getCountText", &ChangeResourceBuilding::getCountText);
    type.Field("window", &ChangeResourceBuilding::window);
    type.Field("needDropPlace", &ChangeResourceBuilding::needDropPlace);
    type.Field("onStartChangeResource", &ChangeResourceBuilding::onStartChangeResource);
    type.Action("StartChangeResource", &ChangeResourceBuilding::StartChangeResource);
    type.Action("StopChangeResources", &ChangeResourceBuilding::StopChangeResources);
}

void ChangeResourceBuilding::WhenStarted() { Initialize(); }

// The flag is set before anything else, so a nested or repeated call returns before it can
// subscribe to the trigger twice.
void ChangeResourceBuilding::Initialize() {
    if (initialized) return;
    initialized = true;
    dataComponent = EntitiesDataManager::GetComponent<ChangeResourceBuildingDataComponent>(GetID(&GetObject()));
    if (activeZone) {
        activeZone->Initialization({this, &ChangeResourceBuilding::StartChangeResource},
                                   {this, &ChangeResourceBuilding::StopChangeResources});
    }
    // The zone wakes with the trigger: at once when it fired in an earlier game, else when it fires.
    if (triggerWithSave) {
        // Subscribing comes before the check, so the zone is woken whether the trigger has already
        // fired or fires later.
        triggerWithSave->OnTriggerAction.Add({this, &ChangeResourceBuilding::ActivateZone});
        if (triggerWithSave->IsTriggered()) ActivateZone();
    }
    // The hero's animation is looked up once. If there is no hero at this moment the reference
    // stays empty, and the routine exchanges without flying pieces.
    if (PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack()) {
        dropResourcesAnimation = hero->GetObject().GetInChildren<DropResourcesAnimation>();
    }
    // An id without a definition leaves the authored sprite in place, while the counts below are
    // written regardless.
    const EntityData* paid = EntitiesDataManager::GetEntity(dataComponent.NeedResourceId);
    const EntityData* given = EntitiesDataManager::GetEntity(dataComponent.GetResourceId);
    if (needResourceSprite && paid) needResourceSprite->sprite = paid->Sprite;
    if (getResourceSprite && given) getResourceSprite->sprite = given->Sprite;
    if (needCountText) needCountText->text = std::to_string(dataComponent.NeedResourceCount);
    if (getCountText) getCountText->text = std::to_string(dataComponent.GetResourceCount);
    if (window)
        window->UpdateWindow(dataComponent.NeedResourceId, dataComponent.NeedResourceCount, dataComponent.GetResourceId,
                             dataComponent.GetResourceCount);
}

void ChangeResourceBuilding::ActivateZone() {
    if (activeZone) activeZone->Activate();
}

// The trigger is a separate component that holds a callback into this one, so the callback must go
// before this object does.
void ChangeResourceBuilding::WhenDestroyed() {
    if (triggerWithSave) triggerWithSave->OnTriggerAction.Remove({this, &ChangeResourceBuilding::ActivateZone});
}

// A building without a trigger counts as locked, which turns both start and stop into no-ops.
bool ChangeResourceBuilding::Unlocked() const { return triggerWithSave && triggerWithSave->IsTriggered(); }

// The test for a positive count also protects the routine, which divides by NeedResourceCount: a
// rate of zero never gets as far as the division.
bool ChangeResourceBuilding::CanChange() const {
    return dataComponent.NeedResourceCount > 0 &&
           Stock::IsEnough(dataComponent.NeedResourceId, dataComponent.NeedResourceCount);
}

void ChangeResourceBuilding::StartChangeResource() {
    if (!Unlocked() || !CanChange()) return;
    // A routine left from an earlier start is stopped first, so two loops never draw on the stock
    // together. The flag must be up before the new routine starts, because its loop tests it on
    // entry.
    StopRoutine(routine);
    isChangeWorkNow = true;
    routine = StartRoutine(ChangeResourcesRoutine());
    SetWork(true);
    onStartChangeResource.Raise();
    ProgressTrackerComplete();
}

// Called when the hero leaves and also by the routine itself when the stock runs short; in that
// second case the caller returns right afterwards.
void ChangeResourceBuilding::StopChangeResources() {
    if (!Unlocked()) return;
    isChangeWorkNow = false;
    StopRoutine(routine);
    SetWork(false);
}

void ChangeResourceBuilding::SetWork(bool work) {
    if (animator) animator->SetBool("Work", work);
}

// A rate above the batch limit would take less than one unit a step and spin without exchanging, so the batch
// never falls below one unit.
engine::Routine ChangeResourceBuilding::ChangeResourcesRoutine() {
    const int unit = dataComponent.NeedResourceCount;
    // The batch is kept as a float because growth of five percent would be lost on small whole
    // numbers: 5 would become 5.25, round to 5 and never grow. From a unit of 1 the limit is
    // reached after 142 steps, about 14 seconds.
    float batch = static_cast<float>(unit);
    while (isChangeWorkNow) {
        // The stock is checked again on every pass, since the last batch or something else may
        // have used it up during the wait.
        if (!CanChange()) {
            StopChangeResources();
            co_return;
        }
        const int held = Stock::GetCount(dataComponent.NeedResourceId);
        const int wanted = std::max(engine::RoundToInt(batch), unit);
        // Integer division cuts the amount down to whole exchange units. With a unit of 10 that
        // yields 3, a wanted batch of 27 and 47 held, take is 20 and give is 6. Both wanted and
        // held are at least one unit here, so take is never zero.
        const int take = std::min(wanted, held) / unit * unit;
        const int give = take / unit * dataComponent.GetResourceCount;
        if (dropResourcesAnimation && needDropPlace) {
            dropResourcesAnimation->StartAnimation(CostData({Cost(dataComponent.NeedResourceId, take)}), *needDropPlace,
                                                   needDropPlace->GetTransform().Position(),
                                                   DropResourcesAnimationType::OneByOneWithDelayLeftRight, true,
                                                   kMaxPaidPieces);
        }
        // There is no co_await between taking and adding, so a stop that comes during the wait
        // cannot separate a payment from its yield.
        Stock::Take(dataComponent.NeedResourceId, take, GameAnalResType::Building);
        Stock::Add(dataComponent.GetResourceId, give, GameAnalResType::Building);
        DropObjectData show;
        show.LifeTime = 1;
        show.AutoTake = true;
        show.DropAndTake = true;
        DropObjectManager::SpawnDropObject(dataComponent.GetResourceId, give, GetTransform().Position(), show, 0);
        // Waiting after the exchange rather than before it lets the first batch go through as soon
        // as the routine runs.
        co_await engine::Seconds(kStepSeconds);
        // The growth lives in this local variable, so leaving the zone and coming back begins
        // again at one unit.
        batch = std::min(batch * kGrowth, kBatchLimit);
    }
}

} // namespace game
