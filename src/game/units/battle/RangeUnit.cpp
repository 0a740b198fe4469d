/*
 * Drives a ranged fighter through three states: a new target starts Chase, coming within range
 * turns it to Attack, and losing the target leads back to Idle. EveryFrame makes these moves and
 * keeps the unit facing its target, but it does not shoot. The shot comes from the attack clip,
 * whose events pass through OnAnimationEvent to Shoot. Whether Shoot casts a spell or sends an
 * arrow depends on attackSpellId, which Initialization must have read first. currentTargetHealth
 * and spellTarget describe the same target and are set and cleared together.
 */
#include "game/units/battle/RangeUnit.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/combat/casting/SpellCaster.h"
#include "game/combat/characteristics/SourceIdManager.h"
#include "game/combat/delivery/AutoArrow.h"
#include "game/combat/effects/EffectReceiver.h"
#include "game/combat/health/Health.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/core/registry/IDComponent.h"
#include "game/travel/areas/CanEnterDungeonsObject.h"
#include "game/travel/areas/DungeonTeleport.h"
#include "game/ui/sound/SoundManager.h"
#include "game/units/movement/MoveBase.h"
#include "game/units/visuals/AnimatorHolder.h"

namespace game {

ENGINE_REGISTER(RangeUnit);

namespace {

constexpr std::string_view kShooting = "Shooting";
constexpr std::string_view kIdle = "Idle";
constexpr float kBowPrepVolume = 0.2f;
constexpr float kBowPrepDelay = 0.2f;
constexpr float kBowFireVolume = 0.3f;
constexpr float kHitVolume = 0.5f;
// Pitch is drawn between these two, up to a tenth below or above the clip's own.
constexpr float kPitchLow = 0.9f;
constexpr float kPitchHigh = 1.1f;

// Every sound of a unit is pitched a little differently, so a pack of archers does not drone in unison.
void PlayUnitSound(std::string_view clip, float volume, float delay, engine::Vec3 at) {
    engine::AudioSource& source = SoundManager::PlaySound(clip, false, false, 1, false, volume, delay, 0, at);
    source.pitch = engine::Random::Global().Range(kPitchLow, kPitchHigh);
}

} // namespace

void RangeUnit::Describe(engine::Type<RangeUnit>& type) {
    type.Base<BattleUnitBase>();
    type.Field("range", &RangeUnit::range);
    type.Field("canMoveAndAttack", &RangeUnit::canMoveAndAttack);
    type.Field("bow", &RangeUnit::bow);
    type.Field("arrow", &RangeUnit::arrow);
    type.Field("arrowPrefab", &RangeUnit::arrowPrefab);
    type.Field("spellCaster", &RangeUnit::spellCaster);
    type.Field("onShot", &RangeUnit::onShot);
    type.Action("EnableBowView", &RangeUnit::EnableBowView);
    type.Action("DisableBowView", &RangeUnit::DisableBowView);
}

void RangeUnit::WhenCreated() {
    move = Get<MoveBase>();
    if (!spellCaster) spellCaster = GetObject().GetInChildren<SpellCaster>(true);
    ShowHandArrow(false);
}

// Runs its body once. A definition without an attack spell, or an object without an IDComponent,
// leaves attackSpellId at 0, which makes the unit an archer; only a caster registers a damage
// source.
void RangeUnit::Initialization() {
    if (Initialized()) return;
    BattleUnitBase::Initialization();
    const IDComponent* id = Get<IDComponent>();
    attackSpellId = id ? EntitiesDataManager::GetComponent<AutoAttackSpellComponent>(id->ID).SpellId : 0;
    if (attackSpellId != 0)
        spellAttackSourceData = SourceData(SourceIdManager::RegisterNewSource("UnitAutoAttack_"), Health());
}

void RangeUnit::EnableBowView() {
    if (bow) bow->SetActive(true);
}

void RangeUnit::DisableBowView() {
    if (bow) bow->SetActive(false);
}

void RangeUnit::ShowHandArrow(bool shown) {
    if (arrow) arrow->SetActive(shown);
}

bool RangeUnit::CanAutoAttackDamage() { return GetAutoAttackDamage().first != 0; }

bool RangeUnit::InRange() const {
    if (!currentTargetHealth) return false;
    const float distance = glm::distance(GetTransform().Position(), currentTargetHealth->GetTransform().Position());
    // The reach widens once the unit attacks. With range 8 a chaser starts shooting at 8 metres,
    // and a target that then steps back to 9 is still shot at, until it is beyond 9.5. With one
    // limit for both, a target hovering at 8 would flip the state again and again.
    const float reach = currentState == RangeUnitState::Attack ? range + ATTACK_RANGE_SLACK : range;
    return distance <= reach;
}

void RangeUnit::OnFindTarget(game::Health* targetHealth) {
    if (!targetHealth) {
        // If the reference is already empty, the state is left alone here, and EveryFrame takes an
        // attacker to Chase on one frame and to Idle on the next.
        if (currentTargetHealth) {
            currentTargetHealth.Reset();
            SetRangeState(RangeUnitState::Idle);
        }
        spellTarget.reset();
        return;
    }
    // The same target reported again must change nothing, or each search would throw an attacking
    // unit back to Chase and hide its drawn arrow.
    if (targetHealth == currentTargetHealth.Get()) return;
    if (move && move->IsMoveNow()) move->Stop();
    currentTargetHealth = targetHealth;
    TargetCandidate pair;
    pair.health = targetHealth;
    // Projectiles home on the hit collider itself and strike only when they touch it.
    if (EffectReceiver* receiver = targetHealth->GetEffectReceiver()) {
        pair.collider = receiver->Collider();
        // Falls back to a collider on the receiver's own object when the receiver names none.
        if (!pair.collider) pair.collider = receiver->GetObject().Get<engine::Collider>();
    }
    // A new object for each target, so whoever still shares the previous pointer keeps the
    // previous target.
    spellTarget = std::make_shared<SpellTarget>(pair);
    SetRangeState(RangeUnitState::Chase);
}

// The one place that changes the state, so the mover, the hand arrow and the animator flags stay
// in step with it. The arrow is hidden on every change because a draw may be cut short before its
// "Hit".
void RangeUnit::SetRangeState(RangeUnitState state) {
    ShowHandArrow(false);
    currentState = state;
    if (state == RangeUnitState::Attack && move) move->Stop();
    if (AnimatorHolder* holder = GetAnimatorHolder()) {
        // A unit with neither a spell nor any damage never gets the shooting flag touched, so this
        // code does not start its attack clip.
        if (IsCaster() || CanAutoAttackDamage()) holder->SetBool(kShooting, state == RangeUnitState::Attack);
        holder->SetBool(kIdle, state == RangeUnitState::Idle);
    }
}

void RangeUnit::EveryFrame() {
    // During an action animation the state is frozen: no chasing, no turning and no range check
    // until it ends.
    if (IsActionAnimationNow()) return;
    if (currentState == RangeUnitState::Chase) {
        if (InRange())
            SetRangeState(RangeUnitState::Attack);
        else if (!currentTargetHealth)
            SetRangeState(RangeUnitState::Idle);
        else
            Chase();
    }
    // currentState is read again on purpose: a chaser that has just come into range goes on below
    // and faces its target in the same frame.
    if (currentState != RangeUnitState::Attack) return;
    if (!InRange()) {
        SetRangeState(RangeUnitState::Chase);
        return;
    }
    // SetRangeState stopped the mover on entering Attack; this catches movement begun since then.
    // The arrow is put away with it.
    if (!canMoveAndAttack && move && move->IsMoveNow()) {
        move->Stop();
        ShowHandArrow(false);
    }
    FaceTarget();
}

void RangeUnit::Chase() { ChaseTarget(move.Get(), Get<CanEnterDungeonsObject>()); }

void RangeUnit::FaceTarget() { TurnToTarget(FACE_RATE); }

void RangeUnit::OnAnimationEvent(const std::string& eventName) {
    if (eventName == "TakeArrow") {
        PlayUnitSound("BowPrep", kBowPrepVolume, kBowPrepDelay, GetTransform().Position());
        ShowHandArrow(true);
    }
    if (eventName != "Hit") return;
    PlayUnitSound("HitBandit", kHitVolume, 0, GetTransform().Position());
    ShowHandArrow(false);
    // The hand arrow is already hidden here, but Shoot still reads its transform as the starting
    // point.
    Shoot();
}

// The target may have died or gone between the draw and the "Hit", so it is checked again. Each
// early return also skips onShot, so listeners hear nothing when no arrow could be made or the
// spell's target is not available.
void RangeUnit::Shoot() {
    game::Health* target = currentTargetHealth.Get();
    if (!target || target->IsDeath()) return;
    if (IsCaster()) {
        if (!spellCaster || !spellTarget || !spellTarget->IsAvailableTarget()) return;
        spellCaster->CastSpell(attackSpellId, spellAttackSourceData, spellTarget, true, true, false);
    } else {
        PrefabComponent* made = arrowPrefab.empty() ? nullptr : PrefabsManager::Instantiate(arrowPrefab);
        AutoArrow* flying = made ? made->Get<AutoArrow>() : nullptr;
        if (!flying) return;
        PlayUnitSound("BowFire", kBowFireVolume, 0, GetTransform().Position());
        const engine::Transform& from = arrow ? arrow->GetTransform() : GetTransform();
        engine::Transform& placed = made->GetTransform();
        placed.SetPosition(from.Position());
        placed.SetRotation(from.Rotation());
        const auto [damage, damageType] = GetAutoAttackDamage();
        flying->FlyToTarget(*target, damage, damageType, AttackEffectSourceData(), AttackEffectId());
    }
    onShot.Raise();
}

void RangeUnit::UpdateCharacteristics() {
    BattleUnitBase::UpdateCharacteristics();
    // The source is made once and reused by every cast, so its power has to be refreshed whenever
    // the characteristics change.
    if (IsCaster()) spellAttackSourceData.UpdatePower();
}

void RangeUnit::OnStartActionAnimation() {
    BattleUnitBase::OnStartActionAnimation();
    ShowHandArrow(false);
}

// currentState is not reset here; with the target gone, the next EveryFrame calls step it down to
// Idle.
void RangeUnit::StopWork() {
    if (move) move->Stop();
    ShowHandArrow(false);
    currentTargetHealth.Reset();
    spellTarget.reset();
}

} // namespace game
