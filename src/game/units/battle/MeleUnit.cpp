/*
 * Adds an inner cycle of Idle, Chase and Attack to the base unit, driven each frame by the gap to
 * the target. OnFindTarget starts a chase or falls back to Idle; in reach the unit attacks, and
 * out of reach it chases again. A plain blow lands on the clip's "Hit" event, while a unit whose
 * definition names an attack spell asks its caster instead. The cycle pauses during an action
 * animation.
 */
#include "game/units/battle/MeleUnit.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/combat/casting/SpellCaster.h"
#include "game/combat/characteristics/SourceIdManager.h"
#include "game/combat/effects/EffectReceiver.h"
#include "game/combat/health/Health.h"
#include "game/combat/spells/SpellData.h"
#include "game/combat/spells/SpellDataExtensions.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/registry/IDComponent.h"
#include "game/travel/areas/CanEnterDungeonsObject.h"
#include "game/travel/areas/DungeonTeleport.h"
#include "game/ui/sound/SoundManager.h"
#include "game/units/movement/HeightMoveMechanic.h"
#include "game/units/movement/MoveBase.h"
#include "game/units/visuals/AnimatorHolder.h"

namespace game {

ENGINE_REGISTER(MeleUnit);

namespace {

constexpr std::string_view kAttack = "Attack";
constexpr std::string_view kIdle = "Idle";
constexpr float kSoundVolume = 0.8f;
constexpr float kPitchLow = 0.9f;
constexpr float kPitchHigh = 1.1f;

} // namespace

void MeleUnit::Describe(engine::Type<MeleUnit>& type) {
    type.Base<BattleUnitBase>();
    type.Field("onlyStayAttack", &MeleUnit::onlyStayAttack);
    type.Field("beginAttackSound", &MeleUnit::beginAttackSound);
    type.Field("hitSound", &MeleUnit::hitSound);
    type.Field("spellCaster", &MeleUnit::spellCaster);
    type.Action("SetState", &MeleUnit::SetState);
}

void MeleUnit::WhenCreated() {
    move = Get<MoveBase>();
    myDungeonObject = Get<CanEnterDungeonsObject>();
    if (!spellCaster) spellCaster = GetObject().GetInChildren<SpellCaster>(true);
}

void MeleUnit::Initialization() {
    // Asked before the base call, which sets the flag; asked after it, the spell would never be
    // loaded.
    if (Initialized()) return;
    BattleUnitBase::Initialization();
    const IDComponent* id = Get<IDComponent>();
    attackSpellId = id ? EntitiesDataManager::GetComponent<AutoAttackSpellComponent>(id->ID).SpellId : 0;
    // Only StartCast uses this source, so a plain fighter registers none.
    if (attackSpellId != 0)
        spellAttackSourceData = SourceData(SourceIdManager::RegisterNewSource("UnitAutoAttack_"), Health());
}

MeleUnit::DistanceCheck MeleUnit::CheckDistance() {
    const game::Health* target = currentTargetHealth.Get();
    const game::Health* own = Health();
    // Both flags false reads as out of reach: EveryFrame then goes from Attack to Chase and, with
    // no target, on to Idle.
    if (!target || !own) return {};
    // Half of each width comes off the distance between centres. For widths 1 and 0.8, centres 2 m
    // apart leave 1.1, out of reach; 1.8 m leaves 0.9, a strike on the run; 1.3 m leaves 0.4, a
    // standing strike.
    const float gap = glm::distance(GetTransform().Position(), target->GetTransform().Position()) -
                      own->UnitWidth * 0.5f - target->UnitWidth * 0.5f;
    return {!onlyStayAttack && gap < RUN_ATTACK_GAP, gap < STAY_ATTACK_GAP};
}

void MeleUnit::OnFindTarget(game::Health* targetHealth) {
    if (!targetHealth) {
        if (currentTargetHealth) {
            currentTargetHealth.Reset();
            SetMeleeState(MeleUnitState::Idle);
        }
        return;
    }
    // The same target reported again must not throw an attacking unit back to Chase.
    if (engine::Ref<game::Health>(targetHealth) == currentTargetHealth) return;
    // ChaseTarget gives no order while the mover is moving, so without this stop the unit would
    // first finish its way to the old target.
    if (move && move->IsMoveNow()) move->Stop();
    currentTargetHealth = targetHealth;
    SetMeleeState(MeleUnitState::Chase);
}

void MeleUnit::SetMeleeState(MeleUnitState state) {
    currentState = state;
    // Relies on lastDistanceCheck being fresh, which EveryFrame sees to before asking for Attack.
    if (state == MeleUnitState::Attack && lastDistanceCheck.canStayAttack && move) move->Stop();
    if (AnimatorHolder* holder = GetAnimatorHolder()) {
        // A caster's animation comes with its cast, so the swing flag is left alone.
        if (!IsCaster()) holder->SetBool(kAttack, state == MeleUnitState::Attack);
        holder->SetBool(kIdle, state == MeleUnitState::Idle);
    }
    if (IsCaster() && state == MeleUnitState::Attack) StartCast();
    OnMeleeUnitSetState.Raise(state);
}

void MeleUnit::OnStartActionAnimation() {
    BattleUnitBase::OnStartActionAnimation();
    if (AnimatorHolder* holder = GetAnimatorHolder(); holder && !IsCaster()) holder->SetBool(kAttack, false);
}

void MeleUnit::OnStopActionAnimation() {
    BattleUnitBase::OnStopActionAnimation();
    // OnFindTarget may have changed the state during the action, so the flag is taken from the
    // current state and not simply set again.
    if (AnimatorHolder* holder = GetAnimatorHolder(); holder && !IsCaster())
        holder->SetBool(kAttack, currentState == MeleUnitState::Attack);
}

void MeleUnit::EveryFrame() {
    if (IsActionAnimationNow()) return;
    if (currentState == MeleUnitState::Chase) {
        lastDistanceCheck = CheckDistance();
        if (lastDistanceCheck.canRunAttak || lastDistanceCheck.canStayAttack) {
            SetMeleeState(MeleUnitState::Attack);
        } else if (!currentTargetHealth) {
            SetMeleeState(MeleUnitState::Idle);
        } else {
            Chase();
        }
    }
    // Reads the state anew, so a unit that has just come into reach turns and attacks in the same
    // frame.
    if (currentState != MeleUnitState::Attack) return;
    lastDistanceCheck = CheckDistance();
    if (!lastDistanceCheck.canRunAttak && !lastDistanceCheck.canStayAttack) {
        SetMeleeState(MeleUnitState::Chase);
        return;
    }
    // A unit that began striking on the run halts here once the gap falls under 0.5 m.
    if (lastDistanceCheck.canStayAttack && move && move->IsMoveNow()) move->Stop();
    FaceTarget();
    // Entering Attack above may already have started a cast this frame; a running one is not asked
    // for again.
    if (IsCaster() && spellCaster && !spellCaster->CurrentSpellCast()) StartCast();
}

// A refused cast (cooling down, nobody in reach) is simply asked again next frame.
void MeleUnit::StartCast() {
    if (!spellCaster) return;
    spellCaster->StartCastSpellWithAnimation(attackSpellId, spellAttackSourceData, nullptr, false, true, false);
}

void MeleUnit::PlayUnitSound(const std::string& clip) const {
    if (clip.empty()) return;
    engine::AudioSource& source =
        SoundManager::PlaySound(clip, false, false, 1, false, kSoundVolume, 0, 0, GetTransform().Position());
    // Each play gets its own pitch, so repeated blows do not sound alike.
    source.pitch = engine::Random::Global().Range(kPitchLow, kPitchHigh);
}

// Each order restarts the agent's path, so a chase re-orders only once the mover has settled.
void MeleUnit::Chase() {
    if (heightMoveMechanic) {
        // While it already walks to or waits at its ledge it asks no new path: they cost, once a second is enough.
        if (heightMoveMechanic->IsWorkNow()) return;
        // The target is read unchecked because EveryFrame calls Chase only with one set. If the
        // mechanic takes over, the ordinary chase order is left out.
        if (heightMoveMechanic->NeedUseHeightMechanic(currentTargetHealth->GetTransform().Position())) return;
    }
    ChaseTarget(move.Get(), myDungeonObject.Get());
}

void MeleUnit::FaceTarget() { TurnToTarget(FACE_RATE); }

void MeleUnit::OnAnimationEvent(const std::string& eventName) {
    // A clip can reach its event after the unit has left Attack; that blow no longer counts.
    if (currentState != MeleUnitState::Attack) return;
    if (eventName == "StartHit") PlayUnitSound(beginAttackSound);
    if (eventName == "Hit" && !IsCaster()) AttackTarget();
}

void MeleUnit::AttackTarget() {
    const auto [damage, damageType] = GetAutoAttackDamage();
    game::Health* target = currentTargetHealth.Get();
    if (!target) return;
    // ChangeHealth takes a signed change, so damage goes in negative.
    target->ChangeHealth(-damage, &GetObject(), damageType, false);
    const int effect = AttackEffectId();
    // The blow may kill the target, and its death may clear currentTargetHealth during the call,
    // so both are asked again.
    if (currentTargetHealth && !target->IsDeath() && effect != 0)
        if (EffectReceiver* receiver = target->GetEffectReceiver()) {
            SourceData& source = AttackEffectSource();
            const SpellData spell = SpellDataExtensions::GetModifiedSpellData(effect, source.GetModificators());
            // The source is made once at initialisation and reused for every blow, so its power is
            // renewed before the effects are added.
            source.UpdatePower();
            receiver->AddEffects(spell.Effects, source, spell.DontRemoveEffectOnEnd);
        }
    PlayUnitSound(hitSound);
}

void MeleUnit::StopWork() {
    if (move) move->Stop();
    // The inner state stays as it is; later frames find no target and bring it to Idle.
    currentTargetHealth.Reset();
}

} // namespace game
