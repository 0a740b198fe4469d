// The animated half of the caster: the wait for the animator, the "Hit" event and the end of the cast.
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/combat/casting/ActionsManager.h"
#include "game/combat/casting/SpellCast.h"
#include "game/combat/casting/SpellCaster.h"
#include "game/combat/casting/SpellCasterBase.h"
#include "game/combat/casting/SpellView.h"
#include "game/combat/delivery/SpellZone.h"
#include "game/combat/health/Health.h"
#include "game/combat/health/Mana.h"
#include "game/combat/spells/SpellDataExtensions.h"
#include "game/core/device/EasyVibration.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/units/battle/BattleUnitBase.h"
#include "game/units/movement/MoveBase.h"
#include "game/units/visuals/AnimatorHolder.h"

namespace game {

namespace {

// A speed-up below this is a near stop, not a reversal.
constexpr float kSlowestSpeedUp = -0.9f;
constexpr float kSlowestCastSpeed = 0.1f;
constexpr float kFastestSpeedUp = 100;
constexpr std::string_view kNoWaitState = "None";
constexpr std::string_view kStandingWaitState = "Idle";

float CastSpeed(const SpellData& spellData) {
    const float p = spellData.SpellViewData.AnimationSpeedUpPercent;
    return p < kSlowestSpeedUp ? kSlowestCastSpeed : std::min(p, kFastestSpeedUp) + 1;
}

} // namespace

bool SpellCaster::StartCastSpellWithAnimation(int spellId, const SourceData& sourceData, SpellTargetPtr target,
                                              bool ignoreCooldown, bool ignoreMana, bool isAuraTick) {
    Health* health = casterHealth.Get();
    if (!health || health->IsDeath()) return false;
    const SpellData spellData = SpellDataExtensions::GetModifiedSpellData(spellId, sourceData.GetModificators());
    if (spellData.SpellViewData.AnimationName.empty())
        return CastSpell(spellId, sourceData, std::move(target), ignoreCooldown, ignoreMana, isAuraTick);
    if (!ignoreCooldown && GetLeftCoolDownTime(spellId) != 0) return false;
    if (!ignoreMana) {
        Health* payer = sourceData.SourceHealth.Get();
        if (!IsEnoughMana(WholeCost(spellData, isAuraTick), payer ? payer->GetObject().Get<Mana>() : nullptr))
            return false;
    }
    if (!target && spellData.AttackType != SpellAttackType::Aura) {
        target = FindTargets(spellData, sourceData);
        if (!target) return false;
    }
    if (currentSpellCast) return false;
    if (engine::Animator* found = animator.Get()) found->SetBool(ACTION_PARAMETER_NAME, true);
    BattleUnitBase* unit = battleUnitBase.Get();
    const bool mustStand = spellData.NeedStopToUse && unit;
    // A unit that must stand still waits for Idle on the base layer; everything else waits on the cast layer.
    currentSpellCast = std::make_shared<SpellCast>(
        spellId, sourceData, std::move(target), ignoreCooldown, ignoreMana, isAuraTick,
        std::string(mustStand ? kStandingWaitState : kNoWaitState), spellData.SpellViewData.IgnoreLookAtTarget);
    if (unit) {
        // The unit leaves its chase and its own blows to the cast until the cast ends.
        unit->OnStartActionAnimation();
        if (spellData.NeedStopToUse)
            if (MoveBase* move = health->GetObject().Get<MoveBase>()) move->Stop();
    }
    if (!currentSpellCast) return true;
    OnStartAnimation.Raise();
    if (!currentSpellCast) return true;
    waitForState = true;
    stateWait = StartRoutine(
        WaitForState(currentSpellCast->WaitAnimationState, currentSpellCast->WaitAnimationLayerIndex, false));
    return true;
}

bool SpellCaster::InState(const std::string& state, int layer) const {
    const engine::Animator* found = animator.Get();
    if (!found || !found->Controller() || layer >= found->LayerCount()) return true;
    return found->IsInState(state, layer);
}

engine::Routine SpellCaster::WaitForState(std::string state, int layer, bool afterCast) {
    while (!InState(state, layer)) co_await engine::Seconds(STATE_POLL_PERIOD);
    stateWait = {};
    if (afterCast)
        AfterCastAction();
    else
        SpellCastAction();
}

void SpellCaster::SpellCastAction() {
    waitForState = false;
    const std::shared_ptr<SpellCast> cast = currentSpellCast;
    if (!cast) return;
    const SpellData spellData =
        SpellDataExtensions::GetModifiedSpellData(cast->SpellId, cast->SourceData.GetModificators());
    const SpellViewData& view = spellData.SpellViewData;
    const ZoneActivationType activation = spellData.SpellZoneData.ActivationType;
    if (spellData.AttackType == SpellAttackType::Zone &&
        (activation == ZoneActivationType::Animation || activation == ZoneActivationType::ActionLogic))
        cast->SpellZone = SpellCasterZone::GetSpellZone(cast->SpellId, cast->SourceData, cast->Target.get(), *this);
    if (PrefabComponent* effect = SpellView::Spawn(view.StartAnimationCastPointSpellEffect, engine::Vec3(0),
                                                   &SpellStartTransform().GetObject()))
        (void)effect;
    if (Health* health = casterHealth.Get()) {
        if (PrefabComponent* effect =
                SpellView::Spawn(view.StartAnimationEffect, engine::Vec3(0), &health->GetObject())) {
            const engine::Vec3 at = health->GetTransform().Position();
            effect->GetTransform().SetPosition({at.x, 0, at.z});
        }
    }
    PlaySpellSound(spellData.SpellSoundData.OnAnimationStart);
    const float speed = CastSpeed(spellData);
    engine::Animator* found = animator.Get();
    if (found) found->SetFloat(CAST_SPEED_PARAMETER_NAME, speed);
    if (ActionsManager::Has(view.AnimationName)) {
        cast->IsAction = true;
        ActionsManager::StartAction(view.AnimationName, spellData, casterHealth.Get(), *this, cast->Target, speed);
        return;
    }
    FireCastTrigger(view.AnimationName);
}

// The spell's own trigger when the controller has one; else its clip put in place of the replaceable skill; else
// the plain skill cast.
void SpellCaster::FireCastTrigger(const std::string& animationName) {
    if (AnimatorHolder* holder = animatorHolder.Get()) {
        holder->SetTriggerWithReplaceMechanic(animationName, std::string(DEFAULT_CAST_TRIGGER),
                                              std::string(REPLACABLE_CAST_TRIGGER), std::string(ANIMATION_FROM_REPLACE),
                                              animationName);
        return;
    }
    engine::Animator* found = animator.Get();
    if (!found) return;
    found->SetTrigger(found->HasParameter(animationName) ? animationName : std::string(DEFAULT_CAST_TRIGGER));
}

void SpellCaster::OnAnimationEvent(const std::string& eventName) {
    if (!currentSpellCast || currentSpellCast->IsAction || waitForState || eventName != HIT_EVENT) return;
    CastCurrentSpellCast();
}

void SpellCaster::CastCurrentSpellCast() {
    // Held here: the cast may end the caster's current cast (a kill that sends the unit idle) while it runs.
    const std::shared_ptr<SpellCast> cast = currentSpellCast;
    if (!cast || cast->IsCastComplete) return;
    cast->IsCastComplete = true;
    const bool cast_ok = CastSpell(cast->SpellId, cast->SourceData, cast->Target, cast->IgnoreCooldown,
                                   cast->IgnoreMana, cast->IsAuraTick);
    if (!cast_ok) {
        // A zone standing for a refused cast was never started; nothing else will take it down.
        if (SpellZone* zone = cast->SpellZone.Get())
            if (!zone->WasActivated()) zone->DestroyZone();
    } else {
        EasyVibration::Vibrate(VibrationType::RigidImpact);
    }
    if (currentSpellCast != cast) return;
    if (stateWait) StopRoutine(stateWait);
    stateWait = StartRoutine(WaitForState(cast->WaitAnimationState, cast->WaitAnimationLayerIndex, true));
}

void SpellCaster::StopCasting() { AfterCastAction(); }

void SpellCaster::AfterCastAction() {
    if (stateWait) StopRoutine(stateWait);
    stateWait = {};
    waitForState = false;
    if (engine::Animator* found = animator.Get()) found->SetBool(ACTION_PARAMETER_NAME, false);
    const std::shared_ptr<SpellCast> cast = std::move(currentSpellCast);
    currentSpellCast.reset();
    if (!cast) return;
    // Only a unit that was told of the cast hears of its end: a dead unit with nothing under way must not be
    // handed back to its walk home.
    if (BattleUnitBase* unit = battleUnitBase.Get()) unit->OnStopActionAnimation();
    if (cast->IsAction && !cast->IsCastComplete)
        if (Health* health = casterHealth.Get()) ActionsManager::StopAction(*health);
    cast->StopCasting();
    OnEndAnimation.Raise();
}

} // namespace game
