/*
 * Brings a hostile unit on a tile to life or keeps it dead according to a saved kill record.
 * Initialize takes the tile's multipliers, remembers the starting pose and loads the record, then
 * Activate reads it, either at once or when the delivery site is paid. A death goes through
 * HandleDeath, which stamps the record and schedules Respawn, and Respawn leads back into
 * Activate. Idle units heal in a routine that the next state change or death stops.
 */
#include "game/units/enemies/TileEnemy.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/delivery/NeedResources.h"
#include "game/base/tiles/TileUnitSaveKey.h"
#include "game/combat/characteristics/CharacteristicsPowerMultiplier.h"
#include "game/combat/characteristics/CharacteristicsScaler.h"
#include "game/combat/health/Health.h"
#include "game/core/analytics/ResourceAnalytic.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/UnixTime.h"
#include "game/travel/areas/CanEnterDungeonsObject.h"
#include "game/travel/areas/DungeonArea.h"
#include "game/ui/feedback/CoolDown3DView.h"
#include "game/units/movement/NavMeshMove.h"

namespace game {

ENGINE_REGISTER(EnemySave);
ENGINE_REGISTER(TileEnemy);

void EnemySave::Describe(engine::Type<EnemySave>& type) {
    type.Field("Killed", &EnemySave::Killed);
    type.Field("KillTime", &EnemySave::KillTime);
}

void TileEnemy::Describe(engine::Type<TileEnemy>& type) {
    type.Field("UnitId", &TileEnemy::unitId);
    type.Field("IsUniqueIdByWorld", &TileEnemy::isUniqueIdByWorld);
    type.Field("TileUnitType", &TileEnemy::tileUnitType);
    type.Field("respawnTime", &TileEnemy::respawnTime);
    type.Field("showRespawnTime", &TileEnemy::showRespawnTime);
    type.Field("OnActivate", &TileEnemy::OnActivate);
    type.Field("OnRespawn", &TileEnemy::OnRespawn);
    type.Action("Activate", &TileEnemy::Activate);
}

// Until its tile says otherwise the unit is a body nobody can target.
void TileEnemy::WhenCreated() {
    health = Get<game::Health>();
    unit = Get<BattleUnitBase>();
    if (health) health->SetDeathState(true);
    if (NavMeshMove* move = Get<NavMeshMove>()) move->DisableAgent();
}

// The pending respawn and the subscriptions hold pointers to this component, so they must go
// before it does.
void TileEnemy::WhenDestroyed() {
    respawnDelay.Cancel();
    HideCountdownView();
    ApplicationLoader::SaveEvent.Remove({this, &TileEnemy::SaveRecord});
    if (health) health->OnDeath.Remove({this, &TileEnemy::OnDeath});
    if (unit && listensUnit) unit->OnSetState.Remove({this, &TileEnemy::OnBattleUnitSetState});
}

void TileEnemy::Initialize() {
    // SetParentTile has to come before this call, or the tile's multipliers are not applied.
    if (Tile* tile = parentTile.Get()) {
        const TileDataComponent& data = tile->GetTileData();
        // A template may carry the multiplier already, with its own health growth; the tile fills in the rest.
        auto& multiplier = GetObject().GetOrAdd<CharacteristicsPowerMultiplier>();
        multiplier.Multiplier = data.UnitsPowerMultiplier;
        multiplier.ZoneNetWorthMultiplier = data.ZoneNetWorthMultiplier;
        multiplier.UnitZoneResourceCapacityMultiplier = data.ResourceCapacityMultiplier;
        multiplier.ApplyMultiplier();
    }
    engine::Transform& transform = GetTransform();
    // This pose is where later activations put the unit back and where the countdown stands,
    // wherever the body fell.
    startPosition = transform.Position();
    startRotation = transform.Rotation();
    // The record must be in place before Activate can run below, since Activate decides between
    // life and death from it.
    save = SaveLoadDataManager::LoadValue<EnemySave>(TileUnitSaveKey::GetSaveKey(*this, EnemySave::SaveKey));
    saveLoaded = true;
    needResources = Get<NeedResources>();
    // A guard with a price waits for it: the site opens, and so wakes the guard, only once it is paid.
    if (needResources)
        needResources->Initialization(TileUnitSaveKey::GetSaveKey(*this, EnemySave::SaveKey),
                                      {this, &TileEnemy::Activate}, GameAnalResType::Building, false);
    else
        Activate();
    // Removing first keeps a repeated Initialize from saving twice. Joining after the load means a
    // default record cannot overwrite the stored one.
    ApplicationLoader::SaveEvent.Remove({this, &TileEnemy::SaveRecord});
    ApplicationLoader::SaveEvent.Add({this, &TileEnemy::SaveRecord});
}

// With KillTime 1000 and respawnTime 60 this gives 30 at second 1030 and -40 at 1100. The sum is
// made in double because a float cannot hold present-day Unix seconds to the second.
float TileEnemy::GetRespawnTimeLeft() const {
    if (!saveLoaded) return 0;
    return static_cast<float>(save.KillTime + static_cast<double>(respawnTime) - UnixTime::TimeSeconds());
}

// With no respawn time the Killed flag alone decides. With one, only the clock does, because
// Killed stays set after the unit has returned.
bool TileEnemy::IsDeadBySave() const { return (save.Killed && respawnTime <= 0) || GetRespawnTimeLeft() > 0; }

// Can run repeatedly: it works from the record and the clock, not from the unit's present state.
void TileEnemy::Activate() {
    health = Get<game::Health>();
    if (IsDeadBySave()) {
        // Replays the death without a fight, so that a wait cut short by closing the game is
        // scheduled again for its remainder.
        HandleDeath();
        if (unit) unit->SetState(BattleUnitState::None);
        GetObject().SetActive(false);
    } else {
        GetObject().SetActive(true);
        engine::Transform& transform = GetTransform();
        transform.SetPosition(startPosition);
        transform.SetRotation(startRotation);
        if (unit) {
            // Idle is set before the subscription, so a returning unit's own activation does not
            // reach OnBattleUnitSetState.
            unit->SetState(BattleUnitState::Idle);
            if (!listensUnit) unit->OnSetState.Add({this, &TileEnemy::OnBattleUnitSetState});
            listensUnit = true;
        }
        // Comes after the pose is restored, so the agent joins the mesh at the starting place and
        // not where the unit died.
        if (NavMeshMove* move = Get<NavMeshMove>()) move->EnableAgent();
        if (auto* passage = Get<CanEnterDungeonsObject>(); passage && parentTile && parentTile->Dungeon)
            passage->SetDungeon(parentTile->Dungeon->Get<DungeonArea>());
        // A guard that has been beaten comes back as strong as the best land bought since, at full health.
        if (auto* scaler = Get<CharacteristicsScaler>()) scaler->ApplyScale();
        if (health) {
            health->SetDeathState(false);
            // Removing before adding leaves one subscription however often a living unit is
            // activated.
            health->OnDeath.Remove({this, &TileEnemy::OnDeath});
            health->OnDeath.Add({this, &TileEnemy::OnDeath});
            health->RestoreHealth();
        }
    }
    // Both events are raised for a unit that stays dead too, so a listener must not take them as
    // proof of life.
    OnActivate.Raise();
    OnActivateEvent.Raise(*this);
    CheckCountdownView();
}

void TileEnemy::OnDeath(game::Health& dead) {
    (void)dead;
    HandleDeath();
}

// Serves both a fresh kill and the replay from Activate, so its steps must bear being repeated.
// Activate restores the subscriptions dropped here.
void TileEnemy::HandleDeath() {
    save.Killed = true;
    if (health) health->OnDeath.Remove({this, &TileEnemy::OnDeath});
    if (unit && listensUnit) unit->OnSetState.Remove({this, &TileEnemy::OnBattleUnitSetState});
    listensUnit = false;
    StopAutoHeal();
    if (NavMeshMove* move = Get<NavMeshMove>()) move->DisableAgent();
    if (respawnTime <= 0) return;
    // A kill stamps the clock; replaying a wait that is still running after a load keeps the first stamp.
    const double now = UnixTime::TimeSeconds();
    // With a 60 second wait and a kill at 1000, a load at 1030 keeps 1000 and 30 seconds remain,
    // while a new kill at 1100 stamps 1100. The stamp must precede ScheduleRespawn, which derives
    // its delay from it.
    if (now > save.KillTime + static_cast<double>(respawnTime)) save.KillTime = now;
    ScheduleRespawn();
    CheckCountdownView();
}

void TileEnemy::ScheduleRespawn() {
    respawnDelay.Cancel();
    respawnDelay = DelayCallManager::DelayCall({this, &TileEnemy::Respawn}, GetRespawnTimeLeft());
}

void TileEnemy::Respawn() {
    respawnDelay.Cancel();
    Activate();
    OnRespawn.Raise();
    CheckCountdownView();
}

void TileEnemy::CheckCountdownView() {
    if (!showRespawnTime) return;
    if (!health || !health->IsDeath()) {
        HideCountdownView();
        return;
    }
    // The view is made once and reused; if the template cannot be instantiated, the next call
    // tries again.
    if (!showRespawnView) {
        PrefabComponent* made = PrefabsManager::Instantiate(COOLDOWN_3D_VIEW_PREFAB);
        if (!made) return;
        made->GetTransform().SetPosition(startPosition);
        showRespawnView = made->Get<CoolDown3DView>();
    }
    if (showRespawnView) showRespawnView->ShowTimer(GetRespawnTimeLeft());
}

void TileEnemy::HideCountdownView() {
    if (CoolDown3DView* view = showRespawnView.Get()) PrefabsManager::Destroy(&view->GetObject());
    showRespawnView = nullptr;
}

// A unit that comes back from a fight licks its wounds; the switch to idle of an activation heals nothing.
void TileEnemy::OnBattleUnitSetState(BattleUnitState state) {
    StopAutoHeal();
    if (state == BattleUnitState::Idle && IsActiveAndEnabled()) {
        // Raised before the start because a routine that finds full health ends without waiting
        // and lowers the flag itself.
        autoHealRunning = true;
        autoHeal = StartRoutine(AutoHealCoroutine());
    }
}

void TileEnemy::StopAutoHeal() {
    // The flag tells whether autoHeal still names a running routine; a finished one is not stopped
    // again.
    if (autoHealRunning) StopRoutine(autoHeal);
    autoHealRunning = false;
}

// A unit at 10 of 100 health gains 20 every 2 seconds, so five heals bring it to full after 10
// seconds.
engine::Routine TileEnemy::AutoHealCoroutine() {
    while (health && !health->IsDeath() && health->CurrentHealth() < health->MaxHealth()) {
        co_await engine::Seconds(AUTO_HEAL_PERIOD);
        // The unit may have died or lost its Health during the wait, and a heal must not reach a
        // dead body.
        if (!health || health->IsDeath()) break;
        health->ChangeHealth(health->MaxHealth() * AUTO_HEAL_SHARE, nullptr, DamageType::None, false);
    }
    autoHealRunning = false;
}

void TileEnemy::SaveRecord() {
    SaveLoadDataManager::SaveValue(TileUnitSaveKey::GetSaveKey(*this, EnemySave::SaveKey), save);
}

} // namespace game
