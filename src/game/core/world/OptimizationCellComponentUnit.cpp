/*
 * Decides from a unit's battle state, after-battle behaviour and health whether the grid may
 * switch it on or off. The parts are looked up once at creation, and their state is read afresh
 * each time the base asks.
 */
#include "game/core/world/OptimizationCellComponentUnit.h"

#include "engine/scene/Object.h"
#include "game/combat/health/Health.h"
#include "game/units/afterbattle/AfterBattleBehaviourBase.h"
#include "game/units/battle/BattleUnitBase.h"

namespace game {

ENGINE_REGISTER(OptimizationCellComponentUnit);

void OptimizationCellComponentUnit::Describe(engine::Type<OptimizationCellComponentUnit>& type) {
    type.Base<OptimizationCellComponentBase>();
}

void OptimizationCellComponentUnit::WhenCreated() {
    engine::Object& unit = GetObject();
    if (BattleUnitBase* battle = unit.Get<BattleUnitBase>()) battleUnitBase = *battle;
    if (Health* own = unit.Get<Health>()) health = *own;
    if (AfterBattleBehaviourBase* after = unit.Get<AfterBattleBehaviourBase>()) afterBattleBehaviour = *after;
    // Comes last: joining a hidden cell asks CanHide immediately, and without the parts a wounded
    // unit would be hidden.
    OptimizationCellComponentBase::WhenCreated();
}

bool OptimizationCellComponentUnit::IsDeadUnit() const {
    const Health* own = health.Get();
    // Health that is not initialized yet does not count as death.
    return own && own->Initialized() && own->IsDeath();
}

bool OptimizationCellComponentUnit::CanShow() const { return !IsDeadUnit(); }

bool OptimizationCellComponentUnit::CanHide() const {
    if (const BattleUnitBase* battle = battleUnitBase.Get();
        battle && battle->CurrentUnitState() == BattleUnitState::Battle)
        return false;
    if (const AfterBattleBehaviourBase* after = afterBattleBehaviour.Get(); after && after->IsWork()) return false;
    if (IsDeadUnit()) return false;
    const Health* own = health.Get();
    // Any wound blocks hiding: 99 of 100 stays, 100 of 100 may go.
    return !own || own->CurrentHealth() >= own->MaxHealth();
}

} // namespace game
