/*
 * Carries the hero from death to respawn. OnDeath stops what he was doing, reports the killer and
 * starts Respawn, which waits, blacks the screen, moves him to a check-point and ends in Revive.
 * Revive gives back control, shooting and health and starts LiftFade. The stages run as routines
 * of this component, so StopAllRoutines calls off whichever one is waiting, and fadeShown
 * remembers whether the black still has to be lifted.
 */
#include "game/player/death/PlayerDeath.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/pieces/DropResourcesAnimation.h"
#include "game/base/tiles/Tile.h"
#include "game/combat/health/Health.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/registry/IDComponent.h"
#include "game/player/actions/PlayerActions.h"
#include "game/player/checkpoints/CheckPoint.h"
#include "game/player/checkpoints/PlayerCheckPoint.h"
#include "game/player/checkpoints/PlayerTeleport.h"
#include "game/player/mining/PlayerMining.h"
#include "game/player/movement/PlayerController.h"
#include "game/player/shooting/PlayerShooting.h"
#include "game/progression/classes/PlayerClassesManager.h"
#include "game/quests/QuestManager.h"
#include "game/ui/hud/HUDComponent.h"

namespace game {

namespace {

constexpr std::string_view kDeathState = "DeathAnimation";
constexpr std::string_view kIdleState = "Idle";
constexpr int kUpperLayer = 1;

} // namespace

ENGINE_REGISTER(PlayerDeath);

void PlayerDeath::Describe(engine::Type<PlayerDeath>& type) {
    type.Field("health", &PlayerDeath::health);
    type.Field("animator", &PlayerDeath::animator);
    type.Field("delayTime", &PlayerDeath::delayTime);
    type.Action("ResetRespawn", &PlayerDeath::ResetRespawn);
}

void PlayerDeath::WhenCreated() {
    if (!health) health = GetObject().Get<Health>();
    if (!animator) animator = GetObject().GetInChildren<engine::Animator>();
    // Nothing is subscribed without health, which is why CheckHealth can use it unchecked.
    if (!health) return;
    health->OnDeath.Add({this, &PlayerDeath::OnDeath});
    // Health that is already set up is checked at once, since its initialization event may have
    // gone by; otherwise the check waits for that event.
    if (health->Initialized())
        CheckHealth();
    else
        health->OnInitialization.Add({this, &PlayerDeath::CheckHealth});
}

void PlayerDeath::WhenDestroyed() {
    if (!health) return;
    health->OnDeath.Remove({this, &PlayerDeath::OnDeath});
    health->OnInitialization.Remove({this, &PlayerDeath::CheckHealth});
}

// A hero saved dead would start the game dead: it wakes with one heart.
void PlayerDeath::CheckHealth() {
    health->OnInitialization.Remove({this, &PlayerDeath::CheckHealth});
    if (health->CurrentHealth() <= 0) health->ChangeHealth(HP_ON_RESPAWN, nullptr);
}

void PlayerDeath::OnDeath(Health& dead) {
    if (PlayerClassesManager::IsFormNow()) PlayerClassesManager::DeactivateForm();
    engine::Object& hero = GetObject();
    if (PlayerShooting* shooting = hero.Get<PlayerShooting>()) shooting->DisableShooting();
    if (PlayerMining* mining = hero.Get<PlayerMining>()) mining->StopAll();
    if (PlayerActions* actions = hero.Get<PlayerActions>()) actions->StopAndClear();
    if (DropResourcesAnimation* pieces = hero.Get<DropResourcesAnimation>()) pieces->StopAnimation();
    if (PlayerController* controller = hero.Get<PlayerController>()) {
        // Control stays off until Revive sets IsWork again.
        controller->IsWork = false;
        controller->StopMove();
    }
    if (animator) {
        // At weight 0 the upper layer adds nothing to the death pose. An animator with a single
        // layer has no index 1 to set.
        if (animator->LayerCount() > kUpperLayer) animator->SetLayerWeight(kUpperLayer, 0);
        animator->Play(kDeathState);
    }
    Report(dead);
    // A death during an earlier respawn drops its routines, so two of them can't run side by side.
    StopAllRoutines();
    respawnPending = true;
    StartRoutine(Respawn());
}

void PlayerDeath::Report(const Health& dead) const {
    const engine::Object* killer = dead.LastHitSource();
    // A death with no known source goes unreported.
    if (!killer) return;
    // The ids are filled in only where the killer has them; unit 3 of tile 12 becomes 12A3.
    PlayerDeathReport report;
    report.killerObjectName = killer->Name();
    if (const IDComponent* id = killer->Get<IDComponent>()) report.killerId = id->ID;
    // A guard of a tile is named by its tile and its place there, so the one that keeps killing can be found.
    if (const ITileUnit* unit = killer->Get<ITileUnit>())
        if (Tile* tile = unit->ParentTile())
            report.killerUniqueId = std::to_string(tile->GetTileId()) + "A" + std::to_string(unit->UnitId());
    report.questIndex = QuestManager::GetCurrentQuestIndex();
    Analytics::PlayerOnDeath(report);
}

void PlayerDeath::ResetRespawn() {
    // This stops LiftFade as well, so the fade it would have lifted has to be hidden below.
    StopAllRoutines();
    respawnPending = false;
    // A respawn called off behind the black must not leave the screen dark.
    if (fadeShown) HUDComponent::HideFade();
    fadeShown = false;
}

engine::Routine PlayerDeath::Respawn() {
    co_await engine::Seconds(delayTime);
    // The hero is moved behind black, so the jump to the check-point is never seen.
    HUDComponent::ShowFade();
    fadeShown = true;
    co_await engine::Seconds(FADE_IN_TIME);
    // Cleared before the move, so Revive and the listeners of OnPlayerRespawn find no respawn
    // pending.
    respawnPending = false;
    engine::Object& hero = GetObject();
    PlayerTeleport* teleport = hero.Get<PlayerTeleport>();
    const PlayerCheckPoint* record = hero.Get<PlayerCheckPoint>();
    const CheckPoint* point = record ? record->GetNearestCheckPoint() : nullptr;
    // No delay is passed, so the move is made at once and no step or shot can cancel it before
    // Revive. Without a teleport, a record or a nearest check-point the hero revives where he
    // died.
    if (teleport && point)
        teleport->TeleportTo(point->GetTransform().Position(), point->DungeonArea, {this, &PlayerDeath::Revive});
    else
        Revive();
}

engine::Routine PlayerDeath::LiftFade() {
    co_await engine::Seconds(FADE_HOLD_TIME);
    HUDComponent::HideFade();
    fadeShown = false;
}

void PlayerDeath::Revive() {
    // A routine of its own, so the hero is restored now while the black holds for FADE_HOLD_TIME.
    StartRoutine(LiftFade());
    if (animator) {
        if (animator->LayerCount() > kUpperLayer) animator->SetLayerWeight(kUpperLayer, 1);
        animator->Play(kIdleState);
    }
    if (health) {
        health->SetDeathState(false);
        health->ChangeHealth(HP_ON_RESPAWN, nullptr);
    }
    engine::Object& hero = GetObject();
    if (PlayerController* controller = hero.Get<PlayerController>()) controller->IsWork = true;
    if (PlayerShooting* shooting = hero.Get<PlayerShooting>()) shooting->EnableShooting();
    // Raised last, so listeners find health, control and shooting already restored.
    OnPlayerRespawn.Raise();
}

} // namespace game
