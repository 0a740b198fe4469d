// A unit definition's plain blow: its damage before power, its kind, and the spell it lays on the target.
#pragma once

#include "game/combat/health/HealthType.h"
#include "game/core/data/EntityData.h"

namespace game {

/// All zero means not loaded yet: a unit that truly deals no plain damage reads its definition each time.
struct AutoAttackDamageComponent final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 16;
    int Damage = 0;
    game::DamageType DamageType = DamageType::None;
    /// Spell entity id; 0 for none.
    int AttackEffect = 0;

    static void Describe(engine::Type<AutoAttackDamageComponent>& type);
    friend bool operator==(const AutoAttackDamageComponent& a, const AutoAttackDamageComponent& b) {
        return a.Damage == b.Damage && a.DamageType == b.DamageType && a.AttackEffect == b.AttackEffect;
    }
};

} // namespace game
