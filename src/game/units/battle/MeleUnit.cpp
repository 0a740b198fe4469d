#include "game/units/battle/MeleUnit.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/combat/effects/EffectReceiver.h"
#include "game/combat/health/Health.h"
#include "game/combat/spells/SpellData.h"
#include "game/combat/spells/SpellDataExtensions.h"
#include "game/units/movement/HeightMoveMechanic.h"
#include "game/units/movement/MoveBase.h"
#include "game/units/visuals/AnimatorHolder.h"

namespace game {

ENGINE_REGISTER(MeleUnit);

namespace {

constexpr std::string_view kAttack = "Attack";
constexpr std::string_view kIdle = "Idle";
constexpr float kMinFacingDistance = 1e-4f;

} // namespace

void MeleUnit::Describe(engine::Type<MeleUnit>& type) {
    type.Base<BattleUnitBase>();
    type.Field("onlyStayAttack", &MeleUnit::onlyStayAttack);
    type.Action("SetState", &MeleUnit::SetState);
}

void MeleUnit::WhenCreated() { move = Get<MoveBase>(); }

MeleUnit::DistanceCheck MeleUnit::CheckDistance() const {
    const game::Health* target = currentTargetHealth.Get();
    const game::Health* own = Get<game::Health>();
    if (!target || !own) return {};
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
    if (engine::Ref<game::Health>(targetHealth) == currentTargetHealth) return;
    if (move && move->IsMoveNow()) move->Stop();
    currentTargetHealth = targetHealth;
    SetMeleeState(MeleUnitState::Chase);
}

void MeleUnit::SetMeleeState(MeleUnitState state) {
    currentState = state;
    if (state == MeleUnitState::Attack && lastDistanceCheck.canStayAttack && move) move->Stop();
    if (AnimatorHolder* holder = GetAnimatorHolder()) {
        holder->SetBool(kAttack, state == MeleUnitState::Attack);
        holder->SetBool(kIdle, state == MeleUnitState::Idle);
    }
    OnMeleeUnitSetState.Raise(state);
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
    if (currentState != MeleUnitState::Attack) return;
    lastDistanceCheck = CheckDistance();
    if (!lastDistanceCheck.canRunAttak && !lastDistanceCheck.canStayAttack) {
        SetMeleeState(MeleUnitState::Chase);
        return;
    }
    if (lastDistanceCheck.canStayAttack && move && move->IsMoveNow()) move->Stop();
    FaceTarget();
}

// Each order restarts the agent's path, so a chase re-orders only once the mover has settled.
void MeleUnit::Chase() {
    if (heightMoveMechanic) {
        // While it already walks to or waits at its ledge it asks no new path: they cost, once a second is enough.
        if (heightMoveMechanic->IsWorkNow()) return;
        if (heightMoveMechanic->NeedUseHeightMechanic(currentTargetHealth->GetTransform().Position())) return;
    }
    if (!move || move->IsMoveNow()) return;
    move->MoveTo(currentTargetHealth->GetTransform(), true);
}

void MeleUnit::FaceTarget() {
    if (!currentTargetHealth) return;
    engine::Transform& own = GetTransform();
    const engine::Vec3 to = currentTargetHealth->GetTransform().Position() - own.Position();
    const engine::Vec3 flat(to.x, 0, to.z);
    if (glm::length(flat) < kMinFacingDistance) return;
    const engine::Quat turned =
        engine::Slerp(own.Rotation(), engine::LookRotation(flat), engine::Time::Delta() * FACE_RATE);
    own.SetEulerAngles(engine::Vec3(0, engine::EulerAngles(turned).y, 0));
}

void MeleUnit::OnAnimationEvent(const std::string& eventName) {
    if (eventName == "Hit" && currentState == MeleUnitState::Attack) AttackTarget();
}

void MeleUnit::AttackTarget() {
    const auto [damage, damageType] = GetAutoAttackDamage();
    game::Health* target = currentTargetHealth.Get();
    if (!target) return;
    target->ChangeHealth(-damage, &GetObject(), damageType, false);
    const int effect = AttackEffectId();
    if (!currentTargetHealth || target->IsDeath() || effect == 0) return;
    EffectReceiver* receiver = target->GetEffectReceiver();
    if (!receiver) return;
    SourceData& source = AttackEffectSource();
    const SpellData spell = SpellDataExtensions::GetModifiedSpellData(effect, source.GetModificators());
    source.UpdatePower();
    receiver->AddEffects(spell.Effects, source, spell.DontRemoveEffectOnEnd);
}

void MeleUnit::StopWork() {
    if (move) move->Stop();
    currentTargetHealth.Reset();
}

} // namespace game
