/*
 * Runs the battle state machine that the search, the health and the after-battle behaviour feed
 * through events. The search reports a target or null to OnFindTargetCallback, which tells the
 * derived unit first and then moves between Idle and Battle; SetState in turn sets the search's
 * mode and starts or stops the after-battle behaviour. Death leads to None, while a hit outside
 * Battle only proposes the attacker to the search. An action animation lies over all this: while
 * it runs, clip events are held off and the walk home waits.
 */
#include "game/units/battle/BattleUnitBase.h"

#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/characteristics/SourceIdManager.h"
#include "game/combat/health/Health.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/registry/IDComponent.h"
#include "game/travel/areas/CanEnterDungeonsObject.h"
#include "game/travel/areas/DungeonTeleport.h"
#include "game/units/afterbattle/AfterBattleBehaviourGoToStartPosition.h"
#include "game/units/movement/HeightMoveMechanic.h"
#include "game/units/movement/MoveBase.h"
#include "game/units/search/SearchTarget.h"
#include "game/units/visuals/AnimationEventsHandler.h"
#include "game/units/visuals/AnimatorHolder.h"

namespace game {

namespace {

constexpr float kPercent = 100;
// Closer than this the unit stands on its target: no way to face.
constexpr float kMinFacingDistance = 1e-4f;

} // namespace

void BattleUnitBase::Describe(engine::Type<BattleUnitBase>& type) {
    type.Field("heightMoveMechanic", &BattleUnitBase::heightMoveMechanic);
}

game::SearchTarget* BattleUnitBase::SearchTarget() {
    // The lookup repeats until it finds something, so a unit without a search goes through its
    // children at every call.
    if (!searchTarget) searchTarget = GetObject().GetInChildren<game::SearchTarget>(true);
    return searchTarget.Get();
}

game::Health* BattleUnitBase::Health() {
    if (!health) health = Get<game::Health>();
    return health.Get();
}

game::Characteristics* BattleUnitBase::Characteristics() {
    if (!characteristics) characteristics = Get<game::Characteristics>();
    return characteristics.Get();
}

void BattleUnitBase::Initialization() {
    // A second run would add the same handlers to the events again.
    if (initialized) return;
    if (game::Health* own = Health()) {
        own->OnDeath.Add({this, &BattleUnitBase::OnDeath});
        own->OnChangeHealth.Add({this, &BattleUnitBase::OnHit});
    }
    // Set before the remaining steps: if one of them comes back through SetState, that call finds
    // the unit initialised and does not start this method over.
    initialized = true;
    // Has to precede the next two calls, which both do nothing without the holder.
    animatorHolder = Get<AnimatorHolder>();
    SubscribeAnimationEvents();
    UpdateCharacteristics();
    if (game::Characteristics* stats = Characteristics())
        stats->OnUpdate.Add({this, &BattleUnitBase::OnCharacteristicsUpdate});
    if (game::SearchTarget* search = SearchTarget())
        search->Initialization({this, &BattleUnitBase::OnFindTargetCallback});
    afterBattleBehaviour = Get<AfterBattleBehaviourBase>();
    if (afterBattleBehaviour) {
        afterBattleBehaviour->OnStartWork.Add({this, &BattleUnitBase::OnAfterBattleStart});
        afterBattleBehaviour->OnEndWork.Add({this, &BattleUnitBase::OnAfterBattleEnd});
    }
    attackEffectSourceData = SourceData(SourceIdManager::RegisterNewSource("AutoAttackEffect_"), Health());
}

void BattleUnitBase::WhenDestroyed() {
    // Works on the cached references, not the accessors, so a unit being torn down looks nothing
    // up.
    if (health) {
        health->OnDeath.Remove({this, &BattleUnitBase::OnDeath});
        health->OnChangeHealth.Remove({this, &BattleUnitBase::OnHit});
    }
    if (characteristics) characteristics->OnUpdate.Remove({this, &BattleUnitBase::OnCharacteristicsUpdate});
    if (afterBattleBehaviour) {
        afterBattleBehaviour->OnStartWork.Remove({this, &BattleUnitBase::OnAfterBattleStart});
        afterBattleBehaviour->OnEndWork.Remove({this, &BattleUnitBase::OnAfterBattleEnd});
    }
    UnsubscribeAnimationEvents();
}

// Walking home the unit cannot be hurt, so a kite cannot whittle it down; it forgets whoever it chased.
void BattleUnitBase::OnAfterBattleStart() {
    if (game::SearchTarget* search = SearchTarget()) search->ClearMainTarget();
    if (game::Health* own = Health()) own->SetImmortal(true);
}

// Only a walk that ends while the unit is idle hands it back to its search. A walk stopped because a fight began
// must leave the unit in that fight, not drop it back to idle in the middle of entering it.
void BattleUnitBase::OnAfterBattleEnd() {
    if (game::Health* own = Health()) own->SetImmortal(false);
    // Setting Idle on an idle unit is not an empty call: it puts the search, switched to None for
    // the walk, back to Search. As the previous state is Idle too, no new walk starts.
    if (currentUnitState == BattleUnitState::Idle) SetState(BattleUnitState::Idle);
}

void BattleUnitBase::StopAfterBattle() {
    if (afterBattleBehaviour) afterBattleBehaviour->StopWork();
}

void BattleUnitBase::ArmDistanceCheck(bool returnAfter) {
    // Only the behaviour that walks to a start position has a point to measure from; with any
    // other, or none, nothing is armed.
    auto* goHome = dynamic_cast<AfterBattleBehaviourGoToStartPosition*>(afterBattleBehaviour.Get());
    if (!goHome) return;
    if (returnAfter)
        goHome->StartCheckDistanceFromStartPoint({this, &BattleUnitBase::GiveUpChaseAndReturn});
    else
        goHome->StartCheckDistanceFromStartPoint({this, &BattleUnitBase::GiveUpChase});
}

void BattleUnitBase::GiveUpChase() {
    SetState(BattleUnitState::Idle);
    // Follows SetState because its Idle branch can switch the search to Search; in the other order
    // the search could be left running.
    if (game::SearchTarget* search = SearchTarget()) search->SetState(SearchTargetState::None);
    // Told directly, so the derived unit drops its target without the state changes of
    // OnFindTargetCallback.
    OnFindTarget(nullptr);
}

void BattleUnitBase::GiveUpChaseAndReturn() {
    GiveUpChase();
    // SetState starts the walk only when it leaves Battle, so a unit that was already idle needs
    // this start. IsWork keeps a walk that SetState did start from being started twice.
    if (afterBattleBehaviour && !afterBattleBehaviour->IsWork()) afterBattleBehaviour->StartWork();
}

void BattleUnitBase::SubscribeAnimationEvents() {
    if (!animatorHolder) return;
    if (AnimationEventsHandler* relay = animatorHolder->AnimationEventHandler()) {
        // Removing first prevents a double handler when OnStopActionAnimation subscribes without
        // an unsubscribe before it; a doubled one would deliver each "Hit" twice.
        relay->OnEvent.Remove({this, &BattleUnitBase::OnAnimationEventCheck});
        relay->OnEvent.Add({this, &BattleUnitBase::OnAnimationEventCheck});
    }
}

void BattleUnitBase::UnsubscribeAnimationEvents() {
    if (!animatorHolder) return;
    if (AnimationEventsHandler* relay = animatorHolder->AnimationEventHandler())
        relay->OnEvent.Remove({this, &BattleUnitBase::OnAnimationEventCheck});
}

void BattleUnitBase::OnCharacteristicsUpdate(const std::vector<int>& ids) {
    (void)ids;
    UpdateCharacteristics();
}

void BattleUnitBase::UpdateCharacteristics() {
    // Calling the accessor in the condition also fills the cached reference that is then read
    // directly.
    if (animatorHolder && Characteristics())
        animatorHolder->SetAttackSpeed(characteristics->GetCharacteristic(ATTACK_SPEED_ID));
}

void BattleUnitBase::OnFindTargetCallback(game::Health* targetHealth) {
    // The target is passed on before the state changes, because SetState raises OnSetState and
    // MassAgroComponent reads CurrentTargetHealth inside that event.
    OnFindTarget(targetHealth);
    // Null ends only a fight; reported to a unit in Idle or None it leaves the state alone.
    if (currentUnitState == BattleUnitState::Battle && !targetHealth) {
        SetState(BattleUnitState::Idle);
        if (currentUnitState == BattleUnitState::Battle) return;
    }
    // A new target in the middle of a fight sets Battle again, which re-arms the distance check
    // but raises no OnSetState.
    if (targetHealth) SetState(BattleUnitState::Battle);
}

void BattleUnitBase::SetState(BattleUnitState state) {
    if (!initialized) Initialization();
    const BattleUnitState previous = currentUnitState;
    // Stored before any call goes out: StopAfterBattle can end in OnAfterBattleEnd, which reads
    // this field and, still seeing Idle, would send a unit entering Battle back to its idle
    // search.
    currentUnitState = state;
    game::SearchTarget* search = SearchTarget();
    switch (state) {
    case BattleUnitState::None:
        StopAfterBattle();
        if (search) search->SetState(SearchTargetState::None);
        StopWork();
        break;
    case BattleUnitState::Idle:
        if (search) search->SetState(SearchTargetState::Search);
        // Only leaving a fight leads home; a unit going from None to Idle just searches where it
        // stands.
        if (previous == BattleUnitState::Battle && afterBattleBehaviour) {
            // During an action animation the start is left to OnStopActionAnimation.
            if (!isActionAnimationNow) afterBattleBehaviour->StartWork();
            // Walking home, or about to once its action ends, the unit must not turn on whatever it passes; one
            // that cannot walk at all searches on where it stands.
            const bool walksHome = isActionAnimationNow || afterBattleBehaviour->IsWork();
            if (search && walksHome && dynamic_cast<AfterBattleBehaviourGoToStartPosition*>(afterBattleBehaviour.Get()))
                search->SetState(SearchTargetState::None);
        }
        break;
    case BattleUnitState::Battle:
        // The fight may begin during the walk home, for which OnAfterBattleStart made the unit
        // immortal.
        if (game::Health* own = Health()) own->SetImmortal(false);
        StopAfterBattle();
        ArmDistanceCheck(false);
        if (search) search->SetState(SearchTargetState::ActiveSearch);
        break;
    }
    if (state != previous) OnSetState.Raise(state);
}

void BattleUnitBase::SetBattleSide(HealthType healthType) {
    if (game::Health* own = Health()) own->SetHealthType(healthType);
    if (game::SearchTarget* search = SearchTarget())
        search->SetTargetsType({healthType == HealthType::Ally ? HealthType::Enemy : HealthType::Ally});
}

void BattleUnitBase::SetMainTarget(game::Health* targetHealth) {
    if (!targetHealth || targetHealth->IsDeath()) return;
    if (game::SearchTarget* search = SearchTarget()) search->SetMainTarget(*targetHealth, HIT_MAIN_TARGET_TIME, true);
}

std::pair<float, DamageType> BattleUnitBase::GetAutoAttackDamage() {
    if (damageComponent == AutoAttackDamageComponent{}) {
        const IDComponent* id = Get<IDComponent>();
        // Without an id the record stays all zero, and the result is 0 damage of kind None.
        if (id) damageComponent = EntitiesDataManager::GetComponent<AutoAttackDamageComponent>(id->ID);
    }
    const float power = Characteristics() ? characteristics->GetCharacteristic(POWER_PERCENT_ID) : 0;
    const float damage = static_cast<float>(damageComponent.Damage);
    // Power is an addition in percent: Damage 20 with power 50 gives 20 + 20 * 0.5 = 30, and
    // without characteristics power is 0 and the 20 stands.
    return {damage + damage * (power / kPercent), damageComponent.DamageType};
}

void BattleUnitBase::OnDeath(game::Health& dead) {
    (void)dead;
    SetState(BattleUnitState::None);
}

// Heals, and blows that land while the unit already fights someone, do not turn it round.
void BattleUnitBase::OnHit(float damage, engine::Object& hitTarget, engine::Object* source) {
    (void)hitTarget;
    if (damage >= 0 || currentUnitState == BattleUnitState::Battle) return;
    // SetMainTarget drops a null or dead attacker. The state is not touched here; Battle follows
    // when the search reports the target.
    SetMainTarget(source ? source->Get<game::Health>() : nullptr);
}

void BattleUnitBase::OnAnimationEventCheck(const std::string& eventName) {
    if (!isActionAnimationNow) OnAnimationEvent(eventName);
}

void BattleUnitBase::OnStartActionAnimation() {
    UnsubscribeAnimationEvents();
    isActionAnimationNow = true;
    // Stopping a walk home can raise its end event, after which an idle unit is mortal and
    // searching again during the action.
    StopAfterBattle();
    OnActionAnimationState.Raise(true);
}

void BattleUnitBase::OnStopActionAnimation() {
    SubscribeAnimationEvents();
    isActionAnimationNow = false;
    if (afterBattleBehaviour) {
        StopAfterBattle();
        const bool goesHome = dynamic_cast<AfterBattleBehaviourGoToStartPosition*>(afterBattleBehaviour.Get());
        // An idle unit now takes up the walk that SetState held back. Otherwise a unit with a home
        // gets the distance check, in the form that also starts the walk.
        if (goesHome && currentUnitState == BattleUnitState::Idle && !afterBattleBehaviour->IsWork()) {
            afterBattleBehaviour->StartWork();
            // SetState had set the search to None in expectation of the walk; if the walk did not
            // start, the unit would otherwise stand there without looking for targets.
            if (game::SearchTarget* search = SearchTarget(); search && !afterBattleBehaviour->IsWork())
                search->SetState(SearchTargetState::Search);
        } else if (goesHome)
            ArmDistanceCheck(true);
    }
    OnActionAnimationState.Raise(false);
}

void BattleUnitBase::ChaseTarget(MoveBase* move, CanEnterDungeonsObject* areas) {
    if (!currentTargetHealth) return;
    const auto* theirs = currentTargetHealth->GetObject().Get<CanEnterDungeonsObject>();
    // The detour needs an area component on both sides and teleporting not blocked; failing that,
    // the unit heads straight for the target.
    if (areas && !areas->BlockTeleportation && theirs && theirs->CurrentDungeon() != areas->CurrentDungeon()) {
        // Set before the mover is asked, and cleared the same way below, so the flag follows the
        // target's area even while the mover is busy.
        areas->CanUseDungeons = true;
        if (!move || move->IsMoveNow()) return;
        if (const DungeonTeleport* port = areas->GetNeedTeleportPosition(theirs->CurrentDungeon()))
            move->MoveTo(port->GetPortPosition());
        // Also taken when no teleport was found: the unit then waits instead of walking straight
        // at a target in another area.
        return;
    }
    if (areas) areas->CanUseDungeons = false;
    if (!move || move->IsMoveNow()) return;
    move->MoveTo(currentTargetHealth->GetTransform(), true);
}

void BattleUnitBase::TurnToTarget(float rate) {
    if (!currentTargetHealth) return;
    engine::Transform& own = GetTransform();
    const engine::Vec3 to = currentTargetHealth->GetTransform().Position() - own.Position();
    // Height is dropped, so a target on higher ground does not tilt the unit.
    const engine::Vec3 flat(to.x, 0, to.z);
    if (glm::length(flat) < kMinFacingDistance) return;
    // The factor is a share of the angle still left: at rate 10 and a frame of 0.02 s it is 0.2, a
    // fifth of the rest, so the turn slows as it closes.
    const engine::Quat turned = engine::Slerp(own.Rotation(), engine::LookRotation(flat), engine::Time::Delta() * rate);
    // Only the yaw is written back; pitch and roll become 0.
    own.SetEulerAngles(engine::Vec3(0, engine::EulerAngles(turned).y, 0));
}

} // namespace game
