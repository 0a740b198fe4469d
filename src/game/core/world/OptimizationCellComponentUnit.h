// A fighter that the culling grid may hide: never in a fight, on the way home, wounded or dead.
#pragma once

#include "engine/base/Ref.h"
#include "game/core/world/OptimizationCellComponent.h"

namespace game {

class AfterBattleBehaviourBase;
class BattleUnitBase;
class Health;

/// Takes the unit's parts from its own object when it wakes; a part it lacks never holds it back.
class OptimizationCellComponentUnit final : public OptimizationCellComponentBase {
public:
    static void Describe(engine::Type<OptimizationCellComponentUnit>& type);

    /// A dead unit stays as its death left it.
    bool CanShow() const override;
    /// Only an idle unit at full health leaves the screen: one hidden mid-fight would freeze there.
    bool CanHide() const override;

protected:
    void WhenCreated() override;

private:
    bool IsDeadUnit() const;

    engine::Ref<BattleUnitBase> battleUnitBase;
    engine::Ref<Health> health;
    engine::Ref<AfterBattleBehaviourBase> afterBattleBehaviour;
};

} // namespace game
