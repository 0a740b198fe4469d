/*
 * Runs a node that yields resources when struck and refills after a rest. OnHit takes units from
 * currentCapacity, converts them to resources through resourcePerCapacity, refreshes the view and
 * restarts the recovery timer; RecoveryCapacity later fills the node completely. The capacity
 * drives the stage, the bar and the obstacle alike, so it has to change before any of them is
 * updated. Initialize must run first, as it reads the definition and finds the animation.
 */
#include "game/base/nodes/Resource.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/pieces/ResourceCapacityView.h"
#include "game/base/pieces/ResourcePiece.h"
#include "game/base/pieces/ResourceViewAnimation.h"
#include "game/base/stock/Stock.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/registry/IDComponent.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/mining/PlayerMining.h"
#include "game/quests/QuestEvent.h"
#include "game/ui/sound/SoundManager.h"

namespace game {

// Authored as ResourceNode: a bare "Resource" reads like the resource definitions of Data/Entities/Resource.
ENGINE_REGISTER_AS(Resource, "ResourceNode");

void Resource::Describe(engine::Type<Resource>& type) {
    type.Field("RecoveryTime", &Resource::RecoveryTime);
    type.Field("IgnoreRecoveryTimeFromAdminData", &Resource::IgnoreRecoveryTimeFromAdminData);
    type.Field("MinEquipLevel", &Resource::MinEquipLevel);
    type.Field("obstacleStatic", &Resource::obstacleStatic);
    type.Field("disableObstacleOnEndCapacity", &Resource::disableObstacleOnEndCapacity);
    type.Field("obstacle", &Resource::obstacle);
    type.Field("sound", &Resource::sound);
    type.Field("capacityView", &Resource::capacityView);
    type.Field("OnEndCapacitySceneEvent", &Resource::OnEndCapacitySceneEvent);
    type.Field("OnRecoveryCapacitySceneEvent", &Resource::OnRecoveryCapacitySceneEvent);
    type.Field("onHit", &Resource::onHit);
}

void Resource::SetData() {
    const ResourceObjectData data = EntitiesDataManager::GetComponent<ResourceObjectData>(GetID(&GetObject()));
    defaultCapacity = data.Capacity;
    resourcePerCapacity = data.ResourcesPerCapacity;
    ResourceType = data.CollectResourceID;
    // A node flagged to ignore the definition keeps the recovery time authored on its own
    // component.
    if (!IgnoreRecoveryTimeFromAdminData) RecoveryTime = data.RecoveryTime;
}

void Resource::Initialize() {
    SetData();
    // At least 1, so a definition with 0 or less still gives something for each unit of capacity.
    resourcePerCapacity = std::max(resourcePerCapacity, 1);
    animation = GetObject().Get<ResourceViewAnimation>();
    LoadSave();
    UpdateView();
    initialized = true;
    // Raised on every start, even for a node that begins empty, so listeners cannot take it as
    // proof that there is something to mine.
    OnRecoveryCapacity.Raise(this);
    OnRecoveryCapacitySceneEvent.Raise();
    if (ResourceCapacityViewContaier* bar = capacityView.Get()) bar->Initialization();
    id = GetID(&GetObject());
    if (currentCapacity <= 0 && !obstacleStatic) SetObstacle(false);
}

// Capacity 3, power 5 and 2 resources per unit: taken is 3, collected is 6, and the result is {6,
// true} because nothing is left. With capacity 10 the same blow takes 5, collects 10 and returns
// {10, false}. An empty node answers {0, true} without a sound or a view change.
ResourceHit Resource::OnHit(int power, engine::Object* miner, const CorrectEquipLevelData* equip) {
    if (currentCapacity <= 0) return {0, true};
    const int taken = std::min(currentCapacity, power);
    const int collected = taken * resourcePerCapacity;
    // A refused hit still shows, so the player sees the tool bounce off.
    if (ResourceViewAnimation* view = animation.Get()) view->OnHit(collected, miner, ResourceType);
    // Returns before any state changes, so a refused hit costs no capacity, makes no quest
    // progress and does not put off the recovery. A hit without equipment data is not refused.
    if (equip && !equip->IsCorrectLevel) return {0, false};

    currentCapacity -= taken;
    PlayHitSound();
    UpdateView(collected);
    // Every accepted hit starts the wait again, so the node refills RecoveryTime seconds after the
    // last hit, not the first, and a half-mined node refills as well.
    RecoveryDelay(RecoveryTime);
    const std::string type = std::to_string(ResourceType);
    QuestEvent::Report("Resource", type, "Collect", collected, &GetObject());
    if (equip) QuestEvent::Report("Resource", type, "CollectByPlayer", collected, &GetObject());
    if (currentCapacity <= 0) {
        if (disableObstacleOnEndCapacity && !obstacleStatic) SetObstacle(false);
        // The emptying hit raises the end events and returns here; onHit and
        // ProgressTrackerComplete below belong to hits that leave something.
        OnEndCapacity.Raise(this);
        OnEndCapacitySceneEvent.Raise();
        return {collected, true};
    }
    onHit.Raise();
    ProgressTrackerComplete();
    return {collected, false};
}

void Resource::RecoveryDelay(float seconds) {
    // The field is tested, not the argument: a RecoveryTime of 0 or less means the node never
    // refills by timer, whatever delay was asked for.
    if (RecoveryTime <= 0) return;
    // One pending call at most; without the cancel an earlier hit's timer would refill the node
    // while it is still being mined.
    capacityRecoveryDelay.Cancel();
    capacityRecoveryDelay = DelayCallManager::DelayCall({this, &Resource::RecoveryCapacity}, std::max(seconds, 0.0f));
}

void Resource::RecoveryCapacity() {
    if (ResourceViewAnimation* view = animation.Get()) view->RespawnAnimation();
    // Set ahead of the view, the obstacle and the events, so the redraw and the listeners find a
    // full node.
    currentCapacity = defaultCapacity;
    UpdateView();
    SetObstacle(true);
    OnRecoveryCapacity.Raise(this);
    OnRecoveryCapacitySceneEvent.Raise();
}

int Resource::Stage() const {
    if (currentCapacity <= 0 || defaultCapacity <= 0) return kEmptyStage;
    // Computed in float so that fractions count against the limits: 3 of 8 is 37.5, not 37. The
    // check above keeps defaultCapacity from being a zero divisor.
    const float percent = static_cast<float>(currentCapacity) * 100 / static_cast<float>(defaultCapacity);
    if (percent < kWornPercent) return 2;
    if (percent < kFreshPercent) return 1;
    return 0;
}

void Resource::PlayHitSound() {
    if (sound.empty()) return;
    engine::AudioSource& source =
        SoundManager::PlaySound(sound, false, false, 1, false, kHitVolume, 0, 0, GetTransform().Position());
    source.pitch = RandomPitch(kHitPitchLow, kHitPitchHigh);
}

// Empty when there is no hero, no mining component on him or no limit for this resource; callers
// then leave the bar's full mark as it was.
std::optional<int> Resource::CarryLimit() const {
    const PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    const PlayerMining* mining = hero ? hero->GetObject().Get<PlayerMining>() : nullptr;
    const int* limit = mining ? mining->LimitIds().Find(ResourceType) : nullptr;
    if (!limit) return std::nullopt;
    return *limit;
}

void Resource::UpdateView(int collected) {
    if (ResourceViewAnimation* view = animation.Get()) view->SetStage(Stage());
    ResourceCapacityViewContaier* bar = capacityView.Get();
    if (!bar) return;
    // The bar counts resources, not units of capacity: 4 units left at 2 each show as 8. For the
    // mark below, a limit of 20 with 15 in stock and 6 just struck gives 21, so it is already set.
    bar->UpdateValue(resourcePerCapacity * currentCapacity);
    // What was just struck is still on its way to the stock; the mark already counts it.
    if (const std::optional<int> limit = CarryLimit())
        bar->UpdateMaxStatus(Stock::GetCount(ResourceType) + collected >= *limit);
    if (currentCapacity == 0) bar->SmoothHide();
}

void Resource::ShowResourceCapacity() {
    ResourceCapacityViewContaier* bar = capacityView.Get();
    // An empty node shows no bar, in line with UpdateView, which hides it when the capacity
    // reaches 0.
    if (!bar || currentCapacity == 0) return;
    const EntityData* definition = EntitiesDataManager::GetEntity(id);
    bar->SmoothShow(definition ? definition->Sprite : std::string());
    bar->UpdateValue(resourcePerCapacity * currentCapacity);
    if (const std::optional<int> limit = CarryLimit()) bar->UpdateMaxStatus(Stock::GetCount(ResourceType) >= *limit);
}

void Resource::HideResourceCapacity() {
    if (ResourceCapacityViewContaier* bar = capacityView.Get()) bar->SmoothHide();
}

void Resource::SetObstacle(bool on) {
    if (engine::Object* carve = obstacle.Get()) carve->SetActive(on);
}

// The delayed call points at this node, so it must not stay pending once the node is gone.
void Resource::WhenDestroyed() { capacityRecoveryDelay.Cancel(); }

} // namespace game
