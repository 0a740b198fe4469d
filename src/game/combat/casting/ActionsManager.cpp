/*
 * Turns an action name into a component on the acting unit and holds the life cycle those
 * components share. Starting stores the context and subscribes to the unit's death. Completion, a
 * stop or that death then ends the action, and the stopped flag makes any later ending do nothing.
 */
#include "game/combat/casting/ActionsManager.h"

#include "engine/scene/Object.h"
#include "game/combat/casting/JumpActions.h"
#include "game/combat/casting/SpellCaster.h"
#include "game/combat/health/Health.h"

namespace game {

bool ActionsManager::Has(std::string_view actionName) {
    return actionName == JumpActionName || actionName == JumpTroughTargetActionName;
}

void ActionsManager::StartAction(std::string_view actionName, const SpellData& spellData, Health* sourceHealth,
                                 SpellCaster& caster, SpellTargetPtr target, float actionSpeed) {
    if (!sourceHealth) return;
    ActionBase* action = nullptr;
    if (actionName == JumpActionName)
        action = &sourceHealth->GetObject().Add<JumpToTargetAction>();
    else if (actionName == JumpTroughTargetActionName)
        action = &sourceHealth->GetObject().Add<JumpTroughTargetAction>();
    if (action) action->StartAction(spellData, *sourceHealth, caster, std::move(target), actionSpeed);
}

void ActionsManager::StopAction(Health& sourceHealth) {
    if (ActionBase* action = sourceHealth.GetObject().Get<ActionBase>()) action->StopAction();
}

void ActionBase::StartAction(const SpellData&, Health& health, SpellCaster& castBy, SpellTargetPtr targets,
                             float speed) {
    sourceHealth = health;
    caster = castBy;
    target = std::move(targets);
    actionSpeed = speed;
    health.OnDeath.Add({this, &ActionBase::OnDeath});
}

// Does not go through the virtual StopAction, so a dead unit skips the clean-up of derived
// actions, such as switching its navigation agent back on.
void ActionBase::OnDeath(Health&) {
    if (stopped) return;
    stopped = true;
    if (Health* health = sourceHealth.Get()) health->OnDeath.Remove({this, &ActionBase::OnDeath});
    Destroy(*this);
}

void ActionBase::StopAction() {
    if (stopped) return;
    stopped = true;
    if (Health* health = sourceHealth.Get()) health->OnDeath.Remove({this, &ActionBase::OnDeath});
    Destroy(*this);
}

void ActionBase::Complete() {
    if (stopped) return;
    // The cast comes first, while the action is still running; StopAction would already have
    // marked it as ended.
    if (SpellCaster* castBy = caster.Get()) castBy->CastCurrentSpellCast();
    StopAction();
}

// Covers a component destroyed without any of the endings above, which would otherwise leave its
// handler in the death event.
void ActionBase::WhenDestroyed() {
    if (Health* health = sourceHealth.Get()) health->OnDeath.Remove({this, &ActionBase::OnDeath});
}

} // namespace game
