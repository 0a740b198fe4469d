/*
 * Offers the hero a bonus at a spot in the world and applies its effects when the offer is
 * accepted. Initialize loads the last activation time, prepares the effect and the look, and then
 * either shows an available booster or, for one tied to a boss, waits for that fight to be lost.
 * Entering the zone opens the promo window with Activate as its reward callback. Activate applies
 * the effects, hides the booster and stamps the time. Show and Hide keep isWork, the view and the
 * trigger in step, and the other methods rely on isWork to know whether the booster is out.
 */
#include "game/base/boosters/FastRewardBooster.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/tiles/TileUnitSaveKey.h"
#include "game/combat/characteristics/SourceIdManager.h"
#include "game/combat/effects/EffectReceiver.h"
#include "game/combat/health/Health.h"
#include "game/combat/health/SourceData.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/locale/LocalesManager.h"
#include "game/core/registry/IDComponent.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/UnixTime.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/shop/RewardAdWorldPromoWindowController.h"
#include "game/travel/bosses/BossFightComponent.h"
#include "game/travel/bosses/BossFightManager.h"
#include "game/ui/widgets/AdminCharacteristicsColors.h"

namespace game {

ENGINE_REGISTER(FastRewardBoosterSave);
ENGINE_REGISTER(FastRewardBooster);

void FastRewardBoosterSave::Describe(engine::Type<FastRewardBoosterSave>& type) {
    type.Field("ActivationUnixTime", &FastRewardBoosterSave::ActivationUnixTime);
}

void FastRewardBooster::Describe(engine::Type<FastRewardBooster>& type) {
    type.Field("UnitId", &FastRewardBooster::unitId);
    type.Field("IsUniqueIdByWorld", &FastRewardBooster::isUniqueIdByWorld);
    type.Field("TileUnitType", &FastRewardBooster::tileUnitType);
    type.Field("cooldown", &FastRewardBooster::cooldown);
    type.Field("availableOnFailBossFightId", &FastRewardBooster::availableOnFailBossFightId);
    type.Field("effectData", &FastRewardBooster::effectData);
    type.Field("kostylCharacteristicBoostList", &FastRewardBooster::kostylCharacteristicBoostList);
    type.Field("description", &FastRewardBooster::description);
    type.Field("defaultBoostName", &FastRewardBooster::defaultBoostName);
    type.Field("boostName", &FastRewardBooster::boostName);
    type.Field("icon", &FastRewardBooster::icon);
    type.Field("back", &FastRewardBooster::back);
    type.Field("playerTrigger", &FastRewardBooster::playerTrigger).Required();
    type.Field("view", &FastRewardBooster::view);
    type.Field("onActivate", &FastRewardBooster::onActivate);
}

// isWork is raised first because Hide returns early when it is already false; this way the view
// and the trigger are really switched off at creation.
void FastRewardBooster::WhenCreated() {
    isWork = true;
    Hide();
}

// Loading and saving both build their key here, so the record is written back where it was read.
std::string FastRewardBooster::Key() const {
    return TileUnitSaveKey::GetUniqueId(*this, FastRewardBoosterSave::SAVE_KEY);
}

void FastRewardBooster::Initialize() {
    save = SaveLoadDataManager::LoadValue<FastRewardBoosterSave>(Key());
    // Removed before it is added, so a repeated Initialize does not save twice per event.
    ApplicationLoader::SaveEvent.Remove({this, &FastRewardBooster::Save});
    ApplicationLoader::SaveEvent.Add({this, &FastRewardBooster::Save});
    sourceId = SourceIdManager::RegisterNewSource("RewardBooster");
    // A name set in defaultBoostName wins; the characteristic's short name further down is used
    // only when this one is empty.
    if (boostName && !defaultBoostName.empty()) boostName->text = LocalesManager::Locale(defaultBoostName);
    // The emptiness tests guard the front() calls, which are undefined on an empty list. Only the
    // first effect receives the boosts, and only when it changes characteristics.
    if (!effectData.empty() && effectData.front().Type == EffectType::CharacteristicChange &&
        !kostylCharacteristicBoostList.Boosts.empty()) {
        EffectData& first = effectData.front();
        // Cleared first, so that initializing again replaces the boost list instead of stacking a
        // second one. The effect owns its own copy, separate from the field.
        first.AdditionalComponents.clear();
        first.AdditionalComponents.emplace_back(
            std::make_unique<CharacteristicBoostList>(kostylCharacteristicBoostList));
        // The first boost alone decides the icon, the tint and the fallback name, even when the
        // list holds several.
        const int characteristic = kostylCharacteristicBoostList.Boosts.front().CharacteristicID;
        const EntityData* entity = EntitiesDataManager::GetEntity(characteristic);
        if (icon && entity) icon->sprite = entity->Sprite;
        if (back) back->tint = AdminCharacteristicsColors::GetColor(characteristic);
        if (boostName && defaultBoostName.empty() && entity)
            boostName->text = LocalesManager::Locale(entity->ItemNameShort);
    }
    if (playerTrigger) {
        playerTrigger->Initialization({this, &FastRewardBooster::OnZoneEnter}, {this, &FastRewardBooster::OnZoneExit});
    }
    // The boss fight that brings such a booster out reports to it; until then it waits hidden.
    if (availableOnFailBossFightId != 0) {
        BossFightManager::OnEndBossFight.Remove({this, &FastRewardBooster::OnEndBossFight});
        BossFightManager::OnEndBossFight.Add({this, &FastRewardBooster::OnEndBossFight});
        return;
    }
    if (IsAvailable()) Show();
}

// With a cooldown of 600 and an activation at second 1000, 100 seconds remain at 1500 and the
// answer is false; at 1600 nothing remains and it is true. A zero cooldown ignores the stamp.
bool FastRewardBooster::IsAvailable() const {
    return cooldown == 0 || save.ActivationUnixTime + cooldown - UnixTime::TimeSeconds() <= 0;
}

// Reacts only to a lost fight against the boss whose id matches; a boss without an IDComponent is
// ignored.
void FastRewardBooster::OnEndBossFight(BossFightComponent& boss, bool bossKilled) {
    if (bossKilled || !IsAvailable()) return;
    const IDComponent* id = boss.GetObject().Get<IDComponent>();
    if (id && id->ID == availableOnFailBossFightId) Show();
}

void FastRewardBooster::OnZoneEnter() {
    auto* promo = RewardAdWorldPromoWindowController::Instance();
    if (!promo || !isWork) return;
    const std::string sprite = icon ? icon->sprite : std::string();
    promo->UpdateContent(LocalesManager::Locale(kTitle), LocalesManager::Locale(description), sprite, 0);
    // Activate runs later, from the window, so it checks isWork for itself and does not rely on
    // the test above.
    promo->UpdateRewardButton({this, &FastRewardBooster::Activate}, AD_PLACMENT_NAME, "",
                              LocalesManager::Locale(kFreeText), true);
    promo->OpenWindowData(GetTransform().Position());
}

void FastRewardBooster::OnZoneExit() { RewardAdWorldPromoWindowController::CloseCurrent(); }

// One showing gives its effects once: Hide clears isWork, and a second call stops at the first
// line.
void FastRewardBooster::Activate() {
    if (!isWork) return;
    if (Health* hero = Health::PlayerHealth()) {
        if (auto* receiver = hero->GetObject().GetInChildren<EffectReceiver>()) {
            receiver->AddEffects(effectData, SourceData(sourceId, hero), false);
        }
    }
    // Hidden before onActivate is raised, so a handler that leads back here finds the booster
    // already used.
    Hide();
    save.ActivationUnixTime = UnixTime::TimeSeconds();
    Tile* tile = parentTile.Get();
    const std::string tileId = tile ? std::to_string(tile->GetTileId()) : std::string();
    // The last label joins tile and unit: tile 12 with unit 3 gives "12_3", and without a parent
    // tile it is "_3".
    Analytics::OnWatchRewardedAd(AD_PLACMENT_NAME, std::to_string(unitId), tileId + "_" + std::to_string(unitId),
                                 "null");
    onActivate.Raise();
    // A booster tied to a boss comes back through OnEndBossFight, not by time, and one with a zero
    // cooldown gets no timed return.
    if (availableOnFailBossFightId != 0 || cooldown == 0) return;
    delayedRespawn.Cancel();
    delayedRespawn = DelayCallManager::DelayCall({this, &FastRewardBooster::Show}, cooldown);
}

// Does nothing when the booster is already out, so two lost fights in a row show it once.
void FastRewardBooster::Show() {
    if (isWork) return;
    isWork = true;
    if (view) view->SetActive(true);
    if (playerTrigger) playerTrigger->Activate();
}

void FastRewardBooster::Hide() {
    if (!isWork) return;
    isWork = false;
    if (view) view->SetActive(false);
    if (playerTrigger) playerTrigger->Deactivate();
}

void FastRewardBooster::Save() { SaveLoadDataManager::SaveValue(Key(), save); }

// Initialize adds the boss handler only for boosters tied to a boss, yet it is removed here in
// every case. The pending respawn is cancelled because it would call Show on a destroyed object.
void FastRewardBooster::WhenDestroyed() {
    BossFightManager::OnEndBossFight.Remove({this, &FastRewardBooster::OnEndBossFight});
    ApplicationLoader::SaveEvent.Remove({this, &FastRewardBooster::Save});
    delayedRespawn.Cancel();
}

} // namespace game
