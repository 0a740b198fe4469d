/*
 * Drives a summoned unit by a routine that looks at the master every half second. Initialization
 * binds the roster and starts that routine, but each look does nothing until SetState has moved
 * the unit out of None. A look can pass on the hero's target, switch a strayed fighter back to
 * following, or run Follow, which walks the unit to its master or to a gate leading there. Death
 * sets None again, which ends the following while the routine keeps ticking.
 */
#include "game/units/summon/SummonedUnit.h"

#include "engine/navigation/NavAgent.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/characteristics/CharacteristicsPowerMultiplier.h"
#include "game/combat/health/Health.h"
#include "game/player/shooting/PlayerShooting.h"
#include "game/player/summons/Summons.h"
#include "game/travel/areas/CanEnterDungeonsObject.h"
#include "game/travel/areas/DungeonTeleport.h"
#include "game/units/battle/BattleUnitBase.h"
#include "game/units/movement/MoveBase.h"
#include "game/units/search/SearchTarget.h"

namespace game {

ENGINE_REGISTER(SummonedUnit);

void SummonedUnit::Describe(engine::Type<SummonedUnit>& type) {
    type.Field("maxDistanceFromMaster", &SummonedUnit::maxDistanceFromMaster);
    type.Field("alwaysFollowMaster", &SummonedUnit::alwaysFollowMaster);
    type.Field("takeMasterTarget", &SummonedUnit::takeMasterTarget);
}

void SummonedUnit::WhenCreated() {
    battleUnit = Get<BattleUnitBase>();
    move = GetObject().GetInChildren<MoveBase>(true);
    myDungeonObject = Get<CanEnterDungeonsObject>();
    health = Get<game::Health>();
    if (health) health->OnDeath.Add({this, &SummonedUnit::OnDeath});
}

void SummonedUnit::WhenDestroyed() {
    // The listener sits on the master's dungeon object, which can outlive this unit.
    ListenMasterTeleport(false);
    if (health) health->OnDeath.Remove({this, &SummonedUnit::OnDeath});
    // By identity: the health may be going down in the same destruction.
    SearchTarget::RemoveTargetFromAvailable(health);
}

void SummonedUnit::Initialization(const game::SourceData& source, game::Summons& roster) {
    sourceData = source;
    summons = &roster;
    auto& multiplier = GetObject().GetOrAdd<CharacteristicsPowerMultiplier>();
    if (game::Health* master = source.SourceHealth.Get()) {
        // Under a master other than the hero the per-tier health bonus is zeroed. Without any
        // source health both this value and the net worth multiplier stay as they were.
        if (!master->IsPlayer()) multiplier.AdditionalHealthMultiplierPerTier = 0;
        if (auto* stats = master->Get<Characteristics>())
            multiplier.ZoneNetWorthMultiplier = stats->GetCharacteristic(NET_WORTH_ID);
    }
    multiplier.Multiplier = source.Power;
    multiplier.ApplyMultiplier();
    if (move) move->MoveTo(GetTransform().Position() + GetTransform().Forward() * FIRST_STEP);
    // A repeated call replaces the running routine instead of leaving two looking at the master.
    StopRoutine(checkRoutine);
    checkRoutine = StartRoutine(Check());
    if (MasterIsHero() && health) SearchTarget::AddTargetToAvailable(*health);
}

// The teleport listener is dropped first whatever the new state and added back only for
// FollowMaster, so setting that state twice still leaves one listener. None returns before the
// distance check, so a dying unit is not pulled to its master.
void SummonedUnit::SetState(SummonUnitState state) {
    currentState = state;
    ListenMasterTeleport(false);
    if (!playerDungeonObject && summons) playerDungeonObject = summons->Get<CanEnterDungeonsObject>();
    if (!battleUnit) return;
    switch (state) {
    case SummonUnitState::None:
        battleUnit->SetState(BattleUnitState::None);
        return;
    case SummonUnitState::Patrol:
        needNewPatrolPosition = true;
        battleUnit->SetState(BattleUnitState::Idle);
        break;
    case SummonUnitState::FollowMaster:
        ListenMasterTeleport(true);
        battleUnit->SetState(BattleUnitState::Idle);
        break;
    }
    CheckTeleportDistance();
}

void SummonedUnit::ListenMasterTeleport(bool listen) {
    // Listening without a dungeon object leaves the flag false, so a later SetState can still
    // subscribe once the object is found.
    if (listen == listeningMaster || (listen && !playerDungeonObject)) return;
    listeningMaster = listen;
    if (!playerDungeonObject) return;
    if (listen)
        playerDungeonObject->OnUseDungeonTeleport.Add({this, &SummonedUnit::OnPlayerTeleport});
    else
        playerDungeonObject->OnUseDungeonTeleport.Remove({this, &SummonedUnit::OnPlayerTeleport});
}

void SummonedUnit::CheckTeleportDistance() {
    if (!summons) return;
    const engine::Vec3 place = summons->GetPositionByMaster(*this);
    // Measured from the unit's own place beside the master, not from the master. With the default
    // of 10, a unit 10 m away stays and one 10.5 m away is teleported.
    if (glm::distance(GetTransform().Position(), place) <= maxDistanceFromMaster) return;
    TeleportTo(place);
    OnTeleportToMaster.Raise(*this);
}

void SummonedUnit::TeleportTo(engine::Vec3 position) {
    auto* agent = Get<engine::NavAgent>();
    // An agent that was already off stays off after the move.
    const bool agentWasOn = agent && agent->Enabled();
    if (agentWasOn) agent->SetEnabled(false);
    needPosition = position;
    // The unit takes over the master's area before it is moved, so Follow does not go looking for
    // a gate afterwards.
    if (myDungeonObject && playerDungeonObject &&
        playerDungeonObject->CurrentDungeon() != myDungeonObject->CurrentDungeon())
        myDungeonObject->SetDungeon(playerDungeonObject->CurrentDungeon());
    GetTransform().SetPosition(position);
    if (agentWasOn) agent->SetEnabled(true);
}

void SummonedUnit::OnDeath(game::Health& dead) {
    (void)dead;
    SetState(SummonUnitState::None);
}

// The master passed a gate: head for the matching gate now rather than at the next look.
void SummonedUnit::OnPlayerTeleport(DungeonArea* area) {
    (void)area;
    if (currentState == SummonUnitState::FollowMaster) CheckStep();
}

engine::Routine SummonedUnit::Check() {
    for (;;) {
        // The wait comes first, so the first look happens 0.5 s after Initialization.
        co_await engine::Seconds(CHECK_DELAY);
        CheckStep();
    }
}

void SummonedUnit::CheckStep() {
    if (currentState == SummonUnitState::None || !battleUnit || !summons) return;
    if (battleUnit->CurrentUnitState() == BattleUnitState::Battle) {
        if (takeMasterTarget) TakeMasterTarget();
        // A fighter that need not always follow ends its look here. At 12 m from the master with a
        // limit of 10 it drops to Idle and FollowMaster, and walking starts at the next look. With
        // alwaysFollowMaster the code goes on to Follow even in battle.
        if (!alwaysFollowMaster) {
            if (glm::distance(GetTransform().Position(), MasterPosition()) > maxDistanceFromMaster)
                SetState(SummonUnitState::FollowMaster);
            return;
        }
    }
    if (alwaysFollowMaster || currentState == SummonUnitState::FollowMaster) Follow();
}

void SummonedUnit::Follow() {
    // Done before the areas are read, because a teleport can change the unit's area.
    CheckTeleportDistance();
    DungeonArea* masterArea = playerDungeonObject ? playerDungeonObject->CurrentDungeon() : nullptr;
    DungeonArea* myArea = myDungeonObject ? myDungeonObject->CurrentDungeon() : nullptr;
    // A gate is sought only when the two areas differ; if none is found, the unit heads for the
    // master directly.
    const DungeonTeleport* gate =
        myDungeonObject && masterArea != myArea ? myDungeonObject->GetNeedTeleportPosition(masterArea) : nullptr;
    if (gate) {
        myDungeonObject->CanUseDungeons = true;
        needPosition = gate->GetPortPosition();
        followOffset = engine::Vec3(0);
        moveRange = GATE_RANGE;
    } else {
        if (myDungeonObject) myDungeonObject->CanUseDungeons = false;
        needPosition = MasterPosition();
        followOffset = summons->GetPositionByMasterOffset(*this);
        moveRange = FOLLOW_RANGE;
    }
    // Overrides both ranges above, 3 beside the master and 1 at a gate, with 0.5.
    if (alwaysFollowMaster) moveRange = TIGHT_RANGE;
    const engine::Vec3 at = GetTransform().Position();
    if (glm::distance(at, MasterPosition()) <= NEAR_MASTER) needPosition = MasterPosition();
    if (!move) return;
    const float distance = glm::distance(at, needPosition + followOffset);
    // Orders go only to a standing unit and stops only to a moving one. With a range of 3, a unit
    // standing 5 m off starts walking, is stopped at the first look that finds it within 3 m, and
    // then stands until the gap exceeds 3 again.
    if (distance > moveRange && !move->IsMoveNow()) {
        if (gate)
            move->MoveTo(needPosition);
        else
            move->MoveTo(summons->GetTransform(), true, followOffset);
    } else if (distance <= moveRange && move->IsMoveNow())
        move->Stop();
}

// Relies on CheckStep having checked battleUnit and summons. The target is set for 1 s and renewed
// every 0.5 s, so it holds while the hero keeps shooting at it and lapses soon after.
void SummonedUnit::TakeMasterTarget() {
    if (!MasterIsHero()) return;
    auto* shooting = summons->Get<PlayerShooting>();
    game::Health* targetHealth = shooting ? shooting->CurrentTarget() : nullptr;
    game::SearchTarget* search = battleUnit->SearchTarget();
    if (targetHealth && search) search->SetMainTarget(*targetHealth, MASTER_TARGET_TIME, true);
}

bool SummonedUnit::MasterIsHero() const {
    const game::Health* master = sourceData.SourceHealth.Get();
    return master && master->IsPlayer();
}

engine::Vec3 SummonedUnit::MasterPosition() const {
    // With the roster gone the unit's own position is returned, which makes any distance to the
    // master 0.
    return summons ? summons->GetTransform().Position() : GetTransform().Position();
}

} // namespace game
