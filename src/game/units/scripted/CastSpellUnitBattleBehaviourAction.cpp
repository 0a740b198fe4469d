/*
 * Asks the unit's caster for a spell and turns the caster's events into one report to the
 * programme. DoAction subscribes, requests the cast and either finishes at once or leaves the step
 * open for OnCast or the end of the animation. The flags record what happened during the request,
 * because those events can arrive before it returns. The closing paths go through Finish, while
 * StopAction leaves without a report.
 */
#include "game/units/scripted/CastSpellUnitBattleBehaviourAction.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/Random.h"
#include "game/combat/casting/SpellCaster.h"
#include "game/units/scripted/UnitBattleBehaviour.h"

namespace game {

ENGINE_REGISTER(CastSpellUnitBattleBehaviourAction);

void CastSpellUnitBattleBehaviourAction::Describe(engine::Type<CastSpellUnitBattleBehaviourAction>& type) {
    using A = CastSpellUnitBattleBehaviourAction;
    type.Base<UnitBattleBehaviourAction>();
    type.Field("RandomSpell", &A::RandomSpell);
    type.Field("SpellId", &A::SpellId);
    type.Field("ignoreCooldown", &A::ignoreCooldown);
    type.Field("ignoreManaCost", &A::ignoreManaCost);
}

void CastSpellUnitBattleBehaviourAction::DoAction() {
    UnitBattleBehaviour* owner = Owner();
    caster = owner ? owner->SpellCaster() : nullptr;
    if (!caster || caster->CurrentSpellCast() || !owner->HasSpellList()) return Complete(false);
    // Cleared before the request, since the handlers may set these flags while TryCast is still
    // running.
    success = castAnimationIsStarted = skillCasted = initializedAction = false;
    const float draw = engine::Random::Global().Range(UnitBattleBehaviour::MIN_CHANCE_DRAW, 1.0f);
    if (draw > additionalData.ChanceDoAction) return Complete(false);
    // Subscribed before the request: a spell without an animation raises its cast inside it, and
    // the event would be missed afterwards.
    Listen(true);
    if (RandomSpell) {
        // Shuffles by sorting on random keys: spells 11 and 12 with keys 0.7 and 0.2 are tried as
        // 12, then 11. Refused spells are passed over until one is accepted.
        std::vector<std::pair<float, int>> order;
        for (int spellId : owner->SpellList()) order.emplace_back(engine::Random::Global().Value(), spellId);
        std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [key, spellId] : order)
            if (TryCast(spellId)) {
                success = true;
                break;
            }
    } else {
        success = TryCast(SpellId);
    }
    // An accepted spell whose cast has not been noted yet keeps the step open. Otherwise either
    // nothing was accepted or the cast is already done, and the step closes here.
    if (success && !skillCasted) {
        initializedAction = true;
        return;
    }
    Finish();
}

// Fails for a spell without a source, that is, one not on the unit's list. The source's power is
// updated before the caster receives it.
bool CastSpellUnitBattleBehaviourAction::TryCast(int spellId) {
    SourceData* source = Owner()->SpellSource(spellId);
    if (!source) return false;
    source->UpdatePower();
    return caster->StartCastSpellWithAnimation(spellId, *source, nullptr, ignoreCooldown, ignoreManaCost, false);
}

// Unsubscribes before stopping the cast, so an event raised by the stop cannot reach Finish. The
// owner's SkipCurrentAction then makes the failure report itself.
void CastSpellUnitBattleBehaviourAction::StopAction() {
    Listen(false);
    initializedAction = false;
    if (caster) caster->StopCasting();
}

void CastSpellUnitBattleBehaviourAction::OnAnimationStart() { castAnimationIsStarted = true; }

void CastSpellUnitBattleBehaviourAction::OnCast(int spellId) {
    (void)spellId;
    // With an animation, its end closes the step; the cast inside it is only part of the way.
    if (castAnimationIsStarted) return;
    skillCasted = true;
    // While DoAction is still inside its request it reads skillCasted and finishes by itself;
    // finishing here too would report twice.
    if (!initializedAction) return;
    success = true;
    Finish();
}

void CastSpellUnitBattleBehaviourAction::Finish() {
    // Cleaned up before the report, because Complete may start the next step, even this same one,
    // before it returns.
    Listen(false);
    initializedAction = false;
    Complete(success);
}

void CastSpellUnitBattleBehaviourAction::Listen(bool listen) {
    if (listen == listening) return;
    // Without a caster there is nothing to unsubscribe from, so just the flag is lowered.
    if (!caster) {
        listening = false;
        return;
    }
    listening = listen;
    if (listen) {
        caster->OnStartAnimation.Add({this, &CastSpellUnitBattleBehaviourAction::OnAnimationStart});
        caster->OnCastSpell.Add({this, &CastSpellUnitBattleBehaviourAction::OnCast});
        caster->OnEndAnimation.Add({this, &CastSpellUnitBattleBehaviourAction::OnAnimationEnd});
    } else {
        caster->OnStartAnimation.Remove({this, &CastSpellUnitBattleBehaviourAction::OnAnimationStart});
        caster->OnCastSpell.Remove({this, &CastSpellUnitBattleBehaviourAction::OnCast});
        caster->OnEndAnimation.Remove({this, &CastSpellUnitBattleBehaviourAction::OnAnimationEnd});
    }
}

} // namespace game
