/*
 * Runs a healing pickup from one number, cooldownLeft: above zero it rests, otherwise it is ready
 * or, for a single use, spent. Pickup heals and sets the number, the second tick counts it down,
 * and UpdateState turns it into what is seen and can be touched. Initialize loads it before the
 * first UpdateState, and Save writes it whenever the loader raises its save event.
 */
#include "game/base/boosters/HealthBooster.h"

#include "engine/physics/Collider.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/base/tiles/TileUnitSaveKey.h"
#include "game/combat/health/Health.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/locale/LocalesManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/ui/notifications/GameNotifications.h"
#include "game/ui/text/TextFormater.h"

namespace game {

ENGINE_REGISTER(HealthBooster);

void HealthBooster::Describe(engine::Type<HealthBooster>& type) {
    type.Field("UnitId", &HealthBooster::unitId);
    type.Field("IsUniqueIdByWorld", &HealthBooster::isUniqueIdByWorld);
    type.Field("TileUnitType", &HealthBooster::tileUnitType);
    type.Field("cooldown", &HealthBooster::cooldown);
    type.Field("healCount", &HealthBooster::healCount);
    type.Field("timer", &HealthBooster::timer);
    type.Field("view", &HealthBooster::view);
    type.Field("collider", &HealthBooster::collider);
    type.Field("onPickup", &HealthBooster::onPickup);
}

void HealthBooster::Initialize() {
    cooldownLeft = SaveLoadDataManager::LoadValue<float>(TileUnitSaveKey::GetSaveKey(*this, SAVE_KEY));
    // Removing before adding keeps a single subscription if Initialize runs again; the spin below
    // is killed first for the same reason.
    ApplicationLoader::SaveEvent.Remove({this, &HealthBooster::Save});
    ApplicationLoader::SaveEvent.Add({this, &HealthBooster::Save});
    UpdateState();
    if (view) {
        engine::tween::Kill(view->GetTransform());
        // One turn in 3 seconds is 120 degrees a second. Linear easing and incremental loops join
        // the turns without a visible stop.
        engine::tween::Rotate(view->GetTransform(), engine::Vec3(0, 360, 0), kSpinSeconds,
                              engine::tween::RotateMode::Beyond360, engine::tween::Space::Local)
            .Ease(engine::Easing::Linear)
            .Loops(-1, engine::tween::LoopType::Incremental);
    }
    FrameUpdateEvent::OnSecondTick.Remove({this, &HealthBooster::OnSecondTick});
    FrameUpdateEvent::OnSecondTick.Add({this, &HealthBooster::OnSecondTick});
}

// A single use is spent once its remainder is below zero: -1 is saved and never counts back up.
void HealthBooster::UpdateState() {
    // A single use that is still unspent has a remainder of 0, so it passes this test and shows as
    // ready.
    if (cooldown == kUsedOnce && cooldownLeft < 0) {
        GetObject().SetActive(false);
        return;
    }
    const bool ready = cooldownLeft <= 0;
    if (view) view->SetActive(ready);
    if (collider) collider->SetEnabled(ready);
    if (timer) {
        // The text's parent is switched, so that the whole panel goes with it; a text without a
        // parent is switched itself.
        engine::Object* panel = timer->GetObject().Parent();
        (panel ? panel : &timer->GetObject())->SetActive(!ready);
    }
}

// Only the hero's own body picks the herb: his mining and contact spheres reach well past it, and a hero walking
// by was told that his health was already full.
void HealthBooster::WhenTriggerEntered(engine::Collider& other) {
    const PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    if (hero && &other.GetObject() == &hero->GetObject() && !other.IsTrigger()) Pickup();
}

void HealthBooster::Pickup() {
    Health* health = Health::PlayerHealth();
    if (!health) return;
    // Tested before the charge is touched, so a hero at full health gets a notice and spends
    // nothing.
    if (health->CurrentHealth() >= health->MaxHealth()) {
        GameNotifications::Show(LocalesManager::Locale(FULL_HP_NOTIFICATION), GameNotifications::kDefaultSeconds);
        return;
    }
    // The disabled collider normally keeps a resting booster from being touched; this covers one
    // without a collider, and direct calls.
    if (cooldownLeft > 0) return;
    health->ChangeHealth(static_cast<float>(healCount), nullptr);
    // With a cooldown of 120 it rests for 120 ticks, with -1 UpdateState puts it away at once, and
    // with 0 it stays ready.
    cooldownLeft = cooldown;
    UpdateState();
    if (timer) timer->text = TextFormater::SecondsFormater(cooldownLeft, true);
    Tile* tile = parentTile.Get();
    const std::string tileId = tile ? std::to_string(tile->GetTileId()) : std::string();
    Analytics::CustomEvent("HealthBooster", {{"Id", tileId + "_" + std::to_string(unitId)}});
    onPickup.Raise();
}

void HealthBooster::OnSecondTick() {
    // The second test keeps a spent single use from counting.
    if (cooldownLeft <= 0 || cooldown <= 0) return;
    cooldownLeft -= 1;
    if (timer) timer->text = TextFormater::SecondsFormater(cooldownLeft, true);
    // The view changes only on the tick that reaches zero, not every second.
    if (cooldownLeft <= 0) UpdateState();
}

void HealthBooster::Save() {
    SaveLoadDataManager::SaveValue(TileUnitSaveKey::GetSaveKey(*this, SAVE_KEY), cooldownLeft);
}

// Both events are static and outlive this object, so a handler left behind would be called on a
// destroyed booster.
void HealthBooster::WhenDestroyed() {
    ApplicationLoader::SaveEvent.Remove({this, &HealthBooster::Save});
    FrameUpdateEvent::OnSecondTick.Remove({this, &HealthBooster::OnSecondTick});
}

} // namespace game
