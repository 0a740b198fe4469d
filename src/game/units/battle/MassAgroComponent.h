// One zombie's fight is its neighbours' fight: when it charges, the idle ones around it charge too.
#pragma once

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/units/battle/BattleUnitBase.h"

namespace game {

class TileEnemy;

/// Neighbours are found by their hit colliders within `radius`; only units that are idle, without a target,
/// and carry this component themselves answer the call.
class MassAgroComponent final : public engine::Component {
public:
    static void Describe(engine::Type<MassAgroComponent>& type);

    /// Metres around the unit that hear its call.
    float radius = 3;

    game::BattleUnitBase* BattleUnitBase() const { return unit.Get(); }
    /// The guard's tile enemy, or null for a unit that belongs to no tile.
    game::TileEnemy* TileEnemy() const { return tileEnemy.Get(); }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnUnitState(BattleUnitState state);
    void CallNeighbours();

    engine::Ref<game::BattleUnitBase> unit;
    engine::Ref<game::TileEnemy> tileEnemy;
};

} // namespace game
