/*
 * Turns a unit's step into battle into a boss fight. Initialize subscribes to the unit's state,
 * OnUnitState hands this component to BossFightManager, and destruction undoes both. The start and
 * end methods only raise the scene events, and ResetBoss works on the unit found by Initialize.
 */
#include "game/travel/bosses/BossFightComponent.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "game/combat/casting/SpellCaster.h"
#include "game/combat/effects/EffectReceiver.h"
#include "game/combat/health/Health.h"
#include "game/travel/bosses/BlockDoor.h"
#include "game/travel/bosses/BossFightManager.h"
#include "game/units/battle/BattleUnitBase.h"

namespace game {

ENGINE_REGISTER(BossFightComponent);

void BossFightComponent::Describe(engine::Type<BossFightComponent>& type) {
    type.Base<engine::Component>();
    type.Field("BossMusic", &BossFightComponent::BossMusic);
    type.Field("Doors", &BossFightComponent::Doors);
    type.Field("onStartFight", &BossFightComponent::onStartFight);
    type.Field("onEndFight", &BossFightComponent::onEndFight);
    type.Action("OnStartFight", &BossFightComponent::OnStartFight);
    type.Action("OnEndFight", &BossFightComponent::OnEndFight);
    type.Action("ResetBoss", &BossFightComponent::ResetBoss);
}

void BossFightComponent::WhenStarted() { Initialize(); }

void BossFightComponent::WhenDestroyed() {
    if (BattleUnitBase* unit = battleUnit.Get()) unit->OnSetState.Remove({this, &BossFightComponent::OnUnitState});
    // A station unloaded under a running fight must not leave the HUD showing a boss that is gone.
    if (BossFightManager::CurrentBossFightComponent() == this) BossFightManager::StopBossFight();
}

void BossFightComponent::Initialize() {
    if (isInitialized) return;
    // Set before the lookup, so the handler is added at most once and a missing unit is not
    // searched for again.
    isInitialized = true;
    battleUnit = GetObject().Get<BattleUnitBase>();
    if (BattleUnitBase* unit = battleUnit.Get()) unit->OnSetState.Add({this, &BossFightComponent::OnUnitState});
}

void BossFightComponent::OnUnitState(BattleUnitState state) {
    if (state == BattleUnitState::Battle) BossFightManager::StartBossFight(*this);
}

void BossFightComponent::OnStartFight() { onStartFight.Raise(); }

// The result is ignored: the event is the same whether the boss was killed or not.
void BossFightComponent::OnEndFight(bool) { onEndFight.Raise(); }

void BossFightComponent::ResetBoss() {
    BattleUnitBase* unit = battleUnit.Get();
    // Before the start, or without a battle unit, there is nothing to reset.
    if (!unit) return;
    engine::Object& boss = unit->GetObject();
    Health* health = boss.Get<Health>();
    EffectReceiver* receiver = health ? health->GetEffectReceiver() : nullptr;
    // Used when there is no health, or when it has no receiver; the search covers the boss's
    // children.
    if (!receiver) receiver = boss.GetInChildren<EffectReceiver>(true);
    if (receiver) receiver->OnRemoveReceiver();
    if (health) health->RestoreHealth();
    if (auto* caster = boss.GetInChildren<SpellCaster>(true)) caster->RemoveAllCooldowns();
}

} // namespace game
