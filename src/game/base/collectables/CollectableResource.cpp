/*
 * Runs a pickup from locked or free to taken. Initialize loads the record and, where there is a
 * site to pay, hands it StartWork as a callback; without a site StartWork follows at once.
 * StartWork retires a pickup that was already taken, or arms a progress bar or a zone that opens a
 * window. The bar, the free button and some of the ads lead to the take animation, which flies the
 * pickup to the hero and ends in Grant. `taking` covers the flight and `save.Take` the time after
 * it, so that rewards are granted once.
 */
#include "game/base/collectables/CollectableResource.h"

#include <cmath>

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/base/collectables/CollectableInfoWindow.h"
#include "game/base/delivery/NeedResources.h"
#include "game/base/loot/DropObjectManager.h"
#include "game/base/pieces/ResourceView.h"
#include "game/base/stock/Stock.h"
#include "game/base/tiles/TileUnitSaveKey.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/device/EasyVibration.h"
#include "game/core/locale/LocalesManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/player/zones/PlayerActionWithProgressBar.h"
#include "game/quests/QuestEvent.h"
#include "game/shop/RewardAdWorldPromoWindowController.h"
#include "game/ui/markers/TargetLocationDataManager.h"
#include "game/ui/markers/TargetLocationManager.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/text/TextFormater.h"

namespace game {

namespace {

// The pieces that show a payment or a bonus: they live a second and never grant, the stock has moved already.
constexpr float kShowLifetime = 1;
constexpr int kShowPieces = 10;

} // namespace

ENGINE_REGISTER(CollectableResourceSave);
ENGINE_REGISTER(CollectableResource);

void CollectableResourceSave::Describe(engine::Type<CollectableResourceSave>& type) {
    type.Field("Take", &CollectableResourceSave::Take);
}

void CollectableResource::Describe(engine::Type<CollectableResource>& type) {
    type.Field("UnitId", &CollectableResource::unitId);
    type.Field("IsUniqueIdByWorld", &CollectableResource::isUniqueIdByWorld);
    type.Field("TileUnitType", &CollectableResource::tileUnitType);
    type.Field("id", &CollectableResource::id);
    type.Field("count", &CollectableResource::count);
    type.Field("items", &CollectableResource::items);
    type.Field("showWindow", &CollectableResource::showWindow);
    type.Field("infoWindow", &CollectableResource::infoWindow);
    type.Field("onlyReward", &CollectableResource::onlyReward);
    type.Field("canOpenByReward", &CollectableResource::canOpenByReward);
    type.Field("rewardCostPercentAdd", &CollectableResource::rewardCostPercentAdd);
    type.Field("rewardXCount", &CollectableResource::rewardXCount);
    type.Field("rewardPlacement", &CollectableResource::rewardPlacement);
    type.Field("overrideTitle", &CollectableResource::overrideTitle);
    type.Field("overrideDescription", &CollectableResource::overrideDescription);
    type.Field("worldTitleType", &CollectableResource::worldTitleType);
    type.Field("customWorldTitle", &CollectableResource::customWorldTitle);
    type.Field("world3DTitleView", &CollectableResource::world3DTitleView);
    type.Field("view", &CollectableResource::view);
    type.Field("fxTransform", &CollectableResource::fxTransform);
    type.Field("particle", &CollectableResource::particle);
    type.Field("closedParticle", &CollectableResource::closedParticle);
    type.Field("onOpenParticle", &CollectableResource::onOpenParticle);
    type.Field("icon", &CollectableResource::icon);
    type.Field("getIconFromAdminData", &CollectableResource::getIconFromAdminData);
    type.Field("magicWallFxTransform", &CollectableResource::magicWallFxTransform);
    type.Field("rotationSpeed", &CollectableResource::rotationSpeed);
    type.Field("rotationAxis", &CollectableResource::rotationAxis);
    type.Field("alwaysVisible", &CollectableResource::alwaysVisible);
    type.Field("obstacle", &CollectableResource::obstacle);
    type.Field("dontDisableObstacleOnOpen", &CollectableResource::dontDisableObstacleOnOpen);
    type.Field("blockTargetLocation", &CollectableResource::blockTargetLocation);
    type.Field("actionProgressbarController", &CollectableResource::actionProgressbarController);
    type.Field("zoneForResources", &CollectableResource::zoneForResources);
    type.Field("zoneForNeedResources", &CollectableResource::zoneForNeedResources);
    type.Field("needResources", &CollectableResource::needResources);
    type.Field("IgnoreTileSaveKey", &CollectableResource::IgnoreTileSaveKey);
    type.Field("onStartCollect", &CollectableResource::onStartCollect);
    type.Field("onCollect", &CollectableResource::onCollect);
    type.Field("onOpen", &CollectableResource::onOpen);
    type.Field("onShow", &CollectableResource::onShow);
    type.Field("onHide", &CollectableResource::onHide);
}

// The obstacle becomes a sibling, so that hiding the pickup does not take the obstacle's switch with it.
void CollectableResource::WhenCreated() {
    if (obstacle) obstacle->SetParent(GetObject().Parent());
}

void CollectableResource::WhenStarted() {
    // `rotationSpeed` is passed as the tween's duration: with a unit axis, 4 means one turn in
    // four seconds, and a larger value turns slower. Incremental loops add each turn to the last,
    // so the view does not snap back.
    if (view && rotationSpeed != 0) {
        engine::tween::Rotate(view->GetTransform(), rotationAxis * 360.0f, rotationSpeed,
                              engine::tween::RotateMode::Beyond360, engine::tween::Space::Local)
            .Ease(engine::Easing::Linear)
            .Loops(-1, engine::tween::LoopType::Incremental);
    }
    if (alwaysVisible) {
        Show();
    } else {
        Hide();
    }
}

// Built on first use and then kept, so later changes to the unit's id do not reach it. An
// `IgnoreTileSaveKey` of "Chest" with unit 7 gives an empty first part and "Chest7" as the second.
const SaveKeyPair& CollectableResource::Key() {
    if (!saveKey) {
        saveKey = IgnoreTileSaveKey.empty() ? TileUnitSaveKey::GetSaveKey(*this, CollectableResourceSave::SaveKey)
                                            : SaveKeyPair{"", IgnoreTileSaveKey + std::to_string(unitId)};
    }
    return *saveKey;
}

// Worked out afresh when the marker is created and again when it is removed, so what the id is
// built from must not change in between, or the marker would not be found.
std::string CollectableResource::MarkerId() const {
    return TileUnitSaveKey::GetUniqueId(*this, CollectableResourceSave::SaveKey);
}

// The record is loaded first, because both the site and StartWork depend on `save.Take`. The
// payment zone has its callbacks before the site receives it.
void CollectableResource::Initialize() {
    save = SaveLoadDataManager::LoadValue<CollectableResourceSave>(Key());
    if (!save.Take) {
        // A taken pickup has nothing new to write and adds no handler; for the others, removing
        // first avoids a double one.
        ApplicationLoader::SaveEvent.Remove({this, &CollectableResource::Save});
        ApplicationLoader::SaveEvent.Add({this, &CollectableResource::Save});
    }
    if (zoneForNeedResources) {
        zoneForNeedResources->Initialization({this, &CollectableResource::OnZoneEnter},
                                             {this, &CollectableResource::OnZoneExit});
    }
    if (!needResources) {
        StartWork();
        return;
    }
    // Added before the site is initialized, so that an event raised during that very call is
    // heard.
    needResources->OnInitialization.Add({this, &CollectableResource::OnSiteInitialized});
    needResources->Initialization(TileUnitSaveKey::GetSaveKey(*this, CollectableResourceSave::SaveKey),
                                  {this, &CollectableResource::StartWork}, GameAnalResType::PlayerActivity, save.Take,
                                  zoneForNeedResources.Get());
}

void CollectableResource::OnSiteInitialized(NeedResources* site) {
    // A locked pickup becomes visible once its site waits for payment; otherwise it stays as it is
    // until StartWork.
    if (site && site->IsWaitForResources()) Show();
}

// A site with an empty cost list counts as no payment. The reads of `Cost.front()` in this class
// rely on this check or an equal one.
bool CollectableResource::HasPayment() const { return needResources && !needResources->GetCost().Cost.empty(); }

bool CollectableResource::SiteWaiting() const { return needResources && needResources->IsWaitForResources(); }

void CollectableResource::StartWork() {
    // Also raised for a pickup loaded as already taken, as is `onCollect` below, so listeners must
    // expect both events without a take having just happened.
    onOpen.Raise();
    if (save.Take) {
        SetObstacle(false);
        GetObject().SetActive(false);
        onCollect.Raise();
        return;
    }
    if (!alwaysVisible) Show();
    if (needResources && zoneForNeedResources) {
        zoneForNeedResources->Deactivate();
        if (closedParticle) closedParticle->GetObject().SetActive(false);
        if (onOpenParticle) onOpenParticle->Play();
        // Must come after Show, which switches the obstacle on.
        if (!dontDisableObstacleOnOpen) SetObstacle(false);
    }
    if (magicWallFxTransform) magicWallFxTransform->SetActive(false);
    if (!blockTargetLocation) TargetLocationManager::CreateItem(MarkerId(), TargetLocationType::Activity, &GetObject());
    // A pickup with a price is taken through the bar even when it has a window, as the window
    // served for the payment. Only one without a price and with `showWindow` goes on to the second
    // zone.
    if (HasPayment() || !showWindow) {
        if (actionProgressbarController) {
            actionProgressbarController->Initialization({this, &CollectableResource::PlayTakeAnimation},
                                                        {this, &CollectableResource::CanTake}, 0);
        }
        return;
    }
    if (zoneForResources) {
        zoneForResources->Initialization({this, &CollectableResource::OnZoneEnter},
                                         {this, &CollectableResource::OnZoneExit});
        zoneForResources->Activate();
    }
}

// `items` replaces the single pair and does not add to it: id 5 with count 3 and no items gives
// {5: 3}, while with items set both `id` and `count` are left out.
engine::OrderedMap<int, int> CollectableResource::Rewards() const {
    engine::OrderedMap<int, int> rewards = items.ToDictionary();
    if (rewards.Empty()) rewards[id] = count;
    return rewards;
}

// These names go to the ad buttons and to analytics alike. The return after the switch covers a
// value outside the enum.
std::string CollectableResource::AdPlacementName() const {
    switch (rewardPlacement) {
    case CollectableResourceAdPlacement::None:
        return "None";
    case CollectableResourceAdPlacement::Collectable_RuneAndScroll:
        return "Collectable_RuneAndScroll";
    case CollectableResourceAdPlacement::Collectable_Resource:
        return "Collectable_Resource";
    case CollectableResourceAdPlacement::Collectable_Equipment:
        return "Collectable_Equipment";
    case CollectableResourceAdPlacement::Collectable_Stash:
        return "Collectable_Stash";
    }
    return "None";
}

// `rewardCostPercentAdd` is a fraction of the first cost entry, rounded up: 0.25 of 30 is 7.5 and
// gives 8. Without a bonus or a price the result is 0.
int CollectableResource::GetRewardCostPercentAddCount() const {
    if (rewardCostPercentAdd == 0 || !needResources || needResources->GetCost().Cost.empty()) return 0;
    const float bonus = rewardCostPercentAdd * static_cast<float>(needResources->GetCost().Cost.front().Count);
    return engine::CeilToInt(bonus);
}

std::string CollectableResource::RewardXTitle() const { return "x" + TextFormater::CountTextToThousand(rewardXCount); }

void CollectableResource::OnZoneEnter() {
    // The zone can still report the hero while the pickup is flying to him; nothing is offered
    // then.
    if (taking) return;
    // While the price is unpaid the info window handles the offer alone, and the return keeps the
    // promo window from opening beside it.
    if (infoWindow && SiteWaiting() && HasPayment()) {
        CollectableInfoComponent::OpenWindow({this, &CollectableResource::OnBuy}, needResources->GetCost(),
                                             needResources->GetSave(), id, count);
        return;
    }
    if (!showWindow) return;
    auto* promo = RewardAdWorldPromoWindowController::Instance();
    if (!promo) return;
    // Several items have no single entity to describe them, so the window gets the override title
    // and the list. A single reward falls back to its entity's name and description where no
    // override is set.
    if (!items.ToDictionary().Empty()) {
        promo->UpdateContent(LocalesManager::Locale(overrideTitle), items.ToDictionary());
    } else {
        const EntityData* entity = EntitiesDataManager::GetEntity(id);
        std::string title = overrideTitle.empty() ? LocalesManager::LocaleNameEntity(id).value_or("") : overrideTitle;
        std::string description = overrideDescription.empty() ? LocalesManager::LocaleDescriptionEntity(id).value_or("")
                                                              : overrideDescription;
        promo->UpdateContent(LocalesManager::Locale(title), LocalesManager::Locale(description),
                             entity ? entity->Sprite : std::string(), count);
    }
    const std::string placement = AdPlacementName();
    // While the site waits, the buttons offer paying, or an ad that opens the pickup or helps with
    // the price. Otherwise they offer the take itself.
    if (SiteWaiting()) {
        if (HasPayment())
            promo->UpdatePurchaseButton({this, &CollectableResource::OnBuy}, needResources->GetCost().Cost.front());
        // With both kinds of ad configured, the one that opens the pickup outright wins and the
        // price bonus is not offered.
        if (canOpenByReward) {
            promo->UpdateRewardButton({this, &CollectableResource::OnAdOpen}, placement, "",
                                      LocalesManager::Locale(FreeText), false);
        } else if (rewardCostPercentAdd != 0 && HasPayment()) {
            const EntityData* price =
                EntitiesDataManager::GetEntity(needResources->GetCost().Cost.front().ResourceType);
            promo->UpdateRewardButton({this, &CollectableResource::OnAdPercent}, placement,
                                      price ? price->Sprite : std::string(),
                                      "+" + std::to_string(GetRewardCostPercentAddCount()), false);
        }
    } else {
        // `onlyReward` leaves out the free take. Its ad is the plain opening when there is no
        // multiplier, else the multiplied take below.
        if (onlyReward && rewardXCount == 0) {
            promo->UpdateRewardButton({this, &CollectableResource::OnAdOpen}, placement, "",
                                      LocalesManager::Locale(FreeText), true);
        } else if (!onlyReward) {
            promo->UpdateFreeButton({this, &CollectableResource::PlayTakeAnimation}, LocalesManager::Locale(takeText));
        }
        // The window has one ad button: the multiplier takes the place of the free ad.
        if (rewardXCount != 0) {
            promo->UpdateRewardButton({this, &CollectableResource::OnAdMultiply}, placement, "", RewardXTitle(),
                                      onlyReward);
        }
    }
    // The window says what the pickup gives: its count over the pickup would say it twice, beside the window.
    if (world3DTitleView) world3DTitleView->GetObject().SetActive(false);
    // Opened last, when texts and buttons are in place.
    promo->OpenWindowData(GetTransform().Position());
}

void CollectableResource::OnZoneExit() {
    if (infoWindow) CollectableInfoComponent::CloseWindow();
    RewardAdWorldPromoWindowController::CloseCurrent();
    // Brings back the title that entering the zone switched off, unless the pickup is taken or
    // already in flight.
    if (world3DTitleView && !save.Take && !taking)
        world3DTitleView->GetObject().SetActive(worldTitleType != CollectableResourceWorldNameType::None);
}

// Pays all that is left or nothing. With 6 left of a price of 10, the site receives 6 and the
// stock loses 6; with `free` the site receives the same 6 and the stock keeps everything.
void CollectableResource::NeedResourcesPay(bool free) {
    if (!needResources) return;
    // Held as a copy, so the loop's list stays the same while AddResource changes what the site
    // still needs.
    const CostData left = needResources->GetLeftResources();
    if (!free && !Stock::IsEnough(left)) return;
    engine::Ref<NeedResources> site = needResources;
    for (const Cost& entry : left.Cost) {
        // A delivery may complete the site and set off StartWork and its listeners, so the
        // reference is tested again before each entry.
        if (entry.Count <= 0 || !site) continue;
        site->AddResource(entry.ResourceType, entry.Count);
        if (free) continue;
        Stock::Take(entry.ResourceType, entry.Count, GameAnalResType::PlayerActivity);
        // The payment is seen leaving the hero's bag for the pickup.
        DropObjectManager::SpawnDropObject(entry.ResourceType, GetTransform().Position(), kShowLifetime, false,
                                           entry.Count, kShowPieces, DropObjectAnim::DropToPlace);
    }
}

// The percent reward only tops up the stock and leaves the pickup waiting for payment; the other
// two move it towards being opened or taken.
void CollectableResource::OnReward(CollectableResourceRewardType type) {
    switch (type) {
    case CollectableResourceRewardType::AddResourcesPercent:
        if (HasPayment()) {
            const Cost first = needResources->GetCost().Cost.front();
            const int bonus = GetRewardCostPercentAddCount();
            Stock::Add(first.ResourceType, bonus, GameAnalResType::PlayerActivity);
            DropObjectManager::SpawnDropObject(first.ResourceType, GetTransform().Position(), kShowLifetime, false,
                                               bonus, kShowPieces, DropObjectAnim::DropAndTake);
        }
        break;
    case CollectableResourceRewardType::AdditionalCount:
        // Set before the take, because Grant reads it, and without a hero Grant runs inside this
        // very call.
        isRewardCountWatched = true;
        PlayTakeAnimation();
        break;
    case CollectableResourceRewardType::Open:
        if (HasPayment()) {
            // The site is filled and not bypassed, so the pickup opens by the same path as a paid
            // one.
            NeedResourcesPay(true);
        } else {
            PlayTakeAnimation();
        }
        break;
    }
    Tile* tile = parentTile.Get();
    const std::string tileId = tile ? std::to_string(tile->GetTileId()) : std::string();
    // Tile 12 and unit 7 are reported as "12_7"; without a parent tile the same unit gives "_7".
    Analytics::OnWatchRewardedAd(AdPlacementName(), std::to_string(unitId), tileId + "_" + std::to_string(unitId),
                                 "null");
}

// A second take while the first is in the air (the bar and the window both offer it) would grant twice.
void CollectableResource::PlayTakeAnimation() {
    if (save.Take || taking) return;
    // Raised before the events and window calls below, so that a handler which comes back here is
    // turned away.
    taking = true;
    onStartCollect.Raise();
    ProgressTrackerComplete();
    StopAllRoutines();
    if (infoWindow) CollectableInfoComponent::CloseWindow();
    RewardAdWorldPromoWindowController::CloseCurrent();
    engine::Transform& self = GetTransform();
    engine::tween::Kill(self);
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    // With no hero to fly to, the rewards are granted on the spot.
    if (!hero) {
        Grant();
        return;
    }
    engine::Ref<engine::Transform> heroTransform = &hero->GetTransform();
    engine::tween::Scale(self, 0.0f, kShrinkSeconds).Delay(kTakeDelay);
    // The target is fixed when the flight starts and does not follow a hero who walks on; the hop
    // after it makes up the difference.
    engine::tween::Move(self, heroTransform->Position() + engine::Vec3(0, 1, 0), kFlySeconds)
        .Delay(kTakeDelay)
        .Ease(engine::Easing::Linear)
        .OnComplete({this, [this, heroTransform] {
                         // The hero may have gone during the flight. The rewards are still owed,
                         // so they are granted without the hop.
                         if (!heroTransform) {
                             Grant();
                             return;
                         }
                         // As the hero's child the pickup moves in his local space, so the hop
                         // ends one unit above him wherever he has gone meanwhile.
                         GetObject().SetParent(&heroTransform->GetObject());
                         engine::tween::Move(GetTransform(), engine::Vec3(0, 1, 0), kHopSeconds,
                                             engine::tween::Space::Local)
                             .Ease(engine::Easing::Linear)
                             .OnComplete({this, &CollectableResource::Grant});
                     }});
}

void CollectableResource::Grant() {
    if (save.Take) return;
    EasyVibration::Vibrate(VibrationType::SoftImpact);
    if (SoundManager::GetAudioClip(kTakeSound))
        SoundManager::PlaySound(kTakeSound, false, false, 1, false, kTakeVolume);
    const engine::OrderedMap<int, int> rewards = Rewards();
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    for (auto [rewardId, rewardCount] : rewards) {
        if (isRewardCountWatched && rewardXCount != 0) {
            // The multiplier applies to each reward separately, 2 turning a count of 3 into 6; a
            // fractional product is rounded up.
            rewardCount = engine::CeilToInt(rewardXCount * static_cast<float>(rewardCount));
        }
        const EntityData* entity = EntitiesDataManager::GetEntity(rewardId);
        // An id without entity data is skipped, and an entity that is neither equipment nor a
        // resource grants nothing. The pickup counts as taken all the same.
        if (!entity) continue;
        if (entity->Type == EntityType::Equipment) {
            InventoryManager::AddRange(rewardId, rewardCount);
        } else if (entity->Type == EntityType::Resource) {
            Stock::Add(rewardId, rewardCount, GameAnalResType::PlayerActivity);
            // The stock is credited with or without a hero; he is needed only as the place to show
            // the gain.
            if (hero) ResourceView::Show(rewardCount, hero->GetTransform().Position(), rewardId);
        }
    }
    save.Take = true;
    // Reported after the flag is set, so that a quest which answers by asking GetEventValue or
    // CanComplete finds the pickup taken.
    QuestEvent::Report("", "", EVENT_NAME, 1, &GetObject());
    const SaveKeyPair& key = Key();
    Analytics::CustomEvent("Collectable", {{"ResourceId", rewards.Size() < 2 ? std::to_string(id) : "Many"},
                                           {"UnitId", key.second + key.first}});
    if (!blockTargetLocation) TargetLocationManager::DestroyItem(MarkerId());
    // Listeners run while the pickup is still active; it is switched off only after them.
    onCollect.Raise();
    engine::tween::Kill(GetTransform());
    GetObject().SetActive(false);
    // Switching off this object does not reach the obstacle, which has been its sibling since
    // creation.
    if (!dontDisableObstacleOnOpen) SetObstacle(false);
}

void CollectableResource::Show() {
    if (particle) particle->Play();
    if (closedParticle) {
        // The closed effect plays only while a site exists and is not opened; a pickup without a
        // site has it stopped.
        if (needResources && !needResources->IsOpened())
            closedParticle->Play();
        else
            closedParticle->Stop();
    }
    if (view) view->SetActive(true);
    // The sprite from the data replaces the icon only when there is one, so an entity without a
    // sprite leaves the icon as content set it.
    if (icon && getIconFromAdminData)
        if (const EntityData* entity = EntitiesDataManager::GetEntity(id); entity && !entity->Sprite.empty())
            icon->sprite = entity->Sprite;
    if (world3DTitleView) {
        std::string title;
        switch (worldTitleType) {
        case CollectableResourceWorldNameType::None:
            break;
        case CollectableResourceWorldNameType::Count:
            title = "x" + TextFormater::CountTextToThousand(count);
            break;
        case CollectableResourceWorldNameType::Title:
            title = overrideTitle.empty() ? LocalesManager::LocaleNameEntity(id).value_or("") : overrideTitle;
            title = LocalesManager::Locale(title);
            break;
        case CollectableResourceWorldNameType::CustomTitle:
            title = LocalesManager::Locale(customWorldTitle);
            break;
        }
        world3DTitleView->text = title;
        world3DTitleView->GetObject().SetActive(worldTitleType != CollectableResourceWorldNameType::None);
    }
    // Show turns the obstacle on whatever state the site is in; a caller that wants the way open
    // has to switch it off afterwards.
    SetObstacle(true);
    onShow.Raise();
    // The wall effect stands only while payment is awaited, so showing an opened pickup leaves it
    // off.
    if (magicWallFxTransform) magicWallFxTransform->SetActive(SiteWaiting());
}

// The object itself stays active, unlike after a grant, so that Show can bring the pickup back.
void CollectableResource::Hide() {
    if (fxTransform) fxTransform->SetActive(false);
    if (magicWallFxTransform) magicWallFxTransform->SetActive(false);
    if (view) view->SetActive(false);
    SetObstacle(false);
    onHide.Raise();
}

void CollectableResource::SetObstacle(bool shown) {
    if (obstacle) obstacle->SetActive(shown);
}

// The event name is not looked at: each query gets 1 once the pickup is taken and 0 before.
int CollectableResource::GetEventValue(std::string_view) { return save.Take ? 1 : 0; }

bool CollectableResource::CanComplete(std::string_view) { return !save.Take; }

void CollectableResource::Save() {
    // A pickup on a tile that is not open is not written, while one without a parent tile is.
    if (const Tile* tile = parentTile.Get(); tile && tile->State != TileState::Open) return;
    SaveLoadDataManager::SaveValue(Key(), save);
}

void CollectableResource::WhenDestroyed() {
    ApplicationLoader::SaveEvent.Remove({this, &CollectableResource::Save});
    if (needResources) needResources->OnInitialization.Remove({this, &CollectableResource::OnSiteInitialized});
    // As a sibling the obstacle would outlive the pickup, so it is destroyed by hand.
    if (obstacle) engine::Object::Destroy(*obstacle);
    // Covers a pickup destroyed before it was taken, whose marker Grant has not removed.
    if (!blockTargetLocation) TargetLocationManager::DestroyItem(MarkerId());
}

} // namespace game
