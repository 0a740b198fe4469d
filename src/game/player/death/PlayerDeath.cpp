#include "game/player/death/PlayerDeath.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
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
#include "game/quests/QuestManager.h"
#include "game/units/enemies/TileEnemy.h"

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
    if (!health) return;
    health->OnDeath.Add({this, &PlayerDeath::OnDeath});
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
    engine::Object& hero = GetObject();
    if (PlayerShooting* shooting = hero.Get<PlayerShooting>()) shooting->DisableShooting();
    if (PlayerMining* mining = hero.Get<PlayerMining>()) mining->StopAll();
    if (PlayerActions* actions = hero.Get<PlayerActions>()) actions->StopAndClear();
    if (PlayerController* controller = hero.Get<PlayerController>()) {
        controller->IsWork = false;
        controller->StopMove();
    }
    if (animator) {
        if (animator->LayerCount() > kUpperLayer) animator->SetLayerWeight(kUpperLayer, 0);
        animator->Play(kDeathState);
    }
    Report(dead);
    StopAllRoutines();
    respawnPending = true;
    StartRoutine(Respawn());
}

void PlayerDeath::Report(const Health& dead) const {
    const engine::Object* killer = dead.LastHitSource();
    if (!killer) return;
    PlayerDeathReport report;
    report.killerObjectName = killer->Name();
    if (const IDComponent* id = killer->Get<IDComponent>()) report.killerId = id->ID;
    // The hit may come from a caster or a weapon under the unit's root, which is what the tile knows.
    for (const engine::Object* at = killer; at; at = at->Parent())
        if (TileEnemy* enemy = at->Get<TileEnemy>()) {
            if (Tile* tile = enemy->ParentTile())
                report.killerUniqueId = std::to_string(tile->GetTileId()) + "A" + std::to_string(enemy->UnitId());
            break;
        }
    report.questIndex = QuestManager::GetCurrentQuestIndex();
    Analytics::PlayerOnDeath(report);
}

void PlayerDeath::ResetRespawn() {
    StopAllRoutines();
    respawnPending = false;
}

engine::Routine PlayerDeath::Respawn() {
    co_await engine::Seconds(delayTime);
    respawnPending = false;
    engine::Object& hero = GetObject();
    PlayerTeleport* teleport = hero.Get<PlayerTeleport>();
    const PlayerCheckPoint* record = hero.Get<PlayerCheckPoint>();
    const CheckPoint* point = record ? record->GetNearestCheckPoint() : nullptr;
    if (teleport && point)
        teleport->TeleportTo(point->GetTransform().Position(), point->DungeonArea, {this, &PlayerDeath::Revive});
    else
        Revive();
}

void PlayerDeath::Revive() {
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
    OnPlayerRespawn.Raise();
}

} // namespace game
